#pragma once

#include "model/item.h"

#include <QTreeWidgetItem>

// The link from a view element to the node it shows.

namespace listrel::ui {

void setNodeOf(QTreeWidgetItem* item, PItem* node);
PItem* nodeOf(const QTreeWidgetItem* item);

} // namespace listrel::ui

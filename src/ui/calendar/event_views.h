#pragma once

#include "model/item.h"

#include <QLocale>

class QTreeWidget;

namespace listrel::ui {

void fillEventList(QTreeWidget* lstEvents, PItem* eventRoot, const QLocale& locale);

} // namespace listrel::ui

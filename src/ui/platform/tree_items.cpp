#include "tree_items.h"

namespace listrel::ui {

namespace {
constexpr int NodeRole = Qt::UserRole + 1;
}

void setNodeOf(QTreeWidgetItem* item, PItem* node)
{
    item->setData(0, NodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
}

PItem* nodeOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<PItem*>(item->data(0, NodeRole).value<quintptr>()) : nullptr;
}

} // namespace listrel::ui

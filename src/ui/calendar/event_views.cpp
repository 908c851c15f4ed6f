/*
 * Fills a tree widget with one top-level row per event found directly under the event root, each
 * row tied back to its event node by setNodeOf.
 */
#include "event_views.h"

#include "platform/tree_items.h"

#include <QTreeWidget>

namespace listrel::ui {

void fillEventList(QTreeWidget* view, PItem* eventRoot, const DateTimeFormat& format)
{
    view->clear();
    QList<QTreeWidgetItem*> rows;
    for (PItem* node = eventRoot->FirstChild; node; node = node->Next) {
        // Children that are not events get no row.
        if (auto* event = as<PEvent>(node)) {
            auto* item = new QTreeWidgetItem(eventColumns(*event, format));
            setNodeOf(item, event);
            rows.append(item);
        }
    }
    view->addTopLevelItems(rows);
}

} // namespace listrel::ui

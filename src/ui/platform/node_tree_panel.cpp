// SPDX-License-Identifier: GPL-3.0-or-later
#include "node_tree_panel.h"

#include "grocery/category_tree.h"
#include "model/item_tree.h"
#include "platform/child_signals.h"
#include "platform/message_box.h"
#include "platform/page_commands.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "text/message_ids.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QSet>
#include <QTreeWidget>

namespace listrel::ui {

NodeTreePanel::NodeTreePanel(PProperties& props, std::unique_ptr<PItem> Database::*tree, bool Settings::*alphabetical,
                             QWidget* parent)
    : QWidget(parent)
    , props_(props)
    , texts_(props.texts())
    , tree_(tree)
    , alphabetical_(alphabetical)
{
}

void NodeTreePanel::attach(QTreeWidget* view)
{
    view_ = view;
    setFocusProxy(view_);
    connect(view_, &QTreeWidget::currentItemChanged, this, &NodeTreePanel::currentItemChanged);
    connect(view_, &QTreeWidget::itemChanged, this, &NodeTreePanel::edited);
    connect(view_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { renaming_ = nullptr; });
    connect(view_, &QWidget::customContextMenuRequested, this, &NodeTreePanel::popupAt);
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
}

// The view goes after this panel's own part: none of its last signals may reach it.
NodeTreePanel::~NodeTreePanel()
{
    disconnectChildren(this);
}

void NodeTreePanel::bindKey(QAction* command)
{
    bindKeyTo(command, view_);
}

PItem* NodeTreePanel::treeRoot() const
{
    return (props_.Trees.*tree_).get();
}

PItem* NodeTreePanel::selectedNode() const
{
    return nodeOf(view_->currentItem());
}

void NodeTreePanel::clear()
{
    const QSignalBlocker quiet(view_);
    renaming_ = nullptr;
    openPath_.clear();
    view_->clear();
    links_.clear();
    selected(nullptr);
}

PItem* NodeTreePanel::rebuildView(const PItem* select)
{
    QSet<const PItem*> open;
    for (auto [node, item] : links_.items().asKeyValueRange())
        if (item->isExpanded())
            open.insert(node);
    const bool firstBuild = links_.items().isEmpty();

    const QSignalBlocker quiet(view_);
    renaming_ = nullptr;
    openPath_.clear();
    // Sorting goes off while the elements go in, so that without it the view shows the data's order.
    view_->setSortingEnabled(false);
    view_->clear();
    links_.clear();
    QList<QTreeWidgetItem*> topLevel;
    walkForest(treeRoot()->FirstChild, [&](PItem* node) {
        if (!shows(node))
            return false;
        auto* item = links_.add(new NodeItem(node, {shownText(nameOf(node))}));
        item->setIcon(0, iconOf(node, false));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (NodeItem* parent = links_.itemOf(node->Parent))
            parent->addChild(item);
        else
            topLevel.append(item);
        return true;
    });
    view_->addTopLevelItems(topLevel);
    for (auto [node, item] : links_.items().asKeyValueRange())
        if (open.contains(node))
            item->setExpanded(true);
    if (props_.settings.*alphabetical_) {
        view_->setSortingEnabled(true);
        view_->sortByColumn(0, Qt::AscendingOrder);
    }
    if (firstBuild && view_->topLevelItemCount() > 0)
        view_->topLevelItem(0)->setExpanded(true);

    QTreeWidgetItem* chosen = links_.itemOf(select);
    if (!chosen)
        chosen = fallbackSelection();
    for (QTreeWidgetItem* above = chosen ? chosen->parent() : nullptr; above; above = above->parent())
        above->setExpanded(true);
    view_->setCurrentItem(chosen);
    showOpenPath();
    return nodeOf(chosen);
}

void NodeTreePanel::showOpenPath()
{
    // Only the elements of the old and the new path change: a click costs the depth, not the size of the tree.
    for (QTreeWidgetItem* item : std::as_const(openPath_))
        item->setIcon(0, iconOf(nodeOf(item), false));
    openPath_.clear();
    for (QTreeWidgetItem* item = view_->currentItem(); item; item = item->parent()) {
        item->setIcon(0, iconOf(nodeOf(item), true));
        openPath_.append(item);
    }
}

void NodeTreePanel::currentItemChanged(QTreeWidgetItem* item)
{
    showOpenPath();
    selected(nodeOf(item));
}

void NodeTreePanel::popupAt(const QPoint& pos)
{
    QTreeWidgetItem* item = view_->itemAt(pos);
    view_->setFocus();
    if (item) {
        view_->setCurrentItem(item);
    } else {
        view_->clearSelection();
        view_->setCurrentItem(nullptr);
    }
    Q_EMIT commandsChanged();
    if (QMenu* popup = popupMenu())
        popup->popup(view_->viewport()->mapToGlobal(pos));
}

void NodeTreePanel::showNewNode(const PItem* node)
{
    if (NodeItem* parent = links_.itemOf(node->Parent))
        parent->setExpanded(true);
    rebuild(node);
    view_->setFocus();
    renaming_ = view_->currentItem();
    view_->editItem(renaming_);
}

PItem* NodeTreePanel::neighbourOf(QTreeWidgetItem* item) const
{
    QTreeWidgetItem* parent = item->parent();
    const int row = parent ? parent->indexOfChild(item) : view_->indexOfTopLevelItem(item);
    const int siblings = parent ? parent->childCount() : view_->topLevelItemCount();
    const auto sibling = [&](int at) { return parent ? parent->child(at) : view_->topLevelItem(at); };
    return nodeOf(row + 1 < siblings ? sibling(row + 1) : row > 0 ? sibling(row - 1) : parent);
}

void NodeTreePanel::select(const PItem* node)
{
    QTreeWidgetItem* item = links_.itemOf(node);
    if (!item)
        return;
    view_->scrollToItem(item);
    view_->setCurrentItem(item);
    view_->setFocus();
}

void NodeTreePanel::rename()
{
    if (QTreeWidgetItem* item = view_->currentItem()) {
        renaming_ = item;
        view_->editItem(item);
    }
}

void NodeTreePanel::edited(QTreeWidgetItem* item)
{
    if (item != renaming_)
        return;
    renaming_ = nullptr;
    const UndoStep undoStep(this, msg::UndoRename);
    Text& name = nameOf(nodeOf(item));
    const QSignalBlocker quiet(view_);
    const QString typed = item->text(0);
    if (!refuseUnkeepableText(view_->window(), texts_, typed) && !renameNode(name, storedText(typed)))
        MessageBox::show(view_->window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::NameRequired));
    item->setText(0, shownText(name));
}

bool NodeTreePanel::mayStopSorting()
{
    if (!(props_.settings.*alphabetical_))
        return true;
    if (!MessageBox::ask(view_->window(), texts_.text(msg::NoticeTitle),
                         texts_.text(msg::StopSortingQuestion) + QStringLiteral("\r\n\r\n")
                             + texts_.text(msg::StopSortingHint),
                         MessageBox::Icon::Information))
        return false;
    props_.settings.*alphabetical_ = false;
    rebuild(selectedNode()); // back to the data's order, which the moves change
    return true;
}

void NodeTreePanel::moveUp()
{
    moveAmongSiblings(-1);
}

void NodeTreePanel::moveDown()
{
    moveAmongSiblings(+1);
}

void NodeTreePanel::moveAmongSiblings(int step)
{
    const UndoStep undoStep(this, msg::UndoMove);
    PItem* node = selectedNode();
    if (!node || !mayStopSorting())
        return;
    if (step < 0 ? listrel::moveUp(node) : listrel::moveDown(node))
        rebuild(node);
}

void NodeTreePanel::drop(const QWidget*, QTreeWidgetItem* targetItem)
{
    const UndoStep undoStep(this, msg::UndoMove);
    PItem* target = nodeOf(targetItem);
    PItem* dragged = selectedNode();
    if (!target || !dragged || !mayMoveUnder(dragged, target))
        return;
    if (!MessageBox::ask(view_->window(), texts_.text(msg::NoticeTitle), texts_.text(moveQuestion(dragged))))
        return;
    moveUnder(dragged, target);
    links_.itemOf(target)->setExpanded(true);
    rebuild(dragged);
}

bool NodeTreePanel::takesDragsFrom(const QObject* source) const
{
    return source == view_;
}

bool NodeTreePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        Q_EMIT commandsChanged();
    if (watched != view_->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Q_EMIT commandsChanged();
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const bool onNode = event->type() == QEvent::DragEnter || view_->itemAt(drag->position().toPoint());
        if (takesDragsFrom(drag->source()) && onNode)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* dropEvent = static_cast<QDropEvent*>(event);
        drop(qobject_cast<QWidget*>(dropEvent->source()), view_->itemAt(dropEvent->position().toPoint()));
        dropEvent->setDropAction(Qt::IgnoreAction); // the view follows the data: Qt has nothing to move
        dropEvent->accept();
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace listrel::ui

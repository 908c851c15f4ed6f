#include "category_tree_panel.h"

#include "grocery/category_tree.h"
#include "model/item_tree.h"
#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QSet>
#include <QTreeWidget>

namespace listrel::ui {

namespace {

QIcon containerIcon(const PItem* node, bool open)
{
    if (node->kind() == NodeKind::Store)
        return programIcon(open ? "store-open" : "store");
    return programIcon(open ? "category-open" : "category");
}

} // namespace

CategoryTreePanel::CategoryTreePanel(QTreeWidget* view, QMenu* popup, PProperties& props)
    : QObject(nullptr)
    , view_(view)
    , popup_(popup)
    , props_(props)
{
    connect(view_, &QTreeWidget::currentItemChanged, this, &CategoryTreePanel::selectionChanged);
    connect(view_, &QTreeWidget::itemChanged, this, &CategoryTreePanel::edited);
    connect(view_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { renaming_ = nullptr; });
    connect(view_, &QWidget::customContextMenuRequested, this, &CategoryTreePanel::popupAt);
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
}

QString CategoryTreePanel::msg(int32_t id) const
{
    return fromCp1252(props_.getMsg(id));
}

void CategoryTreePanel::rebuild(const PCat* select)
{
    QSet<const PItem*> open;
    for (auto [node, item] : links_.items().asKeyValueRange())
        if (item->isExpanded())
            open.insert(node);
    const bool firstBuild = links_.items().isEmpty();

    const QSignalBlocker quiet(view_);
    renaming_ = nullptr;
    // Sorting goes off while the elements go in, so that without it the view shows the data's order.
    view_->setSortingEnabled(false);
    view_->clear();
    links_.clear();
    QList<QTreeWidgetItem*> topLevel;
    walkForest(props_.Trees.GroceryTree->FirstChild, [&](PItem* node) {
        PCat* container = asContainer(node);
        if (!container)
            return false;
        auto* item = links_.add(new NodeItem(node, {fromCp1252(container->Caption)}));
        item->setIcon(0, containerIcon(node, false));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (NodeItem* parent = links_.itemOf(node->Parent))
            parent->addChild(item);
        else
            topLevel.append(item);
        return true;
    });
    view_->addTopLevelItems(topLevel);
    for (auto [node, item] : links_.items().asKeyValueRange())
        item->setExpanded(open.contains(node));
    if (props_.settings.AlphabeticalGrocery) {
        view_->setSortingEnabled(true);
        view_->sortByColumn(0, Qt::AscendingOrder);
    }
    if (firstBuild && view_->topLevelItemCount() > 0)
        view_->topLevelItem(0)->setExpanded(true);

    QTreeWidgetItem* chosen = links_.itemOf(select);
    if (!chosen) {
        // The second node is the first category of the first store, as a rule.
        QTreeWidgetItemIterator nodes(view_);
        if (QTreeWidgetItem* first = *nodes)
            chosen = *++nodes ? *nodes : first;
    }
    view_->setCurrentItem(chosen);
    current_ = asContainer(nodeOf(chosen));
    showOpenPath();
}

void CategoryTreePanel::select(const PCat* node)
{
    QTreeWidgetItem* item = links_.itemOf(node);
    if (!item)
        return;
    view_->scrollToItem(item);
    view_->setCurrentItem(item);
    view_->setFocus();
}

void CategoryTreePanel::expandCurrent()
{
    QList<QTreeWidgetItem*> open = {view_->currentItem()};
    while (!open.isEmpty()) {
        QTreeWidgetItem* item = open.takeLast();
        if (!item)
            continue;
        item->setExpanded(true);
        for (int i = 0; i < item->childCount(); ++i)
            open.append(item->child(i));
    }
}

void CategoryTreePanel::showOpenPath()
{
    for (auto [node, item] : links_.items().asKeyValueRange())
        item->setIcon(0, containerIcon(node, false));
    for (QTreeWidgetItem* item = view_->currentItem(); item; item = item->parent())
        item->setIcon(0, containerIcon(nodeOf(item), true));
}

void CategoryTreePanel::selectionChanged(QTreeWidgetItem* item)
{
    current_ = asContainer(nodeOf(item));
    showOpenPath();
    // Without a selection the views keep what they show.
    if (current_)
        Q_EMIT currentChanged();
}

void CategoryTreePanel::popupAt(const QPoint& pos)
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
    popup_->popup(view_->viewport()->mapToGlobal(pos));
}

template <class Container>
void CategoryTreePanel::addContainer()
{
    Container* node = newContainer<Container>(props_.Trees.GroceryTree.get(), current_);
    if (current_)
        links_.itemOf(current_)->setExpanded(true);
    rebuild(node);
    view_->setFocus();
    renaming_ = view_->currentItem();
    view_->editItem(renaming_);
}

void CategoryTreePanel::newStore()
{
    addContainer<PStore>();
}

void CategoryTreePanel::newCategory()
{
    addContainer<PCategory>();
}

void CategoryTreePanel::rename()
{
    if (QTreeWidgetItem* item = view_->currentItem()) {
        renaming_ = item;
        view_->editItem(item);
    }
}

void CategoryTreePanel::edited(QTreeWidgetItem* item)
{
    if (item != renaming_)
        return;
    renaming_ = nullptr;
    PCat* container = asContainer(nodeOf(item));
    const QSignalBlocker quiet(view_);
    const QString typed = item->text(0);
    if (!refuseUnkeepableText(view_->window(), props_, typed) && !renameNode(container->Caption, toCp1252(typed)))
        MessageBox::show(view_->window(), MessageBox::Icon::Information, msg(msg::NoticeTitle),
                         msg(msg::NameRequired));
    item->setText(0, fromCp1252(container->Caption));
}

void CategoryTreePanel::deleteCurrent()
{
    QTreeWidgetItem* item = view_->currentItem();
    PCat* container = asContainer(nodeOf(item));
    if (!container)
        return;
    if (container->FirstChild) {
        const int32_t question = container->kind() == NodeKind::Store ? msg::DeleteStore : msg::DeleteCategory;
        if (!MessageBox::ask(view_->window(), msg(msg::QuestionTitle), msg(question)))
            return;
    }
    // Afterwards the node below it in the view (or above it, or its parent) is the current one.
    QTreeWidgetItem* parent = item->parent();
    const int row = parent ? parent->indexOfChild(item) : view_->indexOfTopLevelItem(item);
    const int siblings = parent ? parent->childCount() : view_->topLevelItemCount();
    const auto sibling = [&](int at) { return parent ? parent->child(at) : view_->topLevelItem(at); };
    const PCat* next = asContainer(nodeOf(row + 1 < siblings ? sibling(row + 1) : row > 0 ? sibling(row - 1) : parent));

    Q_EMIT aboutToRemove(container);
    if (removeSubtree(container, ProductsInUse(props_.Trees.RecipeTree.get()))) {
        rebuild(next);
    } else {
        // The products recipes use stayed, with the containers above them.
        rebuild(container);
        links_.itemOf(container)->setExpanded(true);
        MessageBox::show(view_->window(), MessageBox::Icon::Information, msg(msg::NoticeTitle),
                         msg(msg::ProductsKept) + QLatin1Char('\r') + msg(msg::ProductsKeptHint));
    }
    Q_EMIT currentChanged();
}

void CategoryTreePanel::acceptProductDropsFrom(const QWidget* catalogue)
{
    productSource_ = catalogue;
}

bool CategoryTreePanel::mayStopSorting()
{
    if (!props_.settings.AlphabeticalGrocery)
        return true;
    if (!MessageBox::ask(view_->window(), msg(msg::NoticeTitle),
                         msg(msg::StopSortingQuestion) + QStringLiteral("\r\n\r\n") + msg(msg::StopSortingHint),
                         MessageBox::Icon::Information))
        return false;
    props_.settings.AlphabeticalGrocery = false;
    rebuild(current_); // back to the data's order, which the moves change
    return true;
}

void CategoryTreePanel::moveUp()
{
    moveAmongSiblings(-1);
}

void CategoryTreePanel::moveDown()
{
    moveAmongSiblings(+1);
}

void CategoryTreePanel::moveAmongSiblings(int step)
{
    if (!current_ || !mayStopSorting())
        return;
    if (step < 0 ? listrel::moveUp(current_) : listrel::moveDown(current_))
        rebuild(current_);
}

void CategoryTreePanel::drop(const QWidget* source, QTreeWidgetItem* targetItem)
{
    PCat* target = asContainer(nodeOf(targetItem));
    if (!target)
        return;
    if (source == productSource_) {
        Q_EMIT productsDropped(target);
        return;
    }
    PItem* dragged = current_;
    if (!dragged || !canMoveContainer(dragged, target))
        return;
    if (!MessageBox::ask(view_->window(), msg(msg::NoticeTitle), msg(msg::ConfirmMove)))
        return;
    moveUnder(dragged, target);
    links_.itemOf(target)->setExpanded(true);
    rebuild(current_);
}

bool CategoryTreePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        Q_EMIT commandsChanged();
    if (watched != view_->viewport())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Q_EMIT commandsChanged();
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const bool known = drag->source() == view_ || (productSource_ && drag->source() == productSource_);
        const bool onNode = event->type() == QEvent::DragEnter || view_->itemAt(drag->position().toPoint());
        if (known && onNode)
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
        return QObject::eventFilter(watched, event);
    }
}

} // namespace listrel::ui

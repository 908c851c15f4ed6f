// SPDX-License-Identifier: GPL-3.0-or-later
#include "category_tree_panel.h"

#include "ui_category_tree_panel.h"

#include "grocery/category_tree.h"
#include "model/item_tree.h"
#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/undo_history.h"
#include "text/message_ids.h"

#include <QTreeWidget>

namespace listrel::ui {

CategoryTreePanel::CategoryTreePanel(PProperties& props, QMenu* popup, QWidget* parent)
    : NodeTreePanel(props, &Database::GroceryTree, &Settings::AlphabeticalGrocery, parent)
    , ui(std::make_unique<Ui::CategoryTreePanel>())
    , popup_(popup)
{
    ui->setupUi(this);
    attach(ui->categoryTree);
}

CategoryTreePanel::~CategoryTreePanel() = default;

void CategoryTreePanel::browseOnly()
{
    ui->categoryTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    ui->categoryTree->setContextMenuPolicy(Qt::NoContextMenu);
}

bool CategoryTreePanel::shows(const PItem* node) const
{
    return isContainer(node);
}

Text& CategoryTreePanel::nameOf(PItem* node) const
{
    return asContainer(node)->Caption;
}

QIcon CategoryTreePanel::iconOf(const PItem* node, bool open) const
{
    if (node->kind() == NodeKind::Store)
        return programIcon(open ? "store-open" : "store");
    return programIcon(open ? "category-open" : "category");
}

QTreeWidgetItem* CategoryTreePanel::fallbackSelection() const
{
    // The second node is the first category of the first store, as a rule.
    QTreeWidgetItemIterator nodes(view());
    QTreeWidgetItem* first = *nodes;
    return first && *++nodes ? *nodes : first;
}

void CategoryTreePanel::rebuild(const PItem* select)
{
    current_ = asContainer(rebuildView(select));
}

void CategoryTreePanel::selected(PItem* node)
{
    current_ = asContainer(node);
    // Without a selection the views keep what they show.
    if (current_)
        Q_EMIT currentChanged();
}

template <class Container>
void CategoryTreePanel::addContainer()
{
    const UndoStep undoStep(this, std::is_same_v<Container, PStore> ? msg::UndoNewStore : msg::UndoNewCategory);
    showNewNode(newContainer<Container>(treeRoot(), current_));
}

void CategoryTreePanel::newStore()
{
    addContainer<PStore>();
}

void CategoryTreePanel::newCategory()
{
    addContainer<PCategory>();
}

void CategoryTreePanel::expandCurrent()
{
    QList<QTreeWidgetItem*> open = {view()->currentItem()};
    while (!open.isEmpty()) {
        QTreeWidgetItem* item = open.takeLast();
        if (!item)
            continue;
        item->setExpanded(true);
        for (int i = 0; i < item->childCount(); ++i)
            open.append(item->child(i));
    }
}

void CategoryTreePanel::openCurrent()
{
    if (QTreeWidgetItem* item = view()->currentItem())
        item->setExpanded(true);
}

void CategoryTreePanel::deleteCurrent()
{
    PCat* container = current_;
    if (!container)
        return;
    const UndoStep undoStep(this,
                            container->kind() == NodeKind::Store ? msg::UndoDeleteStore : msg::UndoDeleteCategory);
    if (container->FirstChild) {
        const int32_t question = container->kind() == NodeKind::Store ? msg::DeleteStore : msg::DeleteCategory;
        if (!MessageBox::ask(view()->window(), texts_.text(msg::QuestionTitle), texts_.text(question)))
            return;
    }
    // Afterwards the node below it in the view (or above it, or its parent) is the current one.
    const PItem* next = neighbourOf(links().itemOf(container));
    Q_EMIT aboutToRemove(container);
    if (removeSubtree(container, ProductsInUse(props_.Trees.RecipeTree.get()))) {
        rebuild(next);
    } else {
        // The products recipes use stayed, with the containers above them.
        rebuild(container);
        links().itemOf(container)->setExpanded(true);
        MessageBox::show(view()->window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::ProductsKept) + QLatin1Char('\r') + texts_.text(msg::ProductsKeptHint));
    }
    Q_EMIT currentChanged();
}

void CategoryTreePanel::acceptProductDropsFrom(const QWidget* catalogue)
{
    productSource_ = catalogue;
}

bool CategoryTreePanel::takesDragsFrom(const QObject* source) const
{
    return NodeTreePanel::takesDragsFrom(source) || (productSource_ && source == productSource_);
}

void CategoryTreePanel::drop(const QWidget* source, QTreeWidgetItem* target)
{
    if (source == productSource_) {
        if (PCat* category = asContainer(nodeOf(target)))
            Q_EMIT productsDropped(category);
        return;
    }
    NodeTreePanel::drop(source, target);
}

bool CategoryTreePanel::mayMoveUnder(const PItem* dragged, const PItem* target) const
{
    return isContainer(target) && canMoveContainer(dragged, target);
}

int32_t CategoryTreePanel::moveQuestion(const PItem*) const
{
    return msg::ConfirmMove;
}

} // namespace listrel::ui

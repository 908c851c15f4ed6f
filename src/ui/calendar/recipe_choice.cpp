// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_choice.h"

#include "model/item_tree.h"
#include "platform/icons.h"
#include "platform/node_item.h"
#include "platform/text_edge.h"
#include "recipes/recipe_drag.h"

#include <QHash>
#include <QMimeData>

#include <memory>

namespace listrel::ui {

void fillRecipeChoices(QTreeWidget* view, PItem* recipeRoot)
{
    view->clear();
    // Each shown node's item, so a node's item goes below its parent's; a node whose parent has no
    // item goes to the top level.
    QHash<const PItem*, QTreeWidgetItem*> shown;
    walkForest(recipeRoot->FirstChild, [&](PItem* node) {
        const auto* recipe = as<PRecipe>(node);
        const auto* category = as<PRecipeCat>(node);
        // Returning false keeps the walk out of nodes that are neither recipes nor categories.
        if (!recipe && !category)
            return false;
        const QString name = shownText(recipe ? recipe->Caption : category->Caption);
        auto* item = new NodeItem(node, {name});
        item->setIcon(0, programIcon(recipe ? "recipe" : "category"));
        if (QTreeWidgetItem* parent = shown.value(node->Parent))
            parent->addChild(item);
        else
            view->addTopLevelItem(item);
        shown.insert(node, item);
        // A recipe's ingredients are not shown.
        return category != nullptr;
    });
    // Only the first top-level item is expanded, with all below it.
    if (QTreeWidgetItem* first = view->topLevelItem(0))
        view->expandRecursively(view->indexFromItem(first));
}

RecipeDragTree::RecipeDragTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

QMimeData* RecipeDragTree::dragData(const QList<QTreeWidgetItem*>& items) const
{
    auto data = std::make_unique<QMimeData>();
    // When no recipe is among the items, the data is freed and null returned, so no drag starts.
    return addRecipeDragData(*data, items) ? data.release() : nullptr;
}

QStringList RecipeDragTree::mimeTypes() const
{
    // The only format this tree offers to drags.
    return {QString::fromLatin1(RecipeMimeType)};
}

QMimeData* RecipeDragTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    return dragData(items);
}

} // namespace listrel::ui

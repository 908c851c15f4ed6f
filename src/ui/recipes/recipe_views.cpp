#include "recipe_views.h"

#include "text/text_codec.h"
#include "model/item_tree.h"
#include "platform/tree_items.h"

#include <QStyle>
#include <QTreeWidget>

namespace listrel::ui {

void buildRecipeTree(QTreeWidget* view, PItem* recipeRoot)
{
    view->clear();
    const QIcon categoryIcon = view->style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon recipeIcon = view->style()->standardIcon(QStyle::SP_FileIcon);
    QList<QTreeWidgetItem*> topLevel;
    walkForest(recipeRoot->FirstChild, [&](PItem* node) {
        QTreeWidgetItem* parent = nullptr;
        if (auto* parentCat = as<PRecipeCat>(node->Parent))
            parent = static_cast<QTreeWidgetItem*>(parentCat->ViewNode);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem();
        if (!parent)
            topLevel.append(item);
        setNodeOf(item, node);
        if (auto* cat = as<PRecipeCat>(node)) {
            item->setText(0, fromCp1252(cat->Caption));
            item->setIcon(0, categoryIcon);
            cat->ViewNode = item;
            return true;
        }
        auto* recipe = as<PRecipe>(node);
        item->setText(0, fromCp1252(recipe->Caption));
        item->setIcon(0, recipeIcon);
        recipe->ViewNode = item;
        return false; // ingredients are shown by the recipe editor
    });
    view->addTopLevelItems(topLevel);
    view->expandAll();
}

} // namespace listrel::ui

#include "recipes_page.h"

#include "ui_recipes_page.h"

#include "model/item_tree.h"
#include "text/text_codec.h"

#include <QStyle>

namespace listrel::ui {

RecipesPage::RecipesPage(PProperties& props, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::RecipesPage>())
    , props_(props)
{
    ui->setupUi(this);
}

RecipesPage::~RecipesPage() = default;

QTreeWidget* RecipesPage::recipeView() const
{
    return ui->lstRecipes;
}

void RecipesPage::rebuild()
{
    QTreeWidget* view = ui->lstRecipes;
    view->setSortingEnabled(false);
    view->clear();
    links_.clear();
    const QIcon categoryIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon recipeIcon = style()->standardIcon(QStyle::SP_FileIcon);
    QList<QTreeWidgetItem*> topLevel;
    walkForest(props_.Trees.RecipeTree->FirstChild, [&](PItem* node) {
        const auto* category = as<PRecipeCat>(node);
        const auto* recipe = as<PRecipe>(node);
        if (!category && !recipe)
            return false; // ingredients are shown by the recipe editor
        auto* item = links_.add(new NodeItem(node, {fromCp1252(category ? category->Caption : recipe->Caption)}));
        item->setIcon(0, category ? categoryIcon : recipeIcon);
        if (NodeItem* parent = links_.itemOf(node->Parent))
            parent->addChild(item);
        else
            topLevel.append(item);
        return category != nullptr;
    });
    view->addTopLevelItems(topLevel);
    view->expandAll();
    if (props_.settings.AlphabeticalRecipes) {
        view->setSortingEnabled(true);
        view->sortByColumn(0, Qt::AscendingOrder);
    }
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_tree_panel.h"

#include "ui_recipe_tree_panel.h"

#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/undo_history.h"
#include "recipes/recipe_tree.h"
#include "text/message_ids.h"

#include <QTreeWidget>

namespace listrel::ui {

RecipeTreePanel::RecipeTreePanel(PProperties& props, QMenu* recipePopup, QMenu* categoryPopup, QWidget* parent)
    : NodeTreePanel(props, &Database::RecipeTree, &Settings::AlphabeticalRecipes, parent)
    , ui(std::make_unique<Ui::RecipeTreePanel>())
    , recipePopup_(recipePopup)
    , categoryPopup_(categoryPopup)
{
    ui->setupUi(this);
    attach(ui->recipeTree);
}

RecipeTreePanel::~RecipeTreePanel() = default;

bool RecipeTreePanel::shows(const PItem* node) const
{
    return as<PRecipeCat>(node) || as<PRecipe>(node);
}

Text& RecipeTreePanel::nameOf(PItem* node) const
{
    if (auto* recipe = as<PRecipe>(node))
        return recipe->Caption;
    return as<PRecipeCat>(node)->Caption;
}

QIcon RecipeTreePanel::iconOf(const PItem* node, bool open) const
{
    if (as<PRecipe>(node))
        return programIcon(open ? "recipe-open" : "recipe");
    return programIcon(open ? "category-open" : "category");
}

QTreeWidgetItem* RecipeTreePanel::fallbackSelection() const
{
    QTreeWidgetItemIterator nodes(view());
    QTreeWidgetItem* second = *nodes ? *++nodes : nullptr;
    return nodeAs<PRecipe>(second) ? second : nullptr;
}

void RecipeTreePanel::rebuild(const PItem* select)
{
    Q_EMIT selectionChanged(rebuildView(select));
}

bool RecipeTreePanel::selectFirstRecipe()
{
    for (QTreeWidgetItemIterator it(view()); *it; ++it) {
        if (nodeAs<PRecipe>(*it)) {
            view()->setCurrentItem(*it);
            view()->scrollToItem(*it);
            return true;
        }
    }
    return false;
}

void RecipeTreePanel::selected(PItem* node)
{
    Q_EMIT selectionChanged(node);
}

QMenu* RecipeTreePanel::popupMenu() const
{
    return as<PRecipe>(selectedNode()) ? recipePopup_ : categoryPopup_;
}

void RecipeTreePanel::newCategory(PRecipeCat* parent)
{
    const UndoStep undoStep(this, msg::UndoNewRecipeCategory);
    showNewNode(newRecipeCategory(treeRoot(), parent));
}

void RecipeTreePanel::deleteRecipe()
{
    if (auto* recipe = as<PRecipe>(selectedNode()))
        remove(recipe, texts_.text(msg::DeleteRecipe));
}

void RecipeTreePanel::deleteCategory()
{
    auto* category = as<PRecipeCat>(selectedNode());
    if (!category)
        return;
    QString question = texts_.text(msg::DeleteRecipeCategory);
    if (category->FirstChild)
        question += QStringLiteral("\r\n\r\n") + texts_.text(msg::DeleteRecipeCategoryContents);
    remove(category, question);
}

void RecipeTreePanel::deleteSelected()
{
    if (as<PRecipe>(selectedNode()))
        deleteRecipe();
    else
        deleteCategory();
}

void RecipeTreePanel::remove(PItem* node, const QString& question)
{
    if (!MessageBox::ask(view()->window(), texts_.text(msg::QuestionTitle), question))
        return;
    const UndoStep undoStep(this, as<PRecipe>(node) ? msg::UndoDeleteRecipe : msg::UndoDeleteRecipeCategory);
    const PItem* next = neighbourOf(links().itemOf(node));
    Q_EMIT aboutToRemove(node);
    removeRecipeNode(node);
    rebuild(next);
}

bool RecipeTreePanel::mayMoveUnder(const PItem* dragged, const PItem* target) const
{
    return canMoveRecipeNode(dragged, target);
}

int32_t RecipeTreePanel::moveQuestion(const PItem* dragged) const
{
    return as<PRecipe>(dragged) ? msg::ConfirmRecipeMove : msg::ConfirmMove;
}

} // namespace listrel::ui

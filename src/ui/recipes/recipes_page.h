// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "grocery/find_hits.h"

#include <QWidget>

#include <memory>

class QAction;
class QTreeView;
class QTreeWidget;

namespace Ui {
class RecipesPage;
}

namespace listrel::ui {

class FindDialog;
class IngredientPanel;
class NewRecipeDialog;
class ProductPicker;
class RecipeEditor;
class RecipeToListDialogs;
class RecipeTreePanel;

// The recipes page: the recipe tree on the left, the editor of the selected
// recipe on the right with the ingredient panel below it, and the commands
// that work on them, one action each for menu, popup and tool bar. While
// ingredients are entered, the products to pick from take the tree's place.
// The page keeps what is selected and tells its panes; the main window puts
// the page's commands into its menus and tool bar.
class RecipesPage : public QWidget {
    Q_OBJECT

public:
    RecipesPage(PProperties& props, RecipeToListDialogs& toList, QWidget* parent = nullptr);
    ~RecipesPage() override;

    // The commands of the recipe Categories, Recipes and Ingredients menus and of the tool bar, in order.
    const QList<QAction*>& categoryCommands() const { return categoryCommands_; }
    const QList<QAction*>& recipeCommands() const { return recipeCommands_; }
    const QList<QAction*>& ingredientCommands() const { return ingredientCommands_; }
    const QList<QAction*>& toolBarCommands() const { return toolBarCommands_; }
    // Whether ingredients are being entered: the recipe tree gives way to the grocery tree.
    bool entering() const;

    // Builds the tree from the recipe tree as the preferences say, keeping the selection where it can.
    void rebuild();
    // Rebuilds the tree after recipes came in and selects `recipe`; without
    // one, as rebuild() does.
    void showRecipe(const PRecipe* recipe);
    // The page is shown: the tree is built anew and its first recipe selected.
    void enter();
    // Another page is shown: nothing is selected here any more.
    void leave();

    PRecipe* currentRecipe() const { return currentRecipe_; }
    PRecipeCat* currentRecipeCat() const { return currentRecipeCat_; }
    RecipeTreePanel& tree() { return *tree_; }
    QTreeWidget* recipeView() const;
    QTreeView* ingredientView() const;

    // The width of the recipe tree. One set before the page is first shown
    // waits for it, when the page has its own width to share.
    void setTreeWidth(int width);
    int treeWidth() const;

Q_SIGNALS:
    // Ingredient entry began or ended.
    void entryChanged(bool entering);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setIcons();
    void connectCommands();
    void gatherCommands();
    void onSelectionChanged(PItem* node);
    void showRecipeOf(PItem* node);
    void forget(const PItem* removed);
    void rebuildQuietly(const PItem* select, bool firstRecipe);
    void refreshCommands();
    void onEntryChanged(bool entering);
    // A new recipe in the current category; with no recipe category at
    // all, offers to make one first.
    void newRecipe();
    bool hasRecipeCategory() const;
    void newCategory();
    void renameRecipe();
    void renameCategory();
    void deleteFocused();
    void findRecipe();
    void findNext();
    void addRecipeToList();

    std::unique_ptr<Ui::RecipesPage> ui;
    PProperties& props_;
    Texts texts_;
    RecipeToListDialogs& toList_;
    RecipeTreePanel* tree_;
    ProductPicker* picker_;
    RecipeEditor* editor_;
    IngredientPanel* ingredients_;
    NewRecipeDialog* newRecipeDialog_;
    FindDialog* findDialog_;
    FindHits<PRecipe> findHits_;
    QList<QAction*> categoryCommands_;
    QList<QAction*> recipeCommands_;
    QList<QAction*> ingredientCommands_;
    QList<QAction*> toolBarCommands_;
    // The recipe of the selected element, or none.
    PRecipe* currentRecipe_ = nullptr;
    // The selected category, or the category of the selected recipe, or none.
    PRecipeCat* currentRecipeCat_ = nullptr;
    // While set, the page takes no selection change of the tree: it is
    // rebuilding the tree and takes the selection once that is done.
    bool selectionLock_ = false;
    int treeWidth_ = 0;
    // The tree's width before entry began, given back when it ends.
    int treeWidthBeforeEntry_ = 0;
    bool laidOut_ = false;
    // Between enter() and leave(): the page takes the selection of its tree.
    bool shown_ = false;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes_page.h"

#include "ui_recipes_page.h"

#include "grocery/find_dialog.h"
#include "ingredient_list.h"
#include "ingredient_panel.h"
#include "new_recipe_dialog.h"
#include "platform/child_signals.h"
#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/page_commands.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "product_picker.h"
#include "recipe_editor.h"
#include "recipe_to_list_dialogs.h"
#include "recipe_tree_panel.h"
#include "recipes/recipe_tree.h"
#include "text/message_ids.h"

#include <QLayout>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStyle>

namespace listrel::ui {

namespace {

// The picker's tree and list are each at least this wide while ingredients are entered.
constexpr int NarrowestPickerColumn = 120;

} // namespace

RecipesPage::RecipesPage(PProperties& props, RecipeToListDialogs& toList, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::RecipesPage>())
    , props_(props)
    , texts_(props.texts())
    , toList_(toList)
{
    ui->setupUi(this);
    tree_ = new RecipeTreePanel(props_, ui->recipePopup, ui->recipeCategoryPopup);
    picker_ = new ProductPicker(props_);
    editor_ = new RecipeEditor(props, ui->ingredientPopup);
    ingredients_ = new IngredientPanel(props_, *picker_, editor_->ingredients());
    ui->recipeSplitter->insertWidget(0, tree_);
    ui->recipeSplitter->insertWidget(1, picker_);
    ui->recipePaneLayout->addWidget(editor_);
    ui->recipePaneLayout->addWidget(ingredients_);
    picker_->hide();
    editor_->hide();
    ingredients_->hide();
    // The tree keeps its width when the window grows; the editor takes the rest.
    ui->recipeSplitter->setStretchFactor(2, 1);
    newRecipeDialog_ = new NewRecipeDialog(texts_, this);
    findDialog_ = new FindDialog(texts_, this);

    setIcons();
    ui->findNextRecipeAction->setEnabled(false);
    connectCommands();
    gatherCommands();
    connect(tree_, &RecipeTreePanel::selectionChanged, this, &RecipesPage::onSelectionChanged);
    connect(tree_, &RecipeTreePanel::aboutToRemove, this, &RecipesPage::forget);
    connect(tree_, &RecipeTreePanel::commandsChanged, this, &RecipesPage::refreshCommands);
    connect(editor_, &RecipeEditor::pageChanged, this, &RecipesPage::refreshCommands);
    IngredientList& ingredientList = editor_->ingredients();
    connect(&ingredientList, &IngredientList::commandsChanged, this, &RecipesPage::refreshCommands);
    connect(&ingredientList, &IngredientList::editRequested, ingredients_, &IngredientPanel::editSelected);
    connect(ingredients_, &IngredientPanel::commandsChanged, this, &RecipesPage::refreshCommands);
    connect(ingredients_, &IngredientPanel::entryChanged, this, &RecipesPage::onEntryChanged);
    connect(ingredients_, &IngredientPanel::ingredientsChanged, this, [this] {
        editor_->refresh();
        editor_->showIngredients();
    });
    refreshCommands();
}

// The panes go first, and tell this page nothing on their way out: it is half destroyed.
RecipesPage::~RecipesPage()
{
    disconnectChildren(this);
    delete ingredients_;
    delete editor_;
    delete picker_;
    delete tree_;
}

void RecipesPage::setIcons()
{
    ui->newRecipeCategoryAction->setIcon(programIcon("category"));
    ui->newRecipeAction->setIcon(programIcon("recipe"));
    ui->recipesDeleteAction->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->findRecipeAction->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui->editIngredientAction->setIcon(programIcon("product"));
}

void RecipesPage::connectCommands()
{
    connect(ui->newRecipeAction, &QAction::triggered, this, &RecipesPage::newRecipe);
    connect(ui->renameRecipeAction, &QAction::triggered, this, &RecipesPage::renameRecipe);
    connect(ui->deleteRecipeAction, &QAction::triggered, tree_, &RecipeTreePanel::deleteRecipe);
    connect(ui->findRecipeAction, &QAction::triggered, this, &RecipesPage::findRecipe);
    connect(ui->findNextRecipeAction, &QAction::triggered, this, &RecipesPage::findNext);
    connect(ui->addRecipeToListAction, &QAction::triggered, this, &RecipesPage::addRecipeToList);
    connect(ui->newRecipeCategoryAction, &QAction::triggered, this, &RecipesPage::newCategory);
    connect(ui->renameRecipeCategoryAction, &QAction::triggered, this, &RecipesPage::renameCategory);
    connect(ui->deleteRecipeCategoryAction, &QAction::triggered, tree_, &RecipeTreePanel::deleteCategory);
    connect(ui->moveUpInRecipeTreeAction, &QAction::triggered, tree_, &RecipeTreePanel::moveUp);
    connect(ui->moveDownInRecipeTreeAction, &QAction::triggered, tree_, &RecipeTreePanel::moveDown);
    connect(ui->recipesDeleteAction, &QAction::triggered, this, &RecipesPage::deleteFocused);
    for (QAction* action : {ui->recipesDeleteAction, ui->moveUpInRecipeTreeAction, ui->moveDownInRecipeTreeAction})
        tree_->bindKey(action);

    connect(ui->addIngredientsAction, &QAction::triggered, ingredients_, &IngredientPanel::beginEntry);
    connect(ui->editIngredientAction, &QAction::triggered, ingredients_, &IngredientPanel::editSelected);
    connect(ui->removeIngredientAction, &QAction::triggered, &editor_->ingredients(), &IngredientList::removeSelected);

    const std::pair<QAction*, InstructionCleanup> cleanups[] = {
        {ui->removeDoubleSpacesAction, InstructionCleanup::DoubleSpaces},
        {ui->removeDoubleNewLinesAction, InstructionCleanup::DoubleNewLines},
        {ui->removeNewLinesAction, InstructionCleanup::NewLines}};
    for (auto [action, how] : cleanups)
        connect(action, &QAction::triggered, editor_, [this, how = how] { editor_->cleanInstructions(how); });
}

void RecipesPage::gatherCommands()
{
    categoryCommands_ = {ui->newRecipeCategoryAction, ui->renameRecipeCategoryAction, ui->deleteRecipeCategoryAction,
                         newSeparator(this),          ui->moveUpInRecipeTreeAction,   ui->moveDownInRecipeTreeAction};
    recipeCommands_ = {
        ui->newRecipeAction,  ui->renameRecipeAction,   ui->deleteRecipeAction, newSeparator(this),
        ui->findRecipeAction, ui->findNextRecipeAction, newSeparator(this),     ui->cleanInstructionsMenu->menuAction(),
        newSeparator(this),   ui->addRecipeToListAction};
    ingredientCommands_ = {ui->addIngredientsAction, ui->editIngredientAction, ui->removeIngredientAction};
    toolBarCommands_ = {ui->newRecipeCategoryAction, ui->newRecipeAction,  ui->recipesDeleteAction,
                        ui->editIngredientAction,    ui->findRecipeAction, newSeparator(this)};
}

bool RecipesPage::entering() const
{
    return ingredients_->entering();
}

QTreeWidget* RecipesPage::recipeView() const
{
    return tree_->view();
}

QTreeView* RecipesPage::ingredientView() const
{
    return editor_->ingredientView();
}

void RecipesPage::setTreeWidth(int width)
{
    treeWidth_ = width;
    if (laidOut_)
        ui->recipeSplitter->setSizes({width, 0, std::max(1, ui->recipeSplitter->width() - width)});
}

int RecipesPage::treeWidth() const
{
    if (ingredients_->entering())
        return treeWidthBeforeEntry_;
    return laidOut_ ? ui->recipeSplitter->sizes().value(0) : treeWidth_;
}

void RecipesPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (laidOut_)
        return;
    laidOut_ = true;
    layout()->activate();
    setTreeWidth(treeWidth_);
}

// Entry shows the products to pick from instead of the recipe tree, tree
// and list each as wide as the recipe tree was; its end gives the tree back.
void RecipesPage::onEntryChanged(bool entering)
{
    QSplitter* splitter = ui->recipeSplitter;
    const int total = splitter->width();
    if (entering) {
        treeWidthBeforeEntry_ = splitter->sizes().value(0);
        tree_->hide();
        picker_->show();
        const int width =
            std::clamp(treeWidthBeforeEntry_, NarrowestPickerColumn, std::max(NarrowestPickerColumn, total / 3));
        const int pickerWidth = 2 * width + splitter->handleWidth();
        splitter->setSizes({0, pickerWidth, std::max(1, total - pickerWidth)});
        picker_->setColumnWidth(width);
    } else {
        picker_->hide();
        tree_->show();
        splitter->setSizes({treeWidthBeforeEntry_, 0, std::max(1, total - treeWidthBeforeEntry_)});
        tree_->setFocus();
    }
    refreshCommands();
    Q_EMIT entryChanged(entering);
}

void RecipesPage::rebuild()
{
    rebuildQuietly(currentRecipe_ ? static_cast<PItem*>(currentRecipe_) : currentRecipeCat_, false);
}

void RecipesPage::showRecipe(const PRecipe* recipe)
{
    if (recipe)
        rebuildQuietly(recipe, false);
    else
        rebuild();
}

void RecipesPage::enter()
{
    shown_ = true;
    ui->findRecipeAction->setEnabled(true);
    rebuildQuietly(nullptr, true);
    tree_->setFocus();
}

void RecipesPage::leave()
{
    ingredients_->end();
    shown_ = false;
    // The hits of a search end with the page, and another page's Find keeps its keys to itself.
    findHits_.clear();
    ui->findRecipeAction->setEnabled(false);
    ui->findNextRecipeAction->setEnabled(false);
    currentRecipeCat_ = nullptr;
    showRecipeOf(nullptr);
}

// The tree changes many selections while it is built: the page takes only the last one.
void RecipesPage::rebuildQuietly(const PItem* select, bool firstRecipe)
{
    {
        const QScopedValueRollback lock(selectionLock_, true);
        tree_->rebuild(select);
        if (firstRecipe)
            tree_->selectFirstRecipe();
    }
    // While another page is shown nothing here is selected.
    if (shown_)
        onSelectionChanged(tree_->selectedNode());
}

void RecipesPage::onSelectionChanged(PItem* node)
{
    if (selectionLock_)
        return;
    PRecipe* recipe = as<PRecipe>(node);
    currentRecipeCat_ = recipe ? as<PRecipeCat>(recipe->Parent) : as<PRecipeCat>(node);
    showRecipeOf(node);
    refreshCommands();
}

// The panes show the recipe of `node`, or none.
void RecipesPage::showRecipeOf(PItem* node)
{
    currentRecipe_ = as<PRecipe>(node);
    ingredients_->setRecipe(currentRecipe_);
    editor_->setRecipe(currentRecipe_);
    editor_->setVisible(currentRecipe_ != nullptr);
}

void RecipesPage::forget(const PItem* removed)
{
    findHits_.dropWithin(removed);
    ui->findNextRecipeAction->setEnabled(!findHits_.empty());
    if (isWithin(currentRecipe_, removed))
        showRecipeOf(nullptr);
    if (isWithin(currentRecipeCat_, removed))
        currentRecipeCat_ = nullptr;
}

void RecipesPage::findRecipe()
{
    if (!findDialog_->execute())
        return;
    findHits_ = findRecipeHits(props_.Trees.RecipeTree.get(), findDialog_->findText(), findDialog_->findComment());
    if (findHits_.hasNext())
        findNext();
    else
        MessageBox::show(window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::NothingFound));
    ui->findNextRecipeAction->setEnabled(!findHits_.empty());
}

void RecipesPage::findNext()
{
    if (!findHits_.hasNext()) {
        if (!findHits_.empty()) {
            MessageBox::show(window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                             texts_.text(msg::NoMoreHits));
            findHits_.rewind();
        }
        return;
    }
    PRecipe* recipe = findHits_.takeNext();
    ui->findNextRecipeAction->setEnabled(!findHits_.empty());
    tree_->select(recipe);
    // Found by its instructions: they are shown with the first place the text stands, in its letter case.
    const QString inInstructions = shownText(findDialog_->findComment());
    if (!inInstructions.isEmpty())
        editor_->showInInstructions(inInstructions);
}

// The one place the page's commands are enabled.
void RecipesPage::refreshCommands()
{
    // While ingredients are entered the recipe tree is out of view, and so are its commands.
    const bool entering = ingredients_->entering();
    const bool editing = ingredients_->editing();
    const bool category = currentRecipeCat_ != nullptr && !entering;
    const bool recipe = currentRecipe_ != nullptr && !entering;
    ui->findRecipeAction->setEnabled(shown_ && !entering);
    ui->findNextRecipeAction->setEnabled(shown_ && !entering && !findHits_.empty());
    for (QAction* action : {ui->moveUpInRecipeTreeAction, ui->moveDownInRecipeTreeAction, ui->recipesDeleteAction})
        action->setEnabled(category);
    // Without any recipe category, New Recipe offers to make one.
    ui->newRecipeAction->setEnabled(category || (!entering && !hasRecipeCategory()));
    for (QAction* action : {ui->renameRecipeCategoryAction, ui->deleteRecipeCategoryAction})
        action->setEnabled(category && !recipe);
    for (QAction* action : {ui->renameRecipeAction, ui->deleteRecipeAction, ui->removeDoubleSpacesAction,
                            ui->removeDoubleNewLinesAction, ui->removeNewLinesAction, ui->addRecipeToListAction})
        action->setEnabled(recipe);
    ui->addIngredientsAction->setEnabled(currentRecipe_ && !entering && !editing);
    const bool onRow = currentRecipe_ && !editing && editor_->ingredients().rowFocused();
    for (QAction* action : {ui->editIngredientAction, ui->removeIngredientAction})
        action->setEnabled(onRow);
}

bool RecipesPage::hasRecipeCategory() const
{
    for (const PItem* node = props_.Trees.RecipeTree->FirstChild; node; node = node->Next)
        if (as<PRecipeCat>(node))
            return true;
    return false;
}

void RecipesPage::newRecipe()
{
    if (!currentRecipeCat_) {
        if (!hasRecipeCategory()
            && MessageBox::ask(window(), texts_.text(msg::QuestionTitle), texts_.text(msg::NoRecipeCategory)))
            newCategory();
        return;
    }
    const UndoStep undoStep(this, msg::UndoNewRecipe);
    if (PRecipe* recipe = newRecipeDialog_->execute(currentRecipeCat_)) {
        rebuildQuietly(recipe, false);
        tree_->setFocus();
    }
}

void RecipesPage::addRecipeToList()
{
    if (currentRecipe_)
        toList_.addRecipe(*currentRecipe_, RecipeToListDialogs::Progress::Shown);
}

void RecipesPage::newCategory()
{
    tree_->newCategory(currentRecipeCat_);
}

void RecipesPage::renameRecipe()
{
    if (currentRecipe_)
        tree_->rename();
}

void RecipesPage::renameCategory()
{
    if (currentRecipeCat_ && !currentRecipe_)
        tree_->rename();
}

// The tool bar's Delete: what is selected in the tree, or the ingredient selected in the list.
void RecipesPage::deleteFocused()
{
    IngredientList& list = editor_->ingredients();
    if (tree_->hasFocus())
        tree_->deleteSelected();
    else if (list.hasFocus() && !ingredients_->editing())
        list.removeSelected();
}

} // namespace listrel::ui

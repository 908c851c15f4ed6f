// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes_fixture.h"

#include "grocery/find_dialog.h"
#include "modal_dialog.h"

#include "platform/icons.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItemIterator>

#include <set>

namespace listrel {
namespace {

using test::add;
using test::RecipesPageTest;
using ui::MessageBox;

// QIcon has no equality operator, so the 16-pixel images of the item's icon and the named program
// icon are compared.
bool shownIcon(const QTreeWidgetItem* item, const char* icon)
{
    return item->icon(0).pixmap(16).toImage() == ui::programIcon(icon).pixmap(16).toImage();
}

TEST_F(RecipesPageTest, EachPageShowsItsOwnMenusAndToolBar)
{
    // A menu's place in the menu bar is its menuAction, so hiding a page's menu shows up as that
    // action being invisible.
    const auto visible = [this](const char* menu) { return find<QMenu>(menu)->menuAction()->isVisible(); };
    EXPECT_TRUE(visible("recipeCategoriesMenu"));
    EXPECT_TRUE(visible("recipesMenu"));
    EXPECT_FALSE(visible("groceryCategoriesMenu"));
    EXPECT_FALSE(visible("productsMenu"));
    EXPECT_FALSE(find<QAction>("saveListAction")->isVisible());
    EXPECT_TRUE(find<QToolBar>("recipesToolBar")->isVisible());
    EXPECT_TRUE(find<QToolBar>("recipesToolBar")->actions().contains(find<QAction>("newRecipeAction")));
    EXPECT_TRUE(find<QMenu>("recipesMenu")->actions().contains(find<QMenu>("cleanInstructionsMenu")->menuAction()));
    // The status bar's first label is empty on the recipes page; the grocery page shows its
    // right-click hint there.
    EXPECT_TRUE(program.main->statusBar()->findChildren<QLabel*>()[0]->text().isEmpty());
    EXPECT_TRUE(tree->hasFocus());

    // Ctrl+3 leaves the recipes page, and leaving clears both the current recipe and the current
    // recipe category.
    QTest::keyClick(program.main.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_FALSE(visible("recipeCategoriesMenu"));
    EXPECT_FALSE(visible("groceryCategoriesMenu"));
    EXPECT_FALSE(find<QAction>("newListAction")->isVisible());
    EXPECT_EQ(page->currentRecipe(), nullptr);
    EXPECT_EQ(page->currentRecipeCat(), nullptr);

    // Ctrl+1 brings the grocery page's menus, its Save List action and focus on its catalogue
    // list.
    QTest::keyClick(program.main.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(visible("groceryCategoriesMenu"));
    EXPECT_TRUE(visible("productsMenu"));
    EXPECT_FALSE(visible("recipesMenu"));
    EXPECT_TRUE(find<QAction>("saveListAction")->isVisible());
    EXPECT_EQ(program.main->statusBar()->findChildren<QLabel*>()[0]->text(), "Right-click on an item to modify it.");
    EXPECT_TRUE(find<QTreeWidget>("catalogueList")->hasFocus());
}

TEST_F(RecipesPageTest, EnteringThePageSelectsTheFirstRecipeAlongAnOpenPath)
{
    // Top-level rows follow the data's order: Baking, then Soups.
    EXPECT_EQ(texts(), (QStringList{"Baking", "Soups"}));
    EXPECT_EQ(texts(row("Baking")), (QStringList{"Bread", "Cakes", "Scones"})) << "the data's order";
    EXPECT_EQ(page->currentRecipe(), bread());
    EXPECT_EQ(page->currentRecipeCat(), baking());
    EXPECT_EQ(tree->currentItem()->text(0), "Bread");
    EXPECT_TRUE(inPage<QTabWidget>("editorTabs")->isVisible());
    // The "open" icons mark the current recipe and the category on its path; other rows keep the
    // plain icons.
    EXPECT_TRUE(shownIcon(row("Bread"), "recipe-open"));
    EXPECT_TRUE(shownIcon(row("Baking"), "category-open"));
    EXPECT_TRUE(shownIcon(row("Scones"), "recipe"));
    EXPECT_TRUE(shownIcon(row("Soups"), "category"));

    // Selecting a recipe under Soups moves the open category icon from Baking to Soups.
    click("Lentil soup");
    EXPECT_TRUE(shownIcon(row("Soups"), "category-open"));
    EXPECT_TRUE(shownIcon(row("Baking"), "category"));
    // A category row leaves no current recipe, hides the editor and disables renaming a recipe,
    // while a category rename and a new recipe stay possible.
    click("Cakes");
    EXPECT_EQ(page->currentRecipe(), nullptr);
    EXPECT_EQ(names(page->currentRecipeCat()), (QStringList{"Apple tart", "Cheesecake"}));
    EXPECT_FALSE(inPage<QTabWidget>("editorTabs")->isVisible()) << "the editor shows only with a recipe";
    EXPECT_FALSE(find<QAction>("renameRecipeAction")->isEnabled());
    EXPECT_TRUE(find<QAction>("renameRecipeCategoryAction")->isEnabled());
    EXPECT_TRUE(find<QAction>("newRecipeAction")->isEnabled());

    // Leaving and coming back selects the first recipe again.
    QTest::keyClick(program.main.get(), Qt::Key_1, Qt::ControlModifier);
    // Ctrl+2 returns to the recipes page, which selects the first recipe again.
    QTest::keyClick(program.main.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(page->currentRecipe(), bread());
    expectLinksLive();
}

TEST_F(RecipesPageTest, SortingByNameNeverReordersTheData)
{
    // The sort setting takes effect only through rebuild(); the data order must stay as it was.
    program.props.settings.AlphabeticalRecipes = true;
    page->rebuild();
    row("Baking")->setExpanded(true);
    EXPECT_EQ(texts(row("Baking")), (QStringList{"Bread", "Cakes", "Scones"}));
    // Added at the end of the data, yet the sorted view shows it first.
    add<PRecipe>(baking(), "Apricot jam");
    page->rebuild();
    EXPECT_EQ(texts(row("Baking")), (QStringList{"Apricot jam", "Bread", "Cakes", "Scones"}));
    EXPECT_EQ(names(baking()), (QStringList{"Bread", "Cakes", "Scones", "Apricot jam"}));
    EXPECT_EQ(page->currentRecipe(), bread()) << "the rebuild keeps the selection";
    // The renamed recipe moves to the end of the sorted view but keeps its first place in the
    // data.
    trigger("renameRecipeAction");
    typeName("Wholemeal bread");
    EXPECT_EQ(texts(row("Baking")), (QStringList{"Apricot jam", "Cakes", "Scones", "Wholemeal bread"}));
    EXPECT_EQ(names(baking()), (QStringList{"Wholemeal bread", "Cakes", "Scones", "Apricot jam"}));

    // A move asks first; No leaves sorting on and the data as it was.
    click("Scones");
    // Shift+Up is a move. With sorting on it first asks, and without a script the program's box
    // answers No, so nothing moves.
    QTest::keyClick(tree, Qt::Key_Up, Qt::ShiftModifier);
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(
        program.boxes.shown().front().text,
        "Moving an entry ends the alphabetical order of the tree.\n\nShow the tree in your own order from now on?");
    EXPECT_TRUE(program.props.settings.AlphabeticalRecipes);
    EXPECT_EQ(names(baking()), (QStringList{"Wholemeal bread", "Cakes", "Scones", "Apricot jam"}));
    {
        // A Script answers the questions shown while it lives; here Yes turns sorting off and lets
        // the move happen.
        MessageBox::Script yes({true});
        QTest::keyClick(tree, Qt::Key_Up, Qt::ShiftModifier);
    }
    EXPECT_FALSE(program.props.settings.AlphabeticalRecipes);
    // Scones moves above Cakes in the data, and the unsorted view now follows the data's order.
    EXPECT_EQ(names(baking()), (QStringList{"Wholemeal bread", "Scones", "Cakes", "Apricot jam"}));
    EXPECT_EQ(texts(row("Baking")), (QStringList{"Wholemeal bread", "Scones", "Cakes", "Apricot jam"}));
    expectLinksLive();
}

TEST_F(RecipesPageTest, MovesStayAmongSiblings)
{
    // Bread is Baking's first child, so Shift+Up leaves it where it is.
    QTest::keyClick(tree, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(names(baking()), (QStringList{"Bread", "Cakes", "Scones"})) << "the first child stays";
    // The menu command moves the same way as Shift+Down.
    trigger("moveDownInRecipeTreeAction");
    EXPECT_EQ(names(baking()), (QStringList{"Cakes", "Bread", "Scones"}));
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(names(baking()), (QStringList{"Cakes", "Scones", "Bread"}));
    trigger("moveDownInRecipeTreeAction");
    EXPECT_EQ(names(baking()), (QStringList{"Cakes", "Scones", "Bread"})) << "the last child stays";
    EXPECT_EQ(texts(row("Baking")), (QStringList{"Cakes", "Scones", "Bread"}));
    // Bread ends last and stays the current recipe through every move.
    EXPECT_EQ(page->currentRecipe(), as<PRecipe>(baking()->LastChild));
    click("Soups");
    // Categories at the root move among their siblings as well.
    find<QAction>("moveUpInRecipeTreeAction")->trigger();
    EXPECT_EQ(names(recipeRoot()), (QStringList{"Soups", "Baking"}));
    expectLinksLive();
}

TEST_F(RecipesPageTest, NewRecipeChecksEveryRecipeOfTheCategoryAndSelectsTheNewOne)
{
    // A 50-character name is added so that a 52-character name sharing those 50 characters counts
    // as a duplicate.
    add<PRecipe>(baking(), std::string(50, 'x'));
    page->rebuild();
    // trigger blocks while the modal New Recipe dialog runs, so the answers are queued with a zero
    // timer and run inside the dialog's event loop.
    QTimer::singleShot(0, program.main.get(), [&] {
        auto* dialog = program.main->findChild<QDialog*>("NewRecipeDialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "New Recipe");
        EXPECT_EQ(dialog->findChild<QLabel*>("categoryLabel")->text(), "Baking");
        auto* name = dialog->findChild<QLineEdit*>("nameEdit");
        EXPECT_EQ(name->text(), "Untitled");
        EXPECT_EQ(name->selectedText(), "Untitled");
        auto* servings = dialog->findChild<QComboBox*>("servingsCombo");
        EXPECT_EQ(servings->currentText(), "1");
        auto* ok = dialog->findChild<QPushButton*>("okButton");
        // "Scones" stands behind the category "Cakes"; of a longer name the first 50 characters count.
        for (const QString& refused :
             {QStringLiteral("SCONES"), QString(50, QLatin1Char('X')) + QStringLiteral("yz"), QString()}) {
            name->setText(refused);
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_TRUE(dialog->isVisible()) << "a refusal keeps the dialog open";
        }
        name->setText("Soda bread");
        servings->setEditText(QString());
        // The servings box takes digits only, so typing "6x" leaves 6.
        QTest::keyClicks(servings->lineEdit(), "6x");
        QTest::mouseClick(ok, Qt::LeftButton);
        // If OK failed to close the dialog, reject ends it so trigger can return.
        if (dialog->isVisible())
            dialog->reject();
    });
    trigger("newRecipeAction");
    QStringList refusals;
    for (const MessageBox::Shown& box : program.boxes.shown())
        refusals << box.text;
    EXPECT_EQ(refusals,
              (QStringList{"This category already holds a recipe of this name.",
                           "This category already holds a recipe of this name.",
                           "Please enter a name. \"Untitled\" cannot be used as a name."}));
    const auto* added = as<PRecipe>(baking()->LastChild);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Caption, "Soda bread");
    EXPECT_EQ(added->Servings, 6) << "the box takes digits only";
    // Five children: the three from the kitchen, the long name and Soda bread.
    EXPECT_EQ(names(baking()).size(), 5);
    EXPECT_EQ(page->currentRecipe(), added);
    EXPECT_EQ(tree->currentItem()->text(0), "Soda bread");
    // Offscreen, a closed dialog leaves no active window, so the main window is activated again
    // before focus is checked.
    QApplication::setActiveWindow(program.main.get()); // back from the dialog
    EXPECT_TRUE(tree->hasFocus());
    expectLinksLive();
}

TEST_F(RecipesPageTest, CancelledNewRecipeLeavesTheSelectionFollowingTheTree)
{
    // Cancel must add nothing and must leave the page following later clicks in the tree.
    QTimer::singleShot(0, program.main.get(), [&] {
        auto* dialog = program.main->findChild<QDialog*>("NewRecipeDialog");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    });
    trigger("newRecipeAction");
    EXPECT_EQ(names(baking()).size(), 3);
    click("Lentil soup");
    EXPECT_EQ(page->currentRecipe(), as<PRecipe>(recipeRoot()->LastChild->FirstChild));
    // Lentil soup has no instructions, so the editor shows an empty text.
    EXPECT_EQ(inPage<QPlainTextEdit>("instructionsEdit")->toPlainText(), "");
}

TEST_F(RecipesPageTest, DeletingTheCategoryOfTheEditedRecipeLeavesNothingPointingIntoIt)
{
    click("Cakes");
    row("Cakes")->setExpanded(true);
    // Apple tart, inside Cakes, becomes the recipe in the editor before its category is deleted.
    click("Apple tart");
    ASSERT_EQ(names(page->currentRecipeCat()), (QStringList{"Apple tart", "Cheesecake"}));
    // New Recipe is opened and cancelled while Cakes is the current category, before Cakes goes.
    QTimer::singleShot(0, program.main.get(), [&] {
        auto* dialog = program.main->findChild<QDialog*>("NewRecipeDialog");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    });
    trigger("newRecipeAction");
    QApplication::setActiveWindow(program.main.get()); // back from the dialog
    click("Cakes");
    {
        MessageBox::Script yes({true});
        // Del on a category that holds entries asks the long question; the Script answers Yes.
        QTest::keyClick(tree, Qt::Key_Delete);
        ASSERT_EQ(yes.shown().size(), 1);
        EXPECT_EQ(yes.shown().front().text,
                  "Delete this category?\n\nAll recipes and categories in it are deleted as well.");
    }
    EXPECT_EQ(names(baking()), (QStringList{"Bread", "Scones"}));
    auto* scones = as<PRecipe>(baking()->LastChild);
    // After the deletion Scones, the next sibling, is selected and becomes the current recipe.
    EXPECT_EQ(tree->currentItem()->text(0), "Scones") << "the next sibling is selected";
    EXPECT_EQ(page->currentRecipe(), scones);
    EXPECT_EQ(page->currentRecipeCat(), baking());
    expectLinksLive();

    // Typing into the editor reaches the recipe now shown, never the deleted one.
    auto* memo = inPage<QPlainTextEdit>("instructionsEdit");
    memo->setFocus();
    QTest::keyClicks(memo, "Cut into rounds.");
    EXPECT_EQ(scones->Instructions, "Cut into rounds.");
    EXPECT_EQ(bread()->Instructions, "Mix.\r\nBake.");
}

TEST_F(RecipesPageTest, DelDeletesWhatIsSelectedAskingAsItsKindWants)
{
    click("Scones");
    // Without a Script the program's box answers No, so nothing is deleted.
    QTest::keyClick(tree, Qt::Key_Delete); // answered No
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown().front().title, "Question");
    EXPECT_EQ(program.boxes.shown().front().text, "Delete this recipe?");
    EXPECT_EQ(names(baking()).size(), 3);
    {
        MessageBox::Script yes({true});
        QTest::keyClick(tree, Qt::Key_Delete);
    }
    EXPECT_EQ(names(baking()), (QStringList{"Bread", "Cakes"}));
    // Scones has no next sibling, so the previous one, Cakes, is selected; being a category, it
    // leaves no current recipe.
    EXPECT_EQ(tree->currentItem()->text(0), "Cakes") << "the previous sibling when there is no next one";
    EXPECT_EQ(page->currentRecipe(), nullptr);

    // An empty category asks the short question; the last category leaves nothing to work in.
    click("Lentil soup");
    {
        // Two Yes answers: one for Lentil soup, one for the now empty Soups, which gets the short
        // question.
        MessageBox::Script yes({true, true});
        trigger("deleteRecipeAction");
        click("Soups");
        trigger("deleteRecipeCategoryAction");
        ASSERT_EQ(yes.shown().size(), 2);
        EXPECT_EQ(yes.shown()[1].text, "Delete this category?");
    }
    click("Baking");
    {
        MessageBox::Script yes({true});
        // recipesDeleteAction deletes the selected category Baking with everything in it, leaving
        // the tree empty.
        trigger("recipesDeleteAction");
    }
    EXPECT_EQ(recipeRoot()->FirstChild, nullptr);
    EXPECT_EQ(page->currentRecipeCat(), nullptr);
    // With no category left, only a new category can be made.
    for (const char* command : {"renameRecipeCategoryAction", "deleteRecipeCategoryAction", "renameRecipeAction"})
        EXPECT_FALSE(find<QAction>(command)->isEnabled()) << command;
    EXPECT_TRUE(find<QAction>("newRecipeCategoryAction")->isEnabled());
    expectLinksLive();

    // New Recipe without any recipe category offers to make one; No leaves the tree empty.
    ASSERT_TRUE(find<QAction>("newRecipeAction")->isEnabled());
    // With the tree empty, New Recipe offers to make a category, and the program's default No
    // leaves the tree empty.
    trigger("newRecipeAction");
    ASSERT_EQ(program.boxes.shown().size(), 2);
    EXPECT_EQ(program.boxes.shown()[1].text,
              "There is no recipe category yet, and every recipe belongs to one. Make a recipe category now?");
    EXPECT_EQ(recipeRoot()->FirstChild, nullptr);
    {
        MessageBox::Script yes({true});
        // Yes makes a new category and opens its in-place editor for the name typed next.
        trigger("newRecipeAction");
    }
    typeName("Breakfast");
    EXPECT_EQ(names(recipeRoot()), QStringList{"Breakfast"});
    EXPECT_EQ(page->currentRecipeCat(), recipeRoot()->FirstChild);
    EXPECT_TRUE(find<QAction>("newRecipeAction")->isEnabled()) << "now for a recipe in it";
}

TEST_F(RecipesPageTest, RenamingInPlaceCutsTheNameAndRefusesUntitled)
{
    trigger("renameRecipeAction");
    // "untitled" is refused too, so the check ignores case; the caption stays as it was.
    typeName("untitled");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown().front().text, "Please enter a name. \"Untitled\" cannot be used as a name.");
    EXPECT_EQ(bread()->Caption, "Bread");
    EXPECT_EQ(tree->currentItem()->text(0), "Bread");

    trigger("renameRecipeAction");
    // A 60-character name is cut to its first 50 characters in the data and in the row.
    typeName(QString(60, QLatin1Char('r')));
    EXPECT_EQ(bread()->Caption, std::string(50, 'r'));
    EXPECT_EQ(tree->currentItem()->text(0), QString(50, QLatin1Char('r')));

    // A new category goes under the current one and is named at once.
    trigger("newRecipeCategoryAction");
    ASSERT_NE(as<PRecipeCat>(baking()->LastChild), nullptr);
    EXPECT_EQ(page->currentRecipeCat(), baking()->LastChild);
    typeName("Pies");
    EXPECT_EQ(names(baking()).last(), "Pies");
    trigger("renameRecipeCategoryAction");
    typeName("Tarts and pies");
    EXPECT_EQ(as<PRecipeCat>(baking()->LastChild)->Caption, "Tarts and pies");
    expectLinksLive();
}

TEST_F(RecipesPageTest, DropsMoveIntoCategoriesButNeverIntoThemselves)
{
    ui::RecipeTreePanel& panel = page->tree();
    row("Cakes")->setExpanded(true);
    click("Baking");
    // With Baking picked up, dropping it onto its own child Cakes, onto itself or onto the recipe
    // Bread asks nothing and moves nothing.
    for (const char* target : {"Cakes", "Baking", "Bread"})
        panel.drop(tree, row(target));
    click("Cakes");
    // Cakes onto its parent Baking or onto the recipe Scones is refused the same way.
    panel.drop(tree, row("Baking"));
    panel.drop(tree, row("Scones"));
    EXPECT_TRUE(program.boxes.shown().isEmpty()) << "into itself, onto its parent or onto a recipe";

    {
        MessageBox::Script yes({true});
        // A category moving into another category asks first, and on Yes is appended after Lentil
        // soup.
        panel.drop(tree, row("Soups"));
        ASSERT_EQ(yes.shown().size(), 1);
        EXPECT_EQ(yes.shown().front().text, "Move it here, with everything it holds?");
    }
    EXPECT_EQ(names(recipeRoot()->LastChild), (QStringList{"Lentil soup", "Cakes"}));
    click("Bread");
    {
        MessageBox::Script yes({true});
        // Bread moves into Cakes, now under Soups; its row stays current and the current category
        // follows it.
        panel.drop(tree, row("Cakes"));
        ASSERT_EQ(yes.shown().size(), 1);
        EXPECT_EQ(yes.shown().front().text, "Move the recipe into this category?");
    }
    EXPECT_EQ(names(baking()), QStringList{"Scones"});
    EXPECT_EQ(names(as<PRecipeCat>(recipeRoot()->LastChild->LastChild)),
              (QStringList{"Apple tart", "Cheesecake", "Bread"}));
    EXPECT_EQ(tree->currentItem()->text(0), "Bread");
    EXPECT_EQ(page->currentRecipeCat(), recipeRoot()->LastChild->LastChild);
    expectLinksLive();
}

TEST_F(RecipesPageTest, RightClickOpensThePopupOfWhatIsUnderThePointer)
{
    const auto rightClick = [this](QPoint at) {
        // The context menu is raised by sending the event straight to the viewport with the local
        // point and its global position.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &event);
    };
    auto* recipePopup = find<QMenu>("recipePopup");
    auto* categoryPopup = find<QMenu>("recipeCategoryPopup");
    rightClick(tree->visualItemRect(row("Scones")).center());
    EXPECT_TRUE(recipePopup->isVisible());
    // The right-click also makes the row under the pointer current.
    EXPECT_EQ(tree->currentItem()->text(0), "Scones");
    recipePopup->close();
    rightClick(tree->visualItemRect(row("Soups")).center());
    EXPECT_TRUE(categoryPopup->isVisible());
    categoryPopup->close();

    // A point near the bottom-left corner is below the last row, so the category popup opens and
    // the selection is cleared.
    rightClick(QPoint(5, tree->viewport()->height() - 5));
    EXPECT_TRUE(categoryPopup->isVisible());
    categoryPopup->close();
    EXPECT_EQ(tree->currentItem(), nullptr);
    EXPECT_EQ(page->currentRecipeCat(), nullptr);
    // With no category selected New Recipe is disabled, while New Category stays enabled.
    EXPECT_FALSE(find<QAction>("newRecipeAction")->isEnabled());
    EXPECT_TRUE(find<QAction>("newRecipeCategoryAction")->isEnabled());
    trigger("newRecipeAction"); // disabled: no dialog opens
    EXPECT_EQ(names(recipeRoot()), (QStringList{"Baking", "Soups"}));
}

TEST_F(RecipesPageTest, CaptionsFollowTheLanguage)
{
    // The second entry of the language menu switches to German.
    find<QMenu>("languageMenu")->actions()[1]->trigger();
    EXPECT_EQ(find<QMenu>("recipesMenu")->title(), "&Rezepte");
    EXPECT_EQ(find<QAction>("removeNewLinesAction")->text(), "&Zeilenumbrüche entfernen");
    EXPECT_EQ(inPage<QTabWidget>("editorTabs")->tabText(3), "Nährwerte");
    EXPECT_EQ(inPage<QTreeView>("ingredientList")->model()->headerData(3, Qt::Horizontal), "Zubereitung");
    // The New Recipe dialog already exists while hidden, and its title is translated as well.
    EXPECT_EQ(program.main->findChild<QDialog*>("NewRecipeDialog")->windowTitle(), "Neues Rezept");
    // The product dialog keeps its own captions for the names both windows use.
    auto* productDialog = program.main->findChild<QDialog*>("ProductDialog");
    // Both windows hold a "carboLabel"; searching from each window keeps its own translation
    // apart.
    EXPECT_EQ(productDialog->findChild<QPushButton*>("loadPictureButton")->text(), "&Laden...");
    EXPECT_EQ(productDialog->findChild<QLabel*>("carboLabel")->text(), "&Kohlenhydrate:");
    EXPECT_EQ(inPage<QLabel>("carboLabel")->text(), "&Kohlenh.:");
    EXPECT_TRUE(program.boxes.shown().isEmpty());
}

TEST_F(RecipesPageTest, FindSelectsEachHitInTurnAndForgetsHitsThatAreGone)
{
    // Fills the find dialog's name and comment fields, presses Find and opens the dialog through
    // findRecipeAction.
    const auto search = [this](const QString& caption, const QString& memo) {
        test::answerNextDialog<ui::FindDialog>([=](ui::FindDialog& dialog) {
            test::part<QLineEdit>(dialog, "nameEdit")->setText(caption);
            test::part<QLineEdit>(dialog, "commentEdit")->setText(memo);
            QTest::mouseClick(test::part<QPushButton>(dialog, "findButton"), Qt::LeftButton);
        });
        trigger("findRecipeAction");
    };
    auto* findNext = find<QAction>("findNextRecipeAction");
    search("e", "");
    // The first hit is the last match in the tree, and Find Next walks back towards the start.
    EXPECT_EQ(page->currentRecipe()->Caption, "Lentil soup") << "hits come from the end of the tree";
    EXPECT_TRUE(findNext->isEnabled());
    findNext->trigger();
    EXPECT_EQ(page->currentRecipe()->Caption, "Scones");

    // The hits inside a category that goes are dropped with it.
    click("Cakes");
    {
        MessageBox::Script yes({true, true});
        trigger("deleteRecipeCategoryAction");
    }
    // The hits under the deleted Cakes are dropped, so Find Next moves on to Bread.
    findNext->trigger();
    EXPECT_EQ(page->currentRecipe()->Caption, "Bread") << "Cheesecake and Apple tart went with their category";

    search("", "Bake");
    EXPECT_EQ(page->currentRecipe()->Caption, "Bread") << "found by its instructions";
    // A hit in the instructions selects the matched text in the editor.
    EXPECT_EQ(inPage<QPlainTextEdit>("instructionsEdit")->textCursor().selectedText(), "Bake")
        << "shown where it stands";
    // With no hit a box says so, and Find Next is disabled.
    search("pizza", "");
    ASSERT_FALSE(program.boxes.shown().isEmpty());
    EXPECT_EQ(program.boxes.shown().back().text, "Nothing was found.");
    EXPECT_FALSE(findNext->isEnabled());

    search("o", "");
    QApplication::setActiveWindow(program.main.get()); // back from the dialog
    // Ctrl+1 leaves the page, which ends the hits and disables the recipes page's Find.
    QTest::keyClick(program.main.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_FALSE(findNext->isEnabled()) << "the hits end with the page";
    EXPECT_FALSE(find<QAction>("findRecipeAction")->isEnabled()) << "the grocery page's Ctrl+F is its own";
}

TEST(StarterRecipes, AreShownInBothLanguagesWithEveryIngredientAProductOfTheCatalogue)
{
    test::ProgramFixture program;
    // The starter database from the program's directory is copied in place of the kitchen
    // database.
    ASSERT_TRUE(QFile::copy(QStringLiteral(LISTREL_PROGRAM_DIR "/starter.dat"), program.path("database.dat")));
    ASSERT_TRUE(program.start());
    program.showPage(ui::MainPage::Recipes);
    auto* tree = program.find<QTreeWidget>("recipeTree");
    const QStringList expected = {"Breakfast",
                                  "Porridge with apple and cinnamon",
                                  "Main dishes",
                                  "Spaghetti with tomato sauce",
                                  "Chickpea and tomato curry",
                                  "Baking",
                                  "Banana bread"};
    // The same stored names must appear after each language choice, whichever language is shown.
    for (const char* language : {"English", "Deutsch"}) {
        program.chooseLanguage(language);
        QStringList shown;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            shown << (*it)->text(0);
        for (const QString& name : expected)
            EXPECT_TRUE(shown.contains(name)) << language << " " << name.toStdString();
    }
    // The loop ends with Deutsch, so the menu title is the German one.
    EXPECT_EQ(program.find<QMenu>("recipesMenu")->title(), "&Rezepte");

    // Holds every node of the grocery tree; an ingredient counts only if its product pointer is
    // one of them.
    std::set<const PItem*> catalogue;
    walkForest(program.props.Trees.GroceryTree->FirstChild, [&](PItem* node) {
        catalogue.insert(node);
        return true;
    });
    int recipes = 0;
    walkForest(program.props.Trees.RecipeTree->FirstChild, [&](PItem* node) {
        if (const auto* recipe = as<PRecipe>(node)) {
            ++recipes;
            EXPECT_GE(recipe->Servings, 1);
            EXPECT_FALSE(recipe->Instructions.empty()) << recipe->Caption;
            for (const PItem* child = recipe->FirstChild; child; child = child->Next) {
                const auto* ingredient = as<PIngredient>(child);
                EXPECT_TRUE(ingredient && catalogue.count(ingredient->Product)) << recipe->Caption;
            }
        }
        // Returns true only for recipe categories; the ingredients of each recipe are walked
        // through FirstChild and Next above.
        return node->kind() == NodeKind::RecipeCat;
    });
    // The starter data holds exactly four recipes, and every one must have servings of at least 1
    // and some instructions.
    EXPECT_EQ(recipes, 4);
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_bytes.h"
#include "core/tree_builders.h"
#include "modal_dialog.h"
#include "program_fixture.h"

#include "exchange/choose_category_dialog.h"
#include "exchange/import_summary_dialog.h"
#include "exchange/import_text_dialog.h"
#include "exchange/mealmaster_reader.h"
#include "exchange/recipe_exchange.h"
#include "exchange/recipe_exchange_commands.h"
#include "exchange/recipe_tick_dialog.h"
#include "exchange/recipe_ticks.h"
#include "io/database_file.h"
#include "io/files.h"
#include "model/item_tree.h"
#include "model/product_array.h"
#include "platform/file_dialog.h"
#include "platform/node_item.h"
#include "recipes/recipes_page.h"
#include "text/message_ids.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;
using test::answerDialogWhenOpen;
using test::answerNextDialog;
using test::part;
using ui::ChooseCategoryDialog;
using ui::FileDialog;
using ui::RecipeTickDialog;

// Two recipes in two categories, with the text of a mail around them.
const QByteArray TwoRecipes = "From: a friend\r\n\r\n"
                              "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n"
                              "\r\n"
                              "      Title: Pancakes\r\n"
                              " Categories: Breakfast\r\n"
                              "   Servings:  2\r\n"
                              "\r\n"
                              "      2 c  flour\r\n"
                              "      1 l  milk\r\n"
                              "\r\n"
                              "  Whisk and fry.\r\n"
                              "MMMMM\r\n"
                              "\r\n"
                              "---------- Recipe via Meal-Master (tm) v8.05\r\n"
                              "\r\n"
                              "      Title: Lentil soup\r\n"
                              " Categories: Soups\r\n"
                              "      Yield: 4 servings\r\n"
                              "\r\n"
                              "      2 c  lentils\r\n"
                              "\r\n"
                              "  Simmer.\r\n"
                              "-----\r\n";

class RecipeExchangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Builds the starting catalogue: store Market holding category Dairy with Milk and Flour,
        // and recipe category Breakfast holding Porridge (2 servings, 0.5 of Flour). Tests rely on
        // these names and on Porridge being Breakfast's first child.
        Database db = Database::empty();
        dairy = add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Dairy");
        addProduct(dairy, "Milk");
        auto* flour = addProduct(dairy, "Flour");
        auto* breakfast = add<PRecipeCat>(db.RecipeTree.get(), "Breakfast");
        auto* porridge = add<PRecipe>(breakfast, "Porridge");
        porridge->Servings = 2;
        addIngredient(porridge, flour)->Amount = 0.5F;
        // The database is written before the program starts so that start() loads it as its
        // working data.
        saveDatabaseFile(program.path("database.dat"), db);
        ASSERT_TRUE(program.start());
        // The main window must be shown for the visibility checks on dialogs, menus and the
        // summary window to mean anything.
        program.main->show();
        // `dairy` pointed into the local `db`, which the program does not use. It is taken again
        // from the loaded grocery tree, where the first store's first child is Dairy.
        dairy = as<PCategory>(program.props.Trees.GroceryTree->FirstChild->FirstChild);
    }

    // Writes `bytes` under the fixture's folder and returns the full path. The check is EXPECT
    // rather than ASSERT because gtest's fatal assertions only compile in functions returning
    // void. QFile closes and flushes when `file` goes out of scope at the return, so the bytes are
    // on disk before the caller hands the path to the program.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = program.path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Fires a main-window action looked up by its object name, the way a menu click would.
    void trigger(const char* name) { program.main->findChild<QAction*>(QLatin1String(name))->trigger(); }

    // The main window's recipe exchange commands, used to call an import directly without menus or
    // file dialogs.
    ui::RecipeExchangeCommands& exchange() { return program.main->recipeExchange(); }

    // Imports the file through the Import Recipes menu, ticking everything;
    // `answer` answers each question about an unknown product in turn.
    using Answers = std::vector<std::function<void(ChooseCategoryDialog&)>>;

    // Answers the `next` question with its answer, and the ones after it as they come.
    static void answerInTurn(const std::shared_ptr<Answers>& answers, size_t next)
    {
        // End of the chain: once every queued answer has a handler, no further chooser is
        // expected.
        if (next == answers->size())
            return;
        // Each handler queues the one for the following question before running its own answer.
        // The chooser's Add or Don't Add click lets the import go on, and the next question may
        // open inside that click, so its handler must already be waiting. The shared_ptr keeps the
        // answers alive inside these stored lambdas after importAll has returned.
        answerDialogWhenOpen<ChooseCategoryDialog>([answers, next](ChooseCategoryDialog& chooser) {
            answerInTurn(answers, next + 1);
            (*answers)[next](chooser);
        });
    }

    // Answers are moved into one shared vector so that every stored handler in the chain reads the
    // same list. With an empty list, no chooser answer is queued at all.
    void importAll(const QString& path, Answers answers = {})
    {
        // The handler is registered before the action fires because the tick dialog opens inside
        // trigger(). Capturing by reference works because the dialog is answered before importAll
        // returns.
        answerNextDialog<RecipeTickDialog>([&](RecipeTickDialog& dialog) {
            auto* tree = part<QTreeWidget>(dialog, "recipeTickTree");
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
            // The chooser questions only start after OK, so their handlers are queued here, inside
            // the tick dialog's handler, just before the click.
            answerInTurn(std::make_shared<Answers>(std::move(answers)), 0);
            part<QPushButton>(dialog, "okButton")->click();
        });
        // Queues `path` as the answer to the open-file dialog that the import shows. The script's
        // shown() list records each file dialog the program opened.
        FileDialog::Script choose({path});
        trigger("importMealMasterAction");
    }

    // The ingredients of the recipe titled `title`, by the names of their products.
    QStringList productsOf(const std::string& title) const
    {
        // Gathers only the direct children of a matching recipe, in list order, and treats every
        // child as an ingredient.
        QStringList names;
        // Walks from the first recipe category. The callback returns true only for recipe
        // categories, and the result is the walk's return value for the callback.
        walkForest(program.props.Trees.RecipeTree->FirstChild, [&](PItem* node) {
            if (auto* recipe = as<PRecipe>(node); recipe && recipe->Caption == title)
                for (PItem* child = recipe->FirstChild; child; child = child->Next)
                    names << QString::fromStdString(as<PIngredient>(child)->Product->Caption);
            return node->kind() == NodeKind::RecipeCat;
        });
        return names;
    }

    // The summary window, if one exists among the main window's children; nullptr before the first
    // import.
    ui::ImportSummaryDialog* summary() const { return program.main->findChild<ui::ImportSummaryDialog*>(); }

    // The export submenu's item on the recipes page.
    void exportAs(const char* item)
    {
        // Switches to the recipes page first, since the export submenu is shown there, then fires
        // the export action by object name.
        program.main->findChild<QToolButton*>(QStringLiteral("recipesPageButton"))->click();
        trigger(item);
    }

    // Ticks the entry of the tick dialog named `text` (a category ticks all of its recipes).
    static void tick(RecipeTickDialog& dialog, const QString& text)
    {
        // MatchRecursive lets recipe names be found under their categories as well as the
        // top-level category names. ASSERT_EQ demands exactly one match. A failure ends this
        // helper only, not the calling test, though gtest still marks the test failed.
        auto* tree = part<QTreeWidget>(dialog, "recipeTickTree");
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        found[0]->setCheckState(0, Qt::Checked);
    }

    PRecipeCat* recipeCategory(const std::string& name) const
    {
        // Scans only the top level of the recipe tree. It returns the first category with that
        // caption, or nullptr when none exists, which the tests use to show that an import made
        // nothing.
        for (PItem* node = program.props.Trees.RecipeTree->FirstChild; node; node = node->Next)
            if (auto* category = as<PRecipeCat>(node); category && category->Caption == name)
                return category;
        return nullptr;
    }

    // Owns the running program, its settings and the scripted message boxes that tests read
    // through program.boxes.
    test::ProgramFixture program;
    // Set in SetUp to the Dairy category of the loaded grocery tree. Tests add products here and
    // read products that imports placed here.
    PCategory* dairy = nullptr;
};

// Only Breakfast is ticked, so only Pancakes comes in. Its flour and milk match the catalogue's
// Flour and Milk despite the case, so no chooser opens and no message box appears.
TEST_F(RecipeExchangeTest, ImportsTheTickedRecipesOfAMealMasterFileAndSelectsTheLastOne)
{
    // The recipes page is opened first so that the page's current recipe can be compared with the
    // imported one at the end.
    program.main->findChild<QToolButton*>(QStringLiteral("recipesPageButton"))->click();
    const QString path = writeFile("two.mmf", TwoRecipes);
    QStringList shownEntries;
    answerNextDialog<RecipeTickDialog>([&](RecipeTickDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Choose Recipes");
        EXPECT_EQ(part<QPushButton>(dialog, "okButton")->text(), "&Import");
        auto* tree = part<QTreeWidget>(dialog, "recipeTickTree");
        // QTreeWidgetItemIterator walks in pre-order, so each category appears just before its
        // recipes.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            shownEntries << (*it)->text(0);
        // Flour and milk are in the catalogue: nothing is asked.
        tick(dialog, "Breakfast");
        part<QPushButton>(dialog, "okButton")->click();
    });
    FileDialog::Script choose({path});
    trigger("importMealMasterAction");

    ASSERT_EQ(choose.shown().size(), 1);
    EXPECT_EQ(choose.shown()[0].title, "Import MealMaster Recipes");
    EXPECT_EQ(choose.shown()[0].filter, "MealMaster File (*.mmf)");
    // Entries follow the file's order: the first recipe's category and title, then the second's.
    EXPECT_EQ(shownEntries, (QStringList{"Breakfast", "Pancakes", "Soups", "Lentil soup"}));
    PRecipeCat* breakfast = recipeCategory("Breakfast");
    ASSERT_NE(breakfast, nullptr);
    // The import appends to the existing Breakfast category rather than making a second one, so
    // Pancakes follows Porridge.
    auto* pancakes = as<PRecipe>(breakfast->LastChild);
    ASSERT_NE(pancakes, nullptr);
    EXPECT_EQ(pancakes->Caption, "Pancakes");
    EXPECT_EQ(recipeCategory("Soups"), nullptr) << "not ticked";
    EXPECT_EQ(program.main->findChild<ui::RecipesPage*>()->currentRecipe(), pancakes);
    EXPECT_FALSE(program.boxes.shown().size());
}

TEST_F(RecipeExchangeTest, EverythingOrAWholeCategoryIsTickedAtOnceByButtonOrKey)
{
    program.main->findChild<QToolButton*>(QStringLiteral("recipesPageButton"))->click();
    const QString path = writeFile("two.mmf", TwoRecipes);
    answerNextDialog<RecipeTickDialog>([](RecipeTickDialog& dialog) {
        auto* tree = part<QTreeWidget>(dialog, "recipeTickTree");
        // Renders the tick state of every entry, in pre-order, as one x or - each. For example,
        // "--xx" means only Soups and Lentil soup are ticked.
        const auto ticks = [tree] {
            QString shown;
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                shown += (*it)->checkState(0) == Qt::Checked ? QLatin1Char('x') : QLatin1Char('-');
            return shown; // Breakfast, Pancakes, Soups, Lentil soup
        };
        // Keyboard shortcuts reach the tree only when its window is active, so activation is
        // awaited before any key is sent.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(ticks(), "xxxx") << "Ctrl+A";
        QTest::keyClick(tree, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(ticks(), "----") << "Ctrl+Shift+A";
        part<QPushButton>(dialog, "tickAllButton")->click();
        EXPECT_EQ(ticks(), "xxxx");
        part<QPushButton>(dialog, "untickAllButton")->click();
        EXPECT_EQ(ticks(), "----");

        // With a recipe current, the category button ticks that recipe's whole category: Soups and
        // Lentil soup, leaving Breakfast untouched.
        tree->setCurrentItem(tree->findItems("Lentil soup", Qt::MatchExactly | Qt::MatchRecursive).value(0));
        part<QPushButton>(dialog, "tickCategoryButton")->click();
        EXPECT_EQ(ticks(), "--xx") << "the category of the current recipe";
        // The first top-level entry is Breakfast. Ctrl+T on it ticks Breakfast and Pancakes, which
        // with Soups already ticked gives all four.
        tree->setCurrentItem(tree->topLevelItem(0));
        QTest::keyClick(tree, Qt::Key_T, Qt::ControlModifier);
        EXPECT_EQ(ticks(), "xxxx") << "Ctrl+T on a category ticks it whole";
        // Cancel after ticking everything must import nothing. Soups is checked afterwards because
        // Breakfast existed before the import.
        part<QPushButton>(dialog, "cancelButton")->click();
    });
    FileDialog::Script choose({path});
    trigger("importMealMasterAction");
    EXPECT_EQ(recipeCategory("Soups"), nullptr) << "cancelled";
}

TEST_F(RecipeExchangeTest, TheViewsAreBuiltAgainUnderTheWaitCursorAfterAnImport)
{
    program.main->findChild<QToolButton*>(QStringLiteral("recipesPageButton"))->click();
    auto* recipeView = program.main->findChild<ui::RecipesPage*>()->recipeView();
    // One entry per row insertion in the recipe view: the override cursor's shape at that moment,
    // or nullopt when no override cursor was set.
    std::vector<std::optional<Qt::CursorShape>> cursorsWhileBuilt;
    const auto noteCursor = [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        cursorsWhileBuilt.push_back(cursor ? std::optional(cursor->shape()) : std::nullopt);
    };
    // Row insertions happen while the view is rebuilt, so each records the cursor in force during
    // the rebuild. The view is the connection's context, which ends the connection when the view
    // goes.
    QObject::connect(recipeView->model(), &QAbstractItemModel::rowsInserted, recipeView, noteCursor);
    answerNextDialog<RecipeTickDialog>([&](RecipeTickDialog& dialog) {
        tick(dialog, "Breakfast");
        part<QPushButton>(dialog, "okButton")->click();
    });
    FileDialog::Script choose({writeFile("two.mmf", TwoRecipes)});
    trigger("importMealMasterAction");

    ASSERT_NE(recipeCategory("Breakfast"), nullptr);
    // An empty list would make the loop below prove nothing, so at least one insertion must have
    // been seen.
    ASSERT_FALSE(cursorsWhileBuilt.empty());
    for (const auto& shape : cursorsWhileBuilt)
        EXPECT_EQ(shape, Qt::WaitCursor);
    // The wait cursor is popped once the rebuild ends.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor is given back";
}

TEST_F(RecipeExchangeTest, DontAddLeavesOneIngredientOutAndAddNeedsACategory)
{
    const QString path = writeFile("soup.mmf", TwoRecipes);
    answerNextDialog<RecipeTickDialog>([&](RecipeTickDialog& dialog) {
        tick(dialog, "Lentil soup");
        // Lentils is not in the catalogue, so a chooser opens during the OK click. Its handler is
        // queued here, before the click.
        answerNextDialog<ChooseCategoryDialog>([](ChooseCategoryDialog& chooser) {
            EXPECT_EQ(part<QLineEdit>(chooser, "ingredientEdit")->text(), "lentils");
            // Add with no category chosen shows a message box and keeps the chooser open, which is
            // the single box counted after the import.
            part<QPushButton>(chooser, "addButton")->click();
            EXPECT_TRUE(chooser.isVisible()) << "no category chosen";
            auto* tree = part<QTreeWidget>(chooser, "categoryChoiceTree");
            tree->setCurrentItem(tree->findItems("Dairy", Qt::MatchExactly | Qt::MatchRecursive).value(0));
            // The name in the edit box, not the name from the file, becomes the new product's
            // caption.
            part<QLineEdit>(chooser, "ingredientEdit")->setText("red lentils");
            part<QPushButton>(chooser, "addButton")->click();
        });
        part<QPushButton>(dialog, "okButton")->click();
    });
    FileDialog::Script choose({path});
    trigger("importMealMasterAction");

    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text, "Please choose a grocery category first.");
    // The new product is appended at the end of Dairy, and the soup's only ingredient is linked to
    // it.
    auto* lentils = as<PProduct>(dairy->LastChild);
    ASSERT_NE(lentils, nullptr);
    EXPECT_EQ(lentils->Caption, "red lentils");
    const auto* soup = as<PRecipe>(recipeCategory("Soups")->FirstChild);
    EXPECT_EQ(as<PIngredient>(soup->FirstChild)->Product, lentils);
}

TEST_F(RecipeExchangeTest, CancellingTheNewCategoryBoxMakesNothing)
{
    const QString path = writeFile("soup.mmf", TwoRecipes);
    int groceryNodes = 0;
    answerNextDialog<RecipeTickDialog>([&](RecipeTickDialog& dialog) {
        tick(dialog, "Soups");
        answerNextDialog<ChooseCategoryDialog>([&](ChooseCategoryDialog& chooser) {
            // The count is taken while the import is running, at the moment of the question, so it
            // includes whatever the import had built by then.
            groceryNodes = static_cast<int>(countNodes(program.props.Trees.GroceryTree->FirstChild, false));
            // Rejecting the input box for the new category's name must add no node, checked right
            // after the click.
            answerNextDialog<QInputDialog>([](QInputDialog& box) { box.reject(); });
            part<QPushButton>(chooser, "newCategoryButton")->click();
            EXPECT_EQ(countNodes(program.props.Trees.GroceryTree->FirstChild, false), groceryNodes);
            // Don't Add leaves the ingredient out but keeps the recipe.
            part<QPushButton>(chooser, "dontAddButton")->click();
        });
        part<QPushButton>(dialog, "okButton")->click();
    });
    FileDialog::Script choose({path});
    trigger("importMealMasterAction");

    EXPECT_EQ(countNodes(program.props.Trees.GroceryTree->FirstChild, false), groceryNodes);
    const PItem* soup = recipeCategory("Soups")->FirstChild;
    // The imported Lentil soup is the only recipe in the new Soups category, and it has no
    // ingredients.
    EXPECT_EQ(soup->FirstChild, nullptr) << "the lentils were not added";
}

TEST_F(RecipeExchangeTest, ANewCategoryMadeInTheDialogTakesTheProduct)
{
    const QString path = writeFile("soup.mmf", TwoRecipes);
    answerNextDialog<RecipeTickDialog>([&](RecipeTickDialog& dialog) {
        tick(dialog, "Soups");
        answerNextDialog<ChooseCategoryDialog>([&](ChooseCategoryDialog& chooser) {
            answerNextDialog<QInputDialog>([](QInputDialog& box) {
                box.setTextValue("Pulses");
                box.accept();
            });
            // A category made from the chooser becomes its choice. Add with no further selection
            // puts the product there, under the name read from the file.
            part<QPushButton>(chooser, "newCategoryButton")->click();
            part<QPushButton>(chooser, "addButton")->click();
        });
        part<QPushButton>(dialog, "okButton")->click();
    });
    FileDialog::Script choose({path});
    trigger("importMealMasterAction");

    // The new category is appended to the top level of the grocery tree, after the store Market,
    // so it is the last child.
    auto* pulses = as<PCategory>(program.props.Trees.GroceryTree->LastChild);
    ASSERT_NE(pulses, nullptr);
    EXPECT_EQ(pulses->Caption, "Pulses");
    EXPECT_EQ(as<PProduct>(pulses->FirstChild)->Caption, "lentils");
}

// Cancel in the progress window stops the merge before the next recipe; the
// recipe being merged is finished.
TEST_F(RecipeExchangeTest, CancellingTheProgressWindowStopsBeforeTheNextRecipe)
{
    // `soup` is where the second recipe's separator starts. Joining the part from there with the
    // part before it makes Lentil soup come first, followed by the mail text and Pancakes.
    const int soup = TwoRecipes.indexOf("---------- Recipe");
    const QString path = writeFile("soup_first.mmf", TwoRecipes.mid(soup) + TwoRecipes.left(soup));
    answerNextDialog<RecipeTickDialog>([&](RecipeTickDialog& dialog) {
        tick(dialog, "Soups");
        tick(dialog, "Breakfast");
        // The chooser for lentils opens while the first recipe is being merged. The progress
        // window is cancelled from inside that question.
        answerNextDialog<ChooseCategoryDialog>([this](ChooseCategoryDialog& chooser) {
            auto* progress = program.main->findChild<QProgressDialog*>(QStringLiteral("importProgress"));
            ASSERT_NE(progress, nullptr);
            // Two ticked recipes and three ingredients in them (lentils, flour, milk) give a
            // maximum of 5.
            EXPECT_EQ(progress->maximum(), 5) << "two recipes and their three ingredients ticked";
            progress->cancel();
            // After the cancel, the question is still answered. The soup is then completed without
            // its lentils.
            part<QPushButton>(chooser, "dontAddButton")->click();
        });
        part<QPushButton>(dialog, "okButton")->click();
    });
    FileDialog::Script choose({path});
    trigger("importMealMasterAction");

    ASSERT_NE(recipeCategory("Soups"), nullptr);
    EXPECT_EQ(as<PRecipe>(recipeCategory("Soups")->FirstChild)->Caption, "Lentil soup");
    // Breakfast holding one child means only Porridge is there: Pancakes was never merged.
    EXPECT_EQ(recipeCategory("Breakfast")->FirstChild, recipeCategory("Breakfast")->LastChild) << "no pancakes";
    // The progress window is gone once the merge stops.
    EXPECT_EQ(program.main->findChild<QProgressDialog*>(QStringLiteral("importProgress")), nullptr);
}

TEST_F(RecipeExchangeTest, TextWithoutARecipeIsRefusedAndChangesNothing)
{
    // Text with no recipe header in it is refused before any tick dialog opens, so none is
    // answered here.
    const QString path = writeFile("letter.mmf", "Dear friend,\r\nno recipe today.\r\n");
    const int64_t recipes = countNodes(program.props.Trees.RecipeTree->FirstChild, false);
    FileDialog::Script choose({path});
    trigger("importMealMasterAction");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].icon, ui::MessageBox::Icon::Warning);
    EXPECT_TRUE(program.boxes.shown()[0].text.startsWith("No MealMaster recipe was found."));
    // The recipe tree has as many nodes as before the attempt.
    EXPECT_EQ(countNodes(program.props.Trees.RecipeTree->FirstChild, false), recipes);
}

TEST_F(RecipeExchangeTest, PastedTextIsImportedFromMemory)
{
    QGuiApplication::clipboard()->setText(QString::fromLatin1(TwoRecipes));
    // With PromptImport off, no chooser answer is queued for the unknown lentils.
    program.props.settings.PromptImport = false;
    // The paste dialog opens empty. The Paste button fills it from the clipboard set above, and
    // Import hands the text to the same tick dialog used for files.
    answerNextDialog<ui::ImportTextDialog>([](ui::ImportTextDialog& paste) {
        EXPECT_TRUE(part<QPlainTextEdit>(paste, "recipeTextEdit")->toPlainText().isEmpty());
        part<QPushButton>(paste, "pasteButton")->click();
        EXPECT_TRUE(part<QPlainTextEdit>(paste, "recipeTextEdit")->toPlainText().contains("Lentil soup"));
        answerNextDialog<RecipeTickDialog>([](RecipeTickDialog& dialog) {
            tick(dialog, "Soups");
            part<QPushButton>(dialog, "okButton")->click();
        });
        part<QPushButton>(paste, "importButton")->click();
    });
    trigger("pasteMealMasterAction");

    ASSERT_NE(recipeCategory("Soups"), nullptr);
    // Pasted text is read from memory, so no temporary file is left in the program's folder.
    EXPECT_FALSE(QFile::exists(program.path("temp.mmf")));
    // With no question asked, the unknown product ends up in a grocery category captioned
    // Untitled, appended last at the top level.
    auto* untitled = as<PCategory>(program.props.Trees.GroceryTree->LastChild);
    EXPECT_EQ(untitled->Caption, "Untitled");
}

// Written by this program and read back: the same recipes, linked to the same products without asking.
TEST_F(RecipeExchangeTest, ARecipeFileNamedOnTheCommandLineImportsIntoTheDatabaseThatWroteIt)
{
    // The database's own recipes are written to an exchange file with tickRecipesNamed and
    // saveRecipeExchange. clearMarks then removes the ticks, so the import starts from an unticked
    // tree.
    PItem* recipes = program.props.Trees.RecipeTree.get();
    tickRecipesNamed(recipes, {});
    const QString path = program.path("export.rdat");
    saveRecipeExchange(path, recipes);
    clearMarks(recipes->FirstChild);

    answerNextDialog<RecipeTickDialog>([](RecipeTickDialog& dialog) {
        tick(dialog, "Breakfast");
        part<QPushButton>(dialog, "okButton")->click();
    });
    // Passing the path as the command-line document and opening it takes the same route as
    // starting the program with the file named on the command line.
    program.main->setCommandLineDocument(path);
    program.main->openCommandLineDocument();

    EXPECT_TRUE(program.boxes.shown().isEmpty());
    PRecipeCat* breakfast = recipeCategory("Breakfast");
    // Breakfast must now hold two recipes: the original Porridge first and its imported copy last.
    ASSERT_NE(breakfast->FirstChild, breakfast->LastChild);
    const auto* original = as<PIngredient>(breakfast->FirstChild->FirstChild);
    const auto* copy = as<PIngredient>(breakfast->LastChild->FirstChild);
    // The copy's ingredient points at the very product object of the original, and both amounts
    // match (0.5). No question was asked.
    EXPECT_EQ(copy->Product, original->Product);
    EXPECT_EQ(copy->Amount, original->Amount);
    EXPECT_EQ(program.main->findChild<ui::RecipesPage*>()->currentRecipe(), breakfast->LastChild);
}

// A damaged file is told as damaged, never as written by another version.
TEST_F(RecipeExchangeTest, AShortDamagedOrMissingRecipeFileIsReportedAsWhatItIs)
{
    const Texts texts = program.props.texts();
    const QString damaged = texts.text(msg::FaultDamaged);
    // Each case pairs a file with the reason the error box must name: a file too short, one
    // carrying another version number, one with a damaged body, 300 random bytes from seed 29, and
    // a path with no file. Only the second case reports a version, 2003.
    const std::pair<QString, QString> cases[] = {
        {writeFile("short.rdat", "\xD2\x07"), damaged},
        {writeFile("next.rdat", QByteArray("\xD3\x07\x00\x00\x00\x00\x00\x00", 8)),
         texts.text(msg::FaultWrongVersion).arg(2003)},
        {writeFile("damaged.rdat", QByteArray("\xD2\x07\x00\x00\x05\x00\x00\x00", 8)), damaged},
        {writeFile("noise.rdat", QByteArray::fromStdString(test::randomBytes(300, 29))), damaged},
        {program.path("missing.rdat"), texts.text(msg::FaultMissing)},
    };
    const int before = countNodes(program.props.Trees.RecipeTree->FirstChild, false);
    for (const auto& [path, reason] : cases) {
        // A fresh message box script per case, so each case's boxes are counted from zero.
        ui::MessageBox::Script boxes;
        exchange().importRecipeFile(path);
        ASSERT_EQ(boxes.shown().size(), 1) << path.toStdString();
        EXPECT_EQ(boxes.shown()[0].icon, ui::MessageBox::Icon::Error);
        EXPECT_EQ(boxes.shown()[0].title, "Tolma Listrel");
        // The full text is the cannot-open message, the path, a blank line, then the reason, e.g.
        // "…missing.rdat" followed by the missing-file text.
        EXPECT_EQ(boxes.shown()[0].text, texts.text(msg::FileCannotOpen) + path + "\n\n" + reason);
    }
    // No case, not even the damaged or noisy ones, added a node.
    EXPECT_EQ(countNodes(program.props.Trees.RecipeTree->FirstChild, false), before) << "nothing was imported";
}

TEST_F(RecipeExchangeTest, ExportsTheTickedRecipesAndClearsTheTicks)
{
    const QString path = program.path("breakfast.mmf");
    answerNextDialog<RecipeTickDialog>([](RecipeTickDialog& dialog) {
        // The same tick dialog serves export, with its OK button relabelled.
        EXPECT_EQ(part<QPushButton>(dialog, "okButton")->text(), "&Export...");
        tick(dialog, "Porridge");
        part<QPushButton>(dialog, "okButton")->click();
    });
    FileDialog::Script save({path});
    exportAs("exportMmfAction");

    ASSERT_EQ(save.shown().size(), 1);
    EXPECT_EQ(save.shown()[0].title, "Export Recipes");
    EXPECT_EQ(save.shown()[0].filter, "MealMaster (*.mmf)");
    // The written file is read back through the MealMaster reader. The first recipe of its first
    // category must be the ticked Porridge.
    const auto read = loadMealMaster(path, "Imported");
    EXPECT_EQ(as<PRecipe>(read.recipes->FirstChild->FirstChild)->Caption, "Porridge");
    // Ticks set in the dialog are cleared after the export so that they do not carry over into the
    // next use of the tree.
    EXPECT_FALSE(anyTicked(program.props.Trees.RecipeTree.get()));
}

TEST_F(RecipeExchangeTest, CancellingTheTickDialogExportsNothingAndAsksForNoFile)
{
    answerNextDialog<RecipeTickDialog>([](RecipeTickDialog& dialog) {
        tick(dialog, "Porridge");
        part<QPushButton>(dialog, "cancelButton")->click();
    });
    // The save dialog is scripted with an answer, so the test can prove it was never shown.
    FileDialog::Script save({program.path("none.rdat")});
    exportAs("exportRdatAction");
    EXPECT_TRUE(save.shown().isEmpty());
    EXPECT_FALSE(QFile::exists(program.path("none.rdat")));
    // Ticks are cleared on cancel too, not only after a finished export.
    EXPECT_FALSE(anyTicked(program.props.Trees.RecipeTree.get()));
}

// One recipe of three ingredients the catalogue does not hold by their names.
const QByteArray Stew = "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n"
                        "      Title: Stew\r\n"
                        " Categories: Soups\r\n"
                        "   Servings:  4\r\n"
                        "\r\n"
                        "      2    Onions\r\n"
                        "      1 c  Flour, sifted\r\n"
                        "      1 lb beef\r\n"
                        "      2 tb lard\r\n"
                        "MMMMM\r\n";

TEST_F(RecipeExchangeTest, TheWindowSuggestsASimilarProductAndTakesAnotherOrANewOne)
{
    // Onion is added so that the file's "Onions" has a similar catalogue name to suggest.
    addProduct(dairy, "Onion");
    importAll(writeFile("stew.mmf", Stew),
              {[](ChooseCategoryDialog& chooser) {
                   EXPECT_EQ(part<QLineEdit>(chooser, "ingredientEdit")->text(), "Onions");
                   EXPECT_TRUE(part<QRadioButton>(chooser, "useProductRadio")->isChecked());
                   EXPECT_EQ(part<QComboBox>(chooser, "productCombo")->currentText(), "Onion");
                   part<QPushButton>(chooser, "addButton")->click();
               },
               [](ChooseCategoryDialog& chooser) {
                   // The suggestion for "Flour, sifted" uses only the part before the comma, which
                   // matches Flour.
                   EXPECT_EQ(part<QComboBox>(chooser, "productCombo")->currentText(), "Flour")
                       << "the name before the comma";
                   part<QPushButton>(chooser, "addButton")->click();
               },
               [](ChooseCategoryDialog& chooser) {
                   EXPECT_EQ(part<QLineEdit>(chooser, "ingredientEdit")->text(), "beef");
                   EXPECT_TRUE(part<QRadioButton>(chooser, "newProductRadio")->isChecked()) << "nothing similar";
                   // Typing into the product box switches the choice to using an existing product.
                   part<QComboBox>(chooser, "productCombo")->setEditText("no such product");
                   EXPECT_TRUE(part<QRadioButton>(chooser, "useProductRadio")->isChecked());
                   // A typed name that no product has is refused with a message box, and the
                   // chooser stays open.
                   part<QPushButton>(chooser, "addButton")->click();
                   EXPECT_TRUE(chooser.isVisible()) << "no product of that name";
                   // "milk" is accepted for the product Milk, as the final list shows, so the
                   // lookup ignores case here.
                   part<QComboBox>(chooser, "productCombo")->setEditText("milk");
                   part<QPushButton>(chooser, "addButton")->click();
               },
               [](ChooseCategoryDialog& chooser) {
                   // For lard, choosing the Dairy category leaves the new-product choice on, so
                   // Add makes a product.
                   auto* tree = part<QTreeWidget>(chooser, "categoryChoiceTree");
                   tree->setCurrentItem(tree->findItems("Dairy", Qt::MatchExactly | Qt::MatchRecursive).value(0));
                   EXPECT_TRUE(part<QRadioButton>(chooser, "newProductRadio")->isChecked());
                   part<QPushButton>(chooser, "addButton")->click();
               }});

    // Each ingredient is linked to the product chosen for it: three existing products and one new.
    EXPECT_EQ(productsOf("Stew"), (QStringList{"Onion", "Flour", "Milk", "lard"}));
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "Please choose a product of the catalogue, or choose to make a new product.");
    auto* lard = as<PProduct>(dairy->LastChild);
    EXPECT_EQ(lard->Caption, "lard");
    // The new product gets amount 1, not the recipe's 2 tb.
    EXPECT_EQ(lard->Amount, 1);
    EXPECT_EQ(lard->UnitName, "tbsp") << "the unit's name in the program, not its code \"tb\"";
}

// "Do not show this dialog again" holds for the rest of this import: the
// preference stays on, and the next import asks again.
TEST_F(RecipeExchangeTest, DoNotShowAgainSendsTheRestOfThisImportToTheCategoryChosenLast)
{
    const QString path = writeFile("stew.mmf", Stew);
    // One answer serves the whole import. It chooses Dairy and ticks "don't ask again", so the
    // remaining unknown ingredients need no chooser.
    const auto intoDairy = [](ChooseCategoryDialog& chooser) {
        auto* tree = part<QTreeWidget>(chooser, "categoryChoiceTree");
        tree->setCurrentItem(tree->findItems("Dairy", Qt::MatchExactly | Qt::MatchRecursive).value(0));
        part<QCheckBox>(chooser, "dontAskAgainCheck")->setChecked(true);
        part<QPushButton>(chooser, "addButton")->click();
    };
    importAll(path, {intoDairy});
    QStringList dairyProducts;
    for (PItem* product = dairy->FirstChild; product; product = product->Next)
        dairyProducts << QString::fromStdString(as<PProduct>(product)->Caption);
    // Milk and Flour come from SetUp. The four unknown ingredients follow in file order under
    // their full names, including "Flour, sifted", because no question was asked for them.
    EXPECT_EQ(dairyProducts, (QStringList{"Milk", "Flour", "Onions", "Flour, sifted", "beef", "lard"}));
    // The tick in the chooser leaves the PromptImport setting as it was.
    EXPECT_TRUE(program.props.settings.PromptImport);

    bool askedAgain = false;
    // After the first import Onions, Flour, sifted and lard are products, so veal is the only
    // unknown name. A chooser for it proves the next import asks again.
    importAll(writeFile("other.mmf", QByteArray(Stew).replace("beef", "veal")), {[&](ChooseCategoryDialog& chooser) {
                  askedAgain = true;
                  EXPECT_EQ(part<QLineEdit>(chooser, "ingredientEdit")->text(), "veal");
                  part<QPushButton>(chooser, "dontAddButton")->click();
              }});
    EXPECT_TRUE(askedAgain);
}

// Code page 437 cannot be told from Windows-1252 by its bytes: the user
// chooses it in the tick window, the file is read again, and the choice is kept.
TEST_F(RecipeExchangeTest, AnEncodingChosenInTheTickWindowReadsTheFileAgainAndIsKept)
{
    program.props.settings.PromptImport = false;
    // The recipe title is replaced by bytes that read differently under the two encodings. The
    // expected strings below show both readings.
    const QString path = writeFile("dos.mmf", QByteArray(TwoRecipes).replace("Pancakes", "Cr\x82pes br\x96l\x82"));
    QStringList shown;
    answerNextDialog<RecipeTickDialog>([&](RecipeTickDialog& dialog) {
        auto* combo = part<QComboBox>(dialog, "encodingCombo");
        // The encoding box is visible in the tick dialog. It starts on the encoding found from the
        // file's bytes.
        EXPECT_TRUE(combo->isVisibleTo(&dialog));
        EXPECT_EQ(combo->currentText(), "Found from the file (Windows (Western European))");
        auto* tree = part<QTreeWidget>(dialog, "recipeTickTree");
        EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QString::fromUtf8("Cr\u201Apes br\u2013l\u201A"));
        // Changing the encoding reads the file again, and the tree's entries are rebuilt with the
        // new reading.
        combo->setCurrentIndex(combo->findText("DOS (code page 437)"));
        EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QString::fromUtf8("Cr\u00E9pes br\u00FBl\u00E9"));
        tick(dialog, "Breakfast");
        part<QPushButton>(dialog, "okButton")->click();
    });
    FileDialog::Script choose({path});
    trigger("importMealMasterAction");

    // The import uses the reading chosen in the dialog, not the one first shown.
    EXPECT_EQ(as<PRecipe>(recipeCategory("Breakfast")->LastChild)->Caption, "Cr\xE9pes br\xFBl\xE9");
    EXPECT_EQ(program.props.settings.ImportEncoding, "cp437");
    // The choice is written to the settings file during the import itself, not only on exit.
    EXPECT_EQ(openSettingsFile()->value("importencoding").toString(), "cp437") << "kept at once";

    // The next file opens in the encoding kept.
    answerNextDialog<RecipeTickDialog>([](RecipeTickDialog& dialog) {
        // The dialog of the second import starts on the kept encoding. The handler makes no OK
        // click.
        EXPECT_EQ(part<QComboBox>(dialog, "encodingCombo")->currentText(), "DOS (code page 437)");
    });
    FileDialog::Script again({path});
    trigger("importMealMasterAction");
}

TEST_F(RecipeExchangeTest, TheSummaryCountsWhatWasReadAndSavesTheListOfSkippedRecipes)
{
    program.props.settings.PromptImport = false;
    const QString path = writeFile("damaged.mmf",
                                   TwoRecipes
                                       + "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n"
                                         "\r\n"
                                         "  The title line went missing.\r\n"
                                         "      1 c  water\r\n"
                                         "MMMMM\r\n");
    // With PromptImport off and every recipe ticked, lentils is the only product made; the
    // untitled recipe's water never reaches the catalogue.
    importAll(path);

    ASSERT_NE(summary(), nullptr);
    EXPECT_TRUE(summary()->isVisible());
    EXPECT_EQ(part<QLabel>(*summary(), "summaryLabel")->text(),
              "Recipes read: 2\r\nDamaged recipes left out: 1\r\nProducts added to the catalogue: 1");
    const QString listed = part<QPlainTextEdit>(*summary(), "skippedList")->toPlainText();
    // A skipped recipe is listed by its header's line number, then its first text line and the
    // reason.
    EXPECT_TRUE(listed.contains("Line 25: The title line went missing. (it has no title)")) << listed.toStdString();

    const QString saved = program.path("skipped.txt");
    FileDialog::Script save({saved});
    // The list is saved through a file dialog to a text file with a heading line. Its CRLF line
    // ends are checked byte for byte.
    part<QPushButton>(*summary(), "saveListButton")->click();
    ASSERT_EQ(save.shown().size(), 1);
    EXPECT_EQ(save.shown()[0].filter, "Text files (*.txt)");
    EXPECT_EQ(readWholeFile(saved),
              "Recipes left out of the import\r\n"
              "Line 25: The title line went missing. (it has no title)\r\n");

    // Without a list the window fits the summary, and grows again for the next list.
    const int withList = summary()->height();
    importAll(writeFile("whole.mmf", TwoRecipes));
    EXPECT_FALSE(part<QPlainTextEdit>(*summary(), "skippedList")->isVisible());
    // A clean import hides the list, and the window shrinks below half its height with the list.
    EXPECT_LT(summary()->height(), withList / 2);
    importAll(path);
    // Showing a list again grows the window back to at least its size hint.
    EXPECT_GE(summary()->height(), summary()->sizeHint().height());
}

TEST_F(RecipeExchangeTest, TheImportMenuBelongsToTheRecipesPage)
{
    QMenu* menu = program.main->findChild<QMenu*>(QStringLiteral("importRecipesMenu"));
    ASSERT_NE(menu, nullptr);
    // The import menu stays hidden until the recipes page is shown, and is visible once it is.
    EXPECT_FALSE(menu->menuAction()->isVisible());
    program.main->findChild<QToolButton*>(QStringLiteral("recipesPageButton"))->click();
    EXPECT_TRUE(menu->menuAction()->isVisible());
    EXPECT_EQ(menu->title(), "Import &Recipes");
}

} // namespace
} // namespace listrel

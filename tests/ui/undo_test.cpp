// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_dialog.h"
#include "recipes_fixture.h"

#include "calendar/copy_week_dialog.h"
#include "calendar/event_dialog.h"
#include "commands.h"
#include "exchange/recipe_exchange.h"
#include "exchange/recipe_tick_dialog.h"
#include "grocery/category_tree_panel.h"
#include "grocery/grocery_page.h"
#include "grocery/list_document.h"
#include "grocery/product_dialog.h"
#include "platform/file_dialog.h"
#include "platform/undo_history.h"
#include "recipes/ingredient_panel.h"
#include "recipes/servings_dialog.h"
#include "text/date_time.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <sstream>

namespace listrel::test {
namespace {

using ui::FileDialog;
using ui::MainPage;
using ui::MessageBox;

class UndoTest;

struct UndoCase {
    const char* name;
    std::function<void(UndoTest&)> command;
};

// The program on the kitchen database, Milk on the grocery list, driven
// through its windows; what it saves is read with listrel-tool's dump.
class UndoTest : public RecipesPageTest {
protected:
    // The kitchen (recipes_fixture.h) with an event for the calendar.
    void writeDatabase(const QString& path) override
    {
        writeKitchen(path);
        Database db = loadDatabaseFile(path);
        // Bread's flour is needed in the product's own unit: it goes on the list without a question.
        as<PProduct>(db.GroceryTree->FirstChild->LastChild->FirstChild)->UnitName = "kg";
        auto* dinner = add<PEvent>(db.EventTree.get(), "Bread");
        dinner->When = 47000.5;
        dinner->Meal = "Dinner";
        saveDatabaseFile(path, db);
    }

    void SetUp() override
    {
        RecipesPageTest::SetUp();
        program.props.settings.KeepOnList = true;
        milk()->OnList = true;
        milk()->Amount = 2;
        history = program.main->findChild<ui::UndoHistory*>();
        ASSERT_NE(history, nullptr);
        autosave = find<QTimer>("autosaveTimer");
    }

    PProduct* product(std::string_view caption)
    {
        PProduct* found = nullptr;
        walkForest(program.props.Trees.GroceryTree->FirstChild, [&](PItem* node) {
            if (auto* product = as<PProduct>(node); product && product->Caption == caption)
                found = product;
        });
        return found;
    }
    PProduct* milk() { return product("Milk"); }

    // Saves as the countdown after a change does, and dumps the database and the kept list.
    std::string saved()
    {
        autosave->setInterval(0);
        autosave->start();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !autosave->isActive(); }));
        return dump(program.props.databaseFile()) + dump(program.props.keptListFile());
    }

    static std::string dump(const QString& path)
    {
        if (!QFileInfo::exists(path))
            return "(none)\n";
        std::ostringstream out;
        tool::CommandArguments arguments;
        arguments.files = {path.toStdString()};
        tool::dumpCommand(arguments, out);
        return out.str();
    }

    void show(MainPage page)
    {
        program.showPage(page);
        QApplication::setActiveWindow(program.main.get());
    }

    QTreeWidget* view(const char* name) { return find<QTreeWidget>(name); }

    static QTreeWidgetItem* item(const QTreeWidget* view, const QString& text)
    {
        const QList<QTreeWidgetItem*> found = view->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_FALSE(found.isEmpty()) << text.toStdString();
        return found.value(0);
    }

    // A click on the element's name, as the user selects it.
    static void clickOn(QTreeWidget* view, const QString& text) { clickOn(view, item(view, text)); }

    static void clickOn(QTreeWidget* view, QTreeWidgetItem* shown)
    {
        ASSERT_NE(shown, nullptr);
        view->scrollToItem(shown);
        view->setFocus();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, namePoint(view, shown));
    }

    // Within the name, clear of the amount column where a click steps the amount.
    static QPoint namePoint(const QTreeWidget* view, QTreeWidgetItem* shown)
    {
        const QRect rect = view->visualItemRect(shown);
        return {rect.left() + 10, rect.center().y()};
    }

    // The amount column's right edge, where a click steps the amount.
    static void clickAmount(QTreeWidget* view, const QString& text)
    {
        const QHeaderView* header = view->header();
        const QPoint edge(header->sectionViewportPosition(1) + header->sectionSize(1),
                          view->visualItemRect(item(view, text)).center().y());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, edge);
    }

    void category(const QString& caption)
    {
        show(MainPage::Grocery);
        clickOn(view("categoryTree"), caption);
    }

    void recipe(const QString& caption)
    {
        show(MainPage::Recipes);
        clickOn(tree, caption);
    }

    // Every ingredient links a product of the grocery tree as it is now.
    void expectIngredientsLinked()
    {
        std::unordered_set<const PItem*> products;
        walkForest(program.props.Trees.GroceryTree->FirstChild, [&](const PItem* node) { products.insert(node); });
        walkForest(recipeRoot()->FirstChild, [&](const PItem* node) {
            if (const auto* ingredient = as<PIngredient>(node)) {
                EXPECT_TRUE(products.count(ingredient->Product)) << ingredient->UnitName;
            }
        });
    }

    // Shows the page of the recipe editor that holds `field`.
    void showTabOf(QWidget* field)
    {
        auto* tabs = find<QTabWidget>("editorTabs");
        for (QWidget* widget = field; widget; widget = widget->parentWidget())
            if (const int index = tabs->indexOf(widget); index >= 0)
                tabs->setCurrentIndex(index);
    }

    // Whether the recipe tree shows an element of that name.
    bool shows(const QString& caption) const
    {
        return !tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
    }

    void undo() { trigger("undoAction"); }
    void redo() { trigger("redoAction"); }
    QString undoText() { return find<QAction>("undoAction")->text(); }

    QString writeFile(const QString& name, const std::string& bytes)
    {
        QFile file(program.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    // Every kind of command the user can take back, each through the windows.
    static std::vector<UndoCase> commands();

    ui::UndoHistory* history = nullptr;
    QTimer* autosave = nullptr;
};

std::vector<UndoCase> UndoTest::commands()
{
    return {
        {"New Store",
         [](UndoTest& t) {
             t.category("Dairy");
             t.trigger("newStoreAction");
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
        {"Delete Store",
         [](UndoTest& t) {
             t.category("Market");
             MessageBox::Script yes({true});
             t.trigger("deleteCategoryAction");
         }},
        {"Delete Category",
         [](UndoTest& t) {
             t.category("Dairy");
             MessageBox::Script yes({true});
             t.trigger("deleteCategoryAction");
         }},
        {"Rename",
         [](UndoTest& t) {
             t.category("Dairy");
             t.trigger("renameCategoryAction");
             t.typeName("Milk products");
         }},
        {"Move",
         [](UndoTest& t) {
             t.category("Bakery");
             t.trigger("moveCategoryUpAction");
         }},
        {"Move",
         [](UndoTest& t) {
             t.category("Dairy");
             MessageBox::Script yes({true});
             t.program.main->findChild<ui::GroceryPage*>()->tree().drop(t.view("categoryTree"),
                                                                        t.item(t.view("categoryTree"), "Bakery"));
         }},
        {"Delete Product",
         [](UndoTest& t) {
             t.category("Dairy");
             UndoTest::clickOn(t.view("basketList"), "Milk");
             t.trigger("deleteProductAction");
         }},
        {"Put on List",
         [](UndoTest& t) {
             t.category("Bakery");
             QTreeWidget* catalogue = t.view("catalogueList");
             UndoTest::clickOn(catalogue, "Flour");
             QTest::mouseDClick(catalogue->viewport(), Qt::LeftButton, {},
                                UndoTest::namePoint(catalogue, UndoTest::item(catalogue, "Flour")));
         }},
        {"Remove from List",
         [](UndoTest& t) {
             t.category("Dairy");
             UndoTest::clickOn(t.view("basketList"), "Milk");
             t.trigger("removeFromListAction");
         }},
        {"Change Amount",
         [](UndoTest& t) {
             t.category("Dairy");
             UndoTest::clickAmount(t.view("basketList"), "Milk");
         }},
        {"Product Properties",
         [](UndoTest& t) {
             t.category("Dairy");
             UndoTest::clickOn(t.view("catalogueList"), "Butter");
             answerNextDialog<ui::ProductDialog>([](QDialog& dialog) {
                 part<QLineEdit>(dialog, "nameEdit")->setText("Salted butter");
                 part<QComboBox>(dialog, "unitCombo")->setEditText("g");
                 QTest::mouseClick(part<QPushButton>(dialog, "okButton"), Qt::LeftButton);
             });
             t.trigger("productPropertiesAction");
         }},
        {"New List",
         [](UndoTest& t) {
             t.category("Dairy");
             MessageBox::Script no({false});
             t.trigger("newListAction");
         }},
        {"Open List",
         [](UndoTest& t) {
             Database list = Database::empty();
             addProduct(add<PCategory>(add<PStore>(list.GroceryTree.get(), "Farm"), "Eggs"), "Duck eggs", true);
             FileDialog::Script choose({t.writeFile("farm.glx", writeListDocument(list.GroceryTree.get()))});
             t.category("Dairy");
             t.trigger("openListAction");
         }},
        {"Import Grocery List",
         [](UndoTest& t) {
             FileDialog::Script choose({t.writeFile("list.txt", "#Import2002#\r\n#cat#Cheese\r\nGouda\t2\tkg\r\n")});
             MessageBox::Script no({false});
             t.category("Dairy");
             t.trigger("importListAction");
         }},
        {"Delete Recipe",
         [](UndoTest& t) {
             t.recipe("Bread");
             MessageBox::Script yes({true});
             t.trigger("deleteRecipeAction");
         }},
        {"Delete Recipe Category",
         [](UndoTest& t) {
             t.recipe("Baking");
             MessageBox::Script yes({true});
             t.trigger("deleteRecipeCategoryAction");
         }},
        {"Rename",
         [](UndoTest& t) {
             t.recipe("Scones");
             t.trigger("renameRecipeAction");
             t.typeName("Tea scones");
         }},
        {"Move",
         [](UndoTest& t) {
             t.recipe("Scones");
             t.trigger("moveUpInRecipeTreeAction");
         }},
        {"Move",
         [](UndoTest& t) {
             t.recipe("Scones");
             MessageBox::Script yes({true});
             t.page->tree().drop(t.tree, t.item(t.tree, "Soups"));
         }},
        {"Edit Recipe",
         [](UndoTest& t) {
             t.recipe("Bread");
             auto* instructions = t.inPage<QPlainTextEdit>("instructionsEdit");
             t.showTabOf(instructions);
             instructions->setFocus();
             QTest::keyClicks(instructions, "Cool.");
         }},
        {"Edit Recipe",
         [](UndoTest& t) {
             t.recipe("Bread");
             auto* energy = t.inPage<QLineEdit>("energyEdit");
             t.showTabOf(energy);
             energy->setFocus();
             energy->selectAll();
             QTest::keyClicks(energy, "310");
         }},
        {"Remove Ingredient",
         [](UndoTest& t) {
             t.recipe("Bread");
             QTreeView* ingredients = t.page->ingredientView();
             ingredients->setFocus();
             QTest::mouseClick(ingredients->viewport(), Qt::LeftButton, {},
                               ingredients->visualRect(ingredients->model()->index(0, 0)).center());
             t.trigger("removeIngredientAction");
         }},
        {"Add to Grocery List",
         [](UndoTest& t) {
             t.program.props.settings.PromptRecipeToList = false;
             t.recipe("Bread");
             answerNextDialog<ui::ServingsDialog>([](QDialog& dialog) {
                 part<QLineEdit>(dialog, "servingsEdit")->setText("8");
                 QTest::mouseClick(part<QPushButton>(dialog, "okButton"), Qt::LeftButton);
             });
             t.trigger("addRecipeToListAction");
         }},
        {"Import Recipes",
         [](UndoTest& t) {
             // A recipe exchange file of a muffin recipe with milk, a product the catalogue has.
             Database file = Database::empty();
             PProduct* milk =
                 addProduct(add<PCategory>(add<PStore>(file.GroceryTree.get(), "Market"), "Dairy"), "Milk");
             auto* cakes = add<PRecipeCat>(file.RecipeTree.get(), "Cakes");
             auto* muffins = add<PRecipe>(cakes, "Muffins");
             addIngredient(muffins, milk)->Amount = 1;
             walkForest(file.RecipeTree->FirstChild, [](PItem* node) { node->Marked = true; });
             const QString path = t.writeFile("muffins.rdat", writeRecipeExchange(file.RecipeTree.get()));
             t.show(MainPage::Recipes);
             answerNextDialog<ui::RecipeTickDialog>([](QDialog& dialog) {
                 auto* ticks = part<QTreeWidget>(dialog, "recipeTickTree");
                 for (int i = 0; i < ticks->topLevelItemCount(); ++i)
                     ticks->topLevelItem(i)->setCheckState(0, Qt::Checked);
                 QTest::mouseClick(part<QPushButton>(dialog, "okButton"), Qt::LeftButton);
             });
             FileDialog::Script choose({path});
             t.trigger("importRecipeFileAction");
         }},
        {"Delete Event",
         [](UndoTest& t) {
             t.show(MainPage::Calendar);
             UndoTest::clickOn(t.view("eventList"), t.view("eventList")->topLevelItem(0));
             MessageBox::Script yes({true});
             t.trigger("deleteEventAction");
         }},
        {"Edit Event",
         [](UndoTest& t) {
             t.show(MainPage::Calendar);
             UndoTest::clickOn(t.view("eventList"), t.view("eventList")->topLevelItem(0));
             answerNextDialog<ui::EventDialog>([](QDialog& dialog) {
                 part<QLineEdit>(dialog, "eventEdit")->setText("Bread and soup");
                 QTest::mouseClick(part<QPushButton>(dialog, "okButton"), Qt::LeftButton);
             });
             t.trigger("editEventAction");
         }},
        {"Copy Week",
         [](UndoTest& t) {
             t.show(MainPage::Calendar);
             QTest::mouseClick(t.find<QToolButton>("weekViewButton"), Qt::LeftButton);
             t.find<QDateEdit>("shownDayEdit")->setDate(toQDateTime(47000.5).date());
             answerNextDialog<ui::CopyWeekDialog>(
                 [](QDialog& dialog) { QTest::mouseClick(part<QPushButton>(dialog, "okButton"), Qt::LeftButton); });
             t.trigger("copyWeekAction");
         }},
    };
}

// Undo gives back exactly what was saved before the command, redo what was
// saved after it, each as the autosave writes it; the pages show the data
// restored, and every ingredient links its product again.
TEST_F(UndoTest, EveryCommandIsUndoneAndRedoneAsOneStep)
{
    const std::string before = saved();
    EXPECT_FALSE(find<QAction>("undoAction")->isEnabled());
    for (const UndoCase& command : commands()) {
        SCOPED_TRACE(command.name);
        command.command(*this);
        const std::string after = saved();
        ASSERT_NE(after, before) << "the command changed nothing";
        EXPECT_EQ(undoText(), QStringLiteral("&Undo ") + QLatin1String(command.name));

        undo();
        EXPECT_TRUE(autosave->isActive()) << "an undo is saved like any change";
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(find<QAction>("redoAction")->text(), QStringLiteral("&Redo ") + QLatin1String(command.name));
        expectIngredientsLinked();
        show(MainPage::Recipes);
        expectLinksLive();

        redo();
        EXPECT_EQ(saved(), after);
        expectIngredientsLinked();
        undo();
        EXPECT_EQ(saved(), before);
    }
}

// The recipes' ingredients link the very products the catalogue shows after
// a store with the products they use was deleted and brought back.
TEST_F(UndoTest, AnUndoneDeletionGivesTheRecipesTheirProductsBack)
{
    category("Market");
    {
        MessageBox::Script yes({true});
        trigger("deleteCategoryAction");
    }
    ASSERT_EQ(milk(), nullptr) << "Milk, which no recipe uses, went";
    recipe("Bread");
    undo();
    ASSERT_NE(milk(), nullptr);
    EXPECT_TRUE(milk()->OnList);
    EXPECT_EQ(milk()->Amount, 2);
    ASSERT_NE(page->currentRecipe(), nullptr) << "the open recipe is shown again";
    EXPECT_EQ(page->currentRecipe()->Caption, "Bread");
    const auto* flour = as<PIngredient>(page->currentRecipe()->FirstChild);
    EXPECT_EQ(flour->Product, product("Flour"));
    EXPECT_EQ(page->ingredientView()->model()->rowCount(), 2);
    expectIngredientsLinked();
    expectLinksLive();
}

TEST_F(UndoTest, KeysTypedIntoOneFieldAreOneStepAndATextBoxKeepsItsOwnUndo)
{
    recipe("Scones");
    {
        MessageBox::Script yes({true});
        trigger("deleteRecipeAction");
    }
    recipe("Bread");
    auto* instructions = inPage<QPlainTextEdit>("instructionsEdit");
    instructions->setFocus();
    QTest::keyClicks(instructions, "Cool.");
    EXPECT_EQ(history->stack().count(), 2) << "five keys, one step";

    // Ctrl+Z in the box takes its own typing back, not the deleted recipe.
    QTest::keyClick(instructions, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(instructions->toPlainText(), "Mix.\nBake.");
    EXPECT_EQ(bread()->Instructions, "Mix.\r\nBake.");
    EXPECT_FALSE(shows("Scones")) << "still deleted";

    // Ctrl+Z elsewhere is the program's undo: one step back, the recipe deleted before it next.
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(shows("Scones"));
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(shows("Scones"));
}

TEST_F(UndoTest, WhatChangesNothingIsNoStep)
{
    category("Dairy");
    clickOn(view("catalogueList"), "Butter");
    answerNextDialog<ui::ProductDialog>([](QDialog& dialog) { dialog.reject(); });
    trigger("productPropertiesAction");
    recipe("Bread");
    {
        MessageBox::Script no({false});
        trigger("deleteRecipeAction");
    }
    EXPECT_EQ(history->stack().count(), 0);
    EXPECT_FALSE(find<QAction>("undoAction")->isEnabled());
    EXPECT_EQ(undoText(), "&Undo");
}

// An undo while a name is edited in place or ingredients are entered lets
// go of what they held.
TEST_F(UndoTest, UndoWhileAnEditorIsOpenLeavesNothingBehind)
{
    recipe("Scones");
    {
        MessageBox::Script yes({true});
        trigger("deleteRecipeAction");
    }
    recipe("Bread");
    trigger("renameRecipeAction");
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    undo();
    EXPECT_TRUE(shows("Scones"));
    expectLinksLive();

    redo();
    recipe("Bread");
    trigger("addIngredientsAction");
    ASSERT_TRUE(page->entering());
    undo();
    EXPECT_FALSE(page->entering());
    EXPECT_TRUE(shows("Scones"));
    expectLinksLive();
}

TEST_F(UndoTest, TheHundredAndFirstStepDropsTheFirst)
{
    category("Dairy");
    for (int step = 0; step < 101; ++step)
        clickAmount(view("basketList"), "Milk");
    EXPECT_EQ(milk()->Amount, 103);
    EXPECT_EQ(history->stack().count(), 100);
    for (int step = 0; step < 100; ++step)
        undo();
    EXPECT_FALSE(find<QAction>("undoAction")->isEnabled());
    EXPECT_EQ(milk()->Amount, 3) << "the first step is kept, no more undoable";
}

TEST_F(UndoTest, TheOldestStepsGoBeyondTheByteBudgetAndATooLargeStepEmptiesTheHistory)
{
    const size_t snapshot = DataSnapshot::of(program.props.Trees).size();
    history->setBudget({.steps = 100, .bytes = snapshot * 5 / 2});
    category("Dairy");
    for (int step = 0; step < 3; ++step)
        clickAmount(view("basketList"), "Milk");
    EXPECT_EQ(history->stack().count(), 2) << "two snapshots fit";
    EXPECT_LE(history->heldBytes(), snapshot * 5 / 2);
    undo();
    undo();
    EXPECT_EQ(milk()->Amount, 3);

    history->setBudget({.steps = 100, .bytes = snapshot / 2});
    {
        MessageBox::Script told;
        clickAmount(view("basketList"), "Milk");
        clickAmount(view("basketList"), "Milk");
        ASSERT_EQ(told.shown().size(), 1) << "told once";
        EXPECT_TRUE(told.shown()[0].text.startsWith("The data of this command is too large"));
    }
    EXPECT_EQ(history->stack().count(), 0);
    EXPECT_FALSE(find<QAction>("undoAction")->isEnabled());
    EXPECT_EQ(milk()->Amount, 5);
}

TEST_F(UndoTest, TheMenuNamesTheStepInGerman)
{
    program.chooseLanguage("Deutsch");
    category("Dairy");
    clickAmount(view("basketList"), "Milk");
    EXPECT_EQ(undoText(), "&Rückgängig: Menge ändern");
    undo();
    EXPECT_EQ(find<QAction>("redoAction")->text(), "&Wiederholen: Menge ändern");
}

} // namespace
} // namespace listrel::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"
#include "node_links.h"
#include "program_fixture.h"

#include "app/options_dialog.h"
#include "grocery/category_tree_panel.h"
#include "grocery/grocery_page.h"
#include "io/database_file.h"
#include "model/item_tree.h"
#include "platform/icons.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <unordered_set>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;
using ui::MessageBox;

// Market (Dairy: Milk 2 1/2, Butter, Cream; Bakery: Bread), Farm; a recipe uses Butter.
void writeGroceries(const QString& path)
{
    // Every test starts from this same tree, saved to the file the program reads on start. Market
    // holds Dairy (Milk, Butter, Cream) and Bakery (Bread), and Farm is empty.
    Database db = Database::empty();
    auto* market = add<PStore>(db.GroceryTree.get(), "Market");
    auto* dairy = add<PCategory>(market, "Dairy");
    auto* milk = addProduct(dairy, "Milk");
    // Milk's amount is 2 and 1/2, which the views show as "2.50". With a price of 1.25, listing it
    // gives 2.5 × 1.25 = 3.125, shown as "Total: 3.13". Energy is 2.5 × 100 = 250 kcal.
    milk->Amount = 2;
    milk->AmountNum = 1;
    milk->AmountDen = 2;
    milk->Price = 1.25f;
    milk->Energy = 100;
    auto* butter = addProduct(dairy, "Butter");
    butter->Amount = 1;
    addProduct(dairy, "Cream")->Amount = 1;
    addProduct(add<PCategory>(market, "Bakery"), "Bread");
    add<PStore>(db.GroceryTree.get(), "Farm");
    // This ingredient makes Butter a product in use, which the delete tests expect to survive.
    addIngredient(add<PRecipe>(add<PRecipeCat>(db.RecipeTree.get(), "Baking"), "Cake"), butter);
    saveDatabaseFile(path, db);
}

// Each test gets a fresh program folder with the database above and a shown, active main window.
// Mouse points computed from item rectangles therefore land on visible rows.
class GroceryPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        writeGroceries(program.path("database.dat"));
        // The assert stops the test here when the program does not start, before the lookups below
        // touch the main window.
        ASSERT_TRUE(program.start());
        // A normal window state and a fixed size give the views the same geometry on every run, so
        // row centres and column edges are where the clicks expect them.
        program.main->setWindowState(Qt::WindowNoState);
        program.main->resize(1000, 700);
        program.main->show();
        // Key clicks and the focus-dependent command states only work on the active window, so the
        // fixture waits until the window system reports it active.
        QApplication::setActiveWindow(program.main.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(program.main.get()));
        // These widgets are found by object name, so a renamed widget yields null here.
        page = program.main->findChild<ui::GroceryPage*>();
        tree = find<QTreeWidget>("categoryTree");
        catalogue = find<QTreeWidget>("catalogueList");
        basket = find<QTreeWidget>("basketList");
    }

    template <class T>
    T* find(const char* name)
    {
        // findChild searches all descendants of the main window, not only its direct children.
        return program.main->findChild<T*>(QLatin1String(name));
    }

    // Returns the column-0 captions of the direct children of parent, or of the top-level items
    // when parent is null. Deeper levels are not included.
    QStringList texts(const QTreeWidget* view, QTreeWidgetItem* parent = nullptr)
    {
        QStringList result;
        const int count = parent ? parent->childCount() : view->topLevelItemCount();
        for (int i = 0; i < count; ++i)
            result << (parent ? parent->child(i) : view->topLevelItem(i))->text(0);
        return result;
    }

    QTreeWidgetItem* row(const QTreeWidget* view, const QString& text)
    {
        // MatchRecursive searches every level. When several rows share a caption, the first in the
        // view's order is returned. Null means no row has exactly this text.
        const QList<QTreeWidgetItem*> found = view->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    // This is the first top-level node of the grocery data, which is Market as long as a test has
    // not deleted or moved it.
    PItem* market() { return program.props.Trees.GroceryTree->FirstChild; }

    // Fires the named action directly, as a menu choice would, without going through keys or
    // mouse.
    void trigger(const char* command) { find<QAction>(command)->trigger(); }

    // Selects a node of the tree with a click, as a user would.
    void click(const QString& caption)
    {
        QTreeWidgetItem* item = row(tree, caption);
        ASSERT_NE(item, nullptr) << caption.toStdString();
        // Scrolling first keeps the item's rectangle inside the viewport, so the click lands on
        // the row and not outside it.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    // Every element of the tree shows a node that is in the grocery tree,
    // and the view's index finds each element by its node.
    void expectLinksLive()
    {
        // The shared helper checks the tree and returns the set of live nodes. Each top-level row
        // of the catalogue and the basket must then map to one of those nodes.
        const auto live = test::expectLinksLive(tree, page->tree().links(), program.props.Trees.GroceryTree.get());
        for (QTreeWidget* view : {catalogue, basket})
            for (int i = 0; i < view->topLevelItemCount(); ++i)
                EXPECT_TRUE(live.count(ui::nodeOf(view->topLevelItem(i))));
    }

    // Puts a name into the open in-place editor and confirms it.
    void typeName(const QString& name)
    {
        // The in-place editor holds the focus right after a new or rename command opens it. The
        // assert fails when no editor opened.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // selectAll makes the insert replace the proposed caption instead of adding to it.
        editor->selectAll();
        editor->insert(name); // as pasted: the key helpers know only ASCII
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits on the next turn of the event loop
    }

    // Returns the point on the item's row at the right edge of column 1, the amount column. The
    // section's left edge in viewport coordinates plus its width gives that edge. The tests click
    // there to step amounts.
    QPoint amountEdge(const QTreeWidget* view, QTreeWidgetItem* item)
    {
        const QHeaderView* header = view->header();
        const int right = header->sectionViewportPosition(1) + header->sectionSize(1);
        return {right, view->visualItemRect(item).center().y()};
    }

    test::ProgramFixture program;
    ui::GroceryPage* page = nullptr;
    QTreeWidget* tree = nullptr;
    QTreeWidget* catalogue = nullptr;
    QTreeWidget* basket = nullptr;
};

TEST_F(GroceryPageTest, NewStoreFromTheMenuGoesUnderTheSelectedCategoryAndIsRenamedInPlace)
{
    // The program starts with Dairy current. The new store goes under Dairy as its last child,
    // which the next two lines read back from the data.
    ASSERT_EQ(tree->currentItem()->text(0), "Dairy");
    trigger("newStoreAction");
    const PItem* dairy = market()->FirstChild;
    const auto* store = as<PStore>(dairy->LastChild);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Caption, "Untitled");

    // Lower-case "untitled" is refused as well: the message appears and both the data and the row
    // keep "Untitled".
    typeName("untitled");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown().front().text, "Please enter a name. \"Untitled\" cannot be used as a name.");
    EXPECT_EQ(store->Caption, "Untitled");
    EXPECT_EQ(tree->currentItem()->text(0), "Untitled");

    // A refused name closes the editor, so each further try starts the rename command again.
    trigger("renameCategoryAction");
    // Only Ł, ź, 寿 and 司 are listed, in input order; ó and € pass. Because one character is
    // refused, none of the name is stored.
    typeName(QStringLiteral("Łódź 寿司 €"));
    ASSERT_EQ(program.boxes.shown().size(), 2);
    EXPECT_EQ(program.boxes.shown()[1].text,
              QStringLiteral("These characters cannot be kept in the program's files: Ł ź 寿 司"));
    EXPECT_EQ(store->Caption, "Untitled") << "nothing stored";

    trigger("renameCategoryAction");
    // 60 characters are typed, and the data and the row both get the first 50.
    typeName(QString(60, QLatin1Char('x')));
    EXPECT_EQ(store->Caption, std::string(50, 'x'));
    EXPECT_EQ(tree->currentItem()->text(0), QString(50, QLatin1Char('x')));
    expectLinksLive();
}

TEST_F(GroceryPageTest, DelAsksForFilledNodesOnly)
{
    // Farm has no children, so Delete removes it without a question and only Market is left at the
    // top.
    click("Farm");
    QTest::keyClick(tree, Qt::Key_Delete);
    EXPECT_TRUE(program.boxes.shown().isEmpty()) << "an empty store goes without a question";
    EXPECT_EQ(texts(tree), QStringList{"Market"});
    expectLinksLive();

    click("Market");
    // The fixture's default answer keeps Market, so its two categories are still there after the
    // question.
    QTest::keyClick(tree, Qt::Key_Delete); // the script answers No
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown().front().text, "Delete this store with all its categories and products?");
    EXPECT_EQ(texts(tree, row(tree, "Market")), (QStringList{"Dairy", "Bakery"}));
}

TEST_F(GroceryPageTest, DeletingKeepsUsedProductsAndTheirContainers)
{
    click("Market");
    {
        // The script answers Yes to the question. The second box that follows only informs. The
        // script exists only inside this block.
        MessageBox::Script yes({true});
        trigger("deleteCategoryAction");
        ASSERT_EQ(yes.shown().size(), 2);
        EXPECT_EQ(yes.shown()[1].text,
                  "Some products were not deleted because recipes use them.\n"
                  "Remove them from those recipes first; the stores and categories "
                  "that hold them were kept too.");
    }
    const PItem* kept = market();
    ASSERT_NE(kept, nullptr);
    // Milk, Cream and Bread are gone. Butter stays because the recipe uses it, and so do Dairy and
    // Market, which hold it. Bakery had nothing in use and is removed. Farm was not selected and
    // stays.
    EXPECT_EQ(as<PProduct>(kept->FirstChild->FirstChild)->Caption, "Butter");
    EXPECT_EQ(kept->FirstChild->FirstChild->Next, nullptr);
    EXPECT_EQ(kept->FirstChild->Next, nullptr) << "Bakery is gone";
    EXPECT_EQ(texts(tree), (QStringList{"Market", "Farm"}));
    EXPECT_EQ(texts(tree, row(tree, "Market")), QStringList{"Dairy"});
    expectLinksLive();
}

TEST_F(GroceryPageTest, ShiftArrowsMoveAmongSiblingsAndEndAlphabeticalOrderOnlyWhenAllowed)
{
    click("Dairy");
    // Dairy is already the first child, so Shift+Up changes nothing.
    QTest::keyClick(tree, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(texts(tree, row(tree, "Market")), (QStringList{"Dairy", "Bakery"})) << "the first child stays";
    // Shift+Down swaps Dairy with Bakery in the view and in the data alike, and Dairy stays the
    // current item.
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(texts(tree, row(tree, "Market")), (QStringList{"Bakery", "Dairy"}));
    EXPECT_EQ(as<PCategory>(market()->FirstChild)->Caption, "Bakery");
    EXPECT_EQ(tree->currentItem()->text(0), "Dairy");
    expectLinksLive();

    // The setting is changed directly. A move under alphabetical order must first ask whether to
    // end that order, and the default No leaves both the setting and the data unchanged.
    program.props.settings.AlphabeticalGrocery = true;
    QTest::keyClick(tree, Qt::Key_Up, Qt::ShiftModifier); // answered No
    EXPECT_TRUE(program.props.settings.AlphabeticalGrocery);
    EXPECT_EQ(as<PCategory>(market()->FirstChild)->Caption, "Bakery");
    {
        // With Yes, alphabetical order is switched off and the move then happens, putting Dairy
        // first again.
        MessageBox::Script yes({true});
        QTest::keyClick(tree, Qt::Key_Up, Qt::ShiftModifier);
    }
    EXPECT_FALSE(program.props.settings.AlphabeticalGrocery);
    EXPECT_EQ(as<PCategory>(market()->FirstChild)->Caption, "Dairy");
    EXPECT_EQ(texts(tree, row(tree, "Market")), (QStringList{"Dairy", "Bakery"}));
}

TEST_F(GroceryPageTest, SortingSwitchedOffInThePreferencesShowsTheDataOrderAgain)
{
    const auto choosePreferences = [this](const char* order) {
        // trigger blocks while the modal dialog runs. The zero-delay timer queues the clicks so
        // they run inside the dialog's own event loop: choose the radio button, then OK, which
        // closes the dialog and lets trigger return.
        QTimer::singleShot(0, program.main.get(), [this, order] {
            ui::OptionsDialog& options = program.main->options();
            QTest::mouseClick(options.findChild<QRadioButton*>(QLatin1String(order)), Qt::LeftButton);
            QTest::mouseClick(options.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        });
        trigger("preferencesAction");
        // The main window is made active again so later key clicks and focus go to it.
        QApplication::setActiveWindow(program.main.get()); // back from the dialog
    };
    choosePreferences("groceryAlphabeticalRadio");
    // Sorted view: Bakery comes before Dairy although the data still has Dairy first.
    EXPECT_EQ(texts(tree, row(tree, "Market")), (QStringList{"Bakery", "Dairy"}));

    choosePreferences("groceryUserOrderRadio");
    EXPECT_FALSE(program.props.settings.AlphabeticalGrocery);
    // With user order chosen again, the view shows the data order, Dairy then Bakery.
    EXPECT_EQ(texts(tree, row(tree, "Market")), (QStringList{"Dairy", "Bakery"}));
    click("Bakery");
    QTest::keyClick(tree, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(texts(tree, row(tree, "Market")), (QStringList{"Bakery", "Dairy"}));
    EXPECT_EQ(as<PCategory>(market()->FirstChild)->Caption, "Bakery") << "the view and the data move alike";
    expectLinksLive();
}

TEST_F(GroceryPageTest, DropsMoveContainersAndProductsButNeverIntoThemselves)
{
    ui::CategoryTreePanel& panel = page->tree();
    click("Dairy");
    // Dropping Dairy on Market, its own parent, does nothing and asks nothing.
    panel.drop(tree, row(tree, "Market"));
    EXPECT_TRUE(program.boxes.shown().isEmpty()) << "dropped on its own parent";
    {
        // The drop on Bakery asks once, and Yes moves Dairy inside it. Bakery is now Market's
        // first child, so Dairy is that child's last child.
        MessageBox::Script yes({true});
        panel.drop(tree, row(tree, "Bakery"));
        EXPECT_EQ(yes.shown().size(), 1);
    }
    EXPECT_EQ(texts(tree, row(tree, "Bakery")), QStringList{"Dairy"});
    ASSERT_NE(as<PCategory>(market()->FirstChild->LastChild), nullptr);
    EXPECT_EQ(as<PCategory>(market()->FirstChild->LastChild)->Caption, "Dairy");
    expectLinksLive();

    click("Bakery");
    // Bakery is dropped on Dairy, which lies inside Bakery. The drop is refused and Bakery stays
    // under Market.
    panel.drop(tree, row(tree, "Dairy"));
    EXPECT_EQ(row(tree, "Bakery")->parent(), row(tree, "Market")) << "not into its own subtree";

    click("Dairy");
    catalogue->selectAll();
    // All three products are dropped on Dairy, the category they are already in, so the catalogue
    // still has three rows.
    panel.drop(catalogue, row(tree, "Dairy"));
    EXPECT_EQ(catalogue->topLevelItemCount(), 3) << "products dropped on their own category stay";
    catalogue->clearSelection();
    row(catalogue, "Cream")->setSelected(true);
    // Only Cream goes to Farm. The catalogue then shows Dairy's remaining products in name order,
    // and Farm, the last top-level node, holds Cream as its first child.
    panel.drop(catalogue, row(tree, "Farm"));
    EXPECT_EQ(texts(catalogue), (QStringList{"Butter", "Milk"}));
    EXPECT_EQ(as<PProduct>(program.props.Trees.GroceryTree->LastChild->FirstChild)->Caption, "Cream");
    expectLinksLive();
}

TEST_F(GroceryPageTest, CommandsFollowTheFocusAndTheSelection)
{
    const auto enabled = [this](const char* command) { return find<QAction>(command)->isEnabled(); };
    click("Dairy");
    EXPECT_TRUE(enabled("renameCategoryAction"));
    // The same selection enables different commands depending on which view has the focus. Product
    // commands stay off while the tree has it.
    EXPECT_FALSE(enabled("productPropertiesAction")) << "the tree has the focus";
    EXPECT_TRUE(enabled("groceryDeleteAction"));

    catalogue->setFocus();
    catalogue->clearSelection();
    EXPECT_FALSE(enabled("renameCategoryAction"));
    EXPECT_FALSE(enabled("deleteProductAction")) << "nothing selected";
    EXPECT_FALSE(enabled("groceryDeleteAction"));
    // The point 30 pixels left of the row centre falls on the name column, away from the amount
    // edge where a click would step the amount.
    QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {},
                      catalogue->visualItemRect(row(catalogue, "Butter")).center() - QPoint(30, 0));
    EXPECT_TRUE(enabled("deleteProductAction"));
    EXPECT_TRUE(enabled("productPropertiesAction"));

    // A right click on empty space leaves no current category and keeps the views.
    const QPoint emptySpace(5, tree->viewport()->height() - 5);
    // The context-menu event is sent straight to the viewport at a point below the last row. The
    // popup it opens is closed again before the checks.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, emptySpace, tree->viewport()->mapToGlobal(emptySpace));
    QApplication::sendEvent(tree->viewport(), &rightClick);
    find<QMenu>("categoryPopup")->close();
    // With no current category, New Product is off while New Store, which needs no parent
    // category, stays on. The catalogue keeps Dairy's products.
    EXPECT_EQ(page->currentCategory(), nullptr);
    EXPECT_FALSE(enabled("newProductAction"));
    EXPECT_TRUE(enabled("newStoreAction"));
    EXPECT_EQ(texts(catalogue), (QStringList{"Butter", "Cream", "Milk"}));
}

TEST_F(GroceryPageTest, AmountStepsAtTheColumnEdgeAndMovesKeepTheFraction)
{
    QTreeWidgetItem* milk = row(catalogue, "Milk");
    EXPECT_EQ(milk->text(1), "2.50");
    // A left click at the amount edge adds 1 and keeps the fraction, so 2 1/2 becomes 3 1/2
    // ("3.50"). A right click takes 1 away again.
    QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {}, amountEdge(catalogue, milk));
    EXPECT_EQ(row(catalogue, "Milk")->text(1), "3.50");
    QTest::mouseClick(catalogue->viewport(), Qt::RightButton, {}, amountEdge(catalogue, row(catalogue, "Milk")));
    EXPECT_EQ(row(catalogue, "Milk")->text(1), "2.50");
    // Cream's amount is 1, and a right click does not take it below 1.
    QTest::mouseClick(catalogue->viewport(), Qt::RightButton, {}, amountEdge(catalogue, row(catalogue, "Cream")));
    EXPECT_EQ(row(catalogue, "Cream")->text(1), "1.00") << "an amount of 1 stays";

    // A double-click on the name moves the product onto the list.
    const QPoint name = catalogue->visualItemRect(row(catalogue, "Milk")).center() - QPoint(30, 0);
    // A single click comes before the double-click on the same point, as a real user's clicks
    // would.
    QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseDClick(catalogue->viewport(), Qt::LeftButton, {}, name);
    EXPECT_EQ(texts(basket), QStringList{"Milk"});
    EXPECT_EQ(row(basket, "Milk")->text(1), "2.50");
    // The status bar's labels are taken by position: index 1 is the total and index 2 the energy.
    EXPECT_EQ(program.main->statusBar()->findChildren<QLabel*>()[1]->text(), "Total: 3.13") << "2 1/2 x 1.25";
    EXPECT_EQ(program.main->statusBar()->findChildren<QLabel*>()[2]->text(), "Energy: 250 kcal");

    // Remove from List puts it back into the catalogue, not shown as listed.
    basket->setFocus();
    // The basket has the focus and Milk is its current row, so the command acts on that row.
    basket->setCurrentItem(row(basket, "Milk"));
    find<QAction>("removeFromListAction")->trigger();
    EXPECT_TRUE(texts(basket).isEmpty());
    ASSERT_NE(row(catalogue, "Milk"), nullptr);
    EXPECT_TRUE(row(catalogue, "Milk")->isSelected());
    // Milk's icon is compared with the plain product icon at 16 pixels, so it no longer shows as
    // listed.
    EXPECT_EQ(row(catalogue, "Milk")->icon(0).pixmap(16).toImage(), ui::programIcon("product").pixmap(16).toImage());
    // The total label is empty once nothing is on the list.
    EXPECT_TRUE(program.main->statusBar()->findChildren<QLabel*>()[1]->text().isEmpty());
}

TEST_F(GroceryPageTest, SteppingAnAmountOnTheListUpdatesTheTotals)
{
    const QPoint name = catalogue->visualItemRect(row(catalogue, "Milk")).center() - QPoint(30, 0);
    QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseDClick(catalogue->viewport(), Qt::LeftButton, {}, name);
    const auto total = [this] { return program.main->statusBar()->findChildren<QLabel*>()[1]->text(); };
    const auto energy = [this] { return program.main->statusBar()->findChildren<QLabel*>()[2]->text(); };
    ASSERT_EQ(total(), "Total: 3.13") << "2 1/2 x 1.25";
    ASSERT_EQ(energy(), "Energy: 250 kcal");

    // Stepping on the list recomputes both totals: 3.5 × 1.25 = 4.375 is shown as 4.38, and 3.5 ×
    // 100 = 350 kcal. The right click brings back 3.13 and 250.
    QTest::mouseClick(basket->viewport(), Qt::LeftButton, {}, amountEdge(basket, row(basket, "Milk")));
    EXPECT_EQ(row(basket, "Milk")->text(1), "3.50");
    EXPECT_EQ(total(), "Total: 4.38") << "3 1/2 x 1.25";
    EXPECT_EQ(energy(), "Energy: 350 kcal");
    QTest::mouseClick(basket->viewport(), Qt::RightButton, {}, amountEdge(basket, row(basket, "Milk")));
    EXPECT_EQ(total(), "Total: 3.13");
    EXPECT_EQ(energy(), "Energy: 250 kcal");
}

TEST_F(GroceryPageTest, WholeListShowsListedProductsOfEveryCategory)
{
    // Market's second child is Bakery, and its first child is Bread. The flag is set in the data
    // directly, so the views are rebuilt by hand.
    as<PProduct>(market()->FirstChild->Next->FirstChild)->OnList = true; // Bread
    page->rebuildProductViews();
    // With Dairy current, Bread belongs to another category: it is not in the catalogue because it
    // is listed, and not in the basket because the basket shows only this category.
    EXPECT_TRUE(texts(basket).isEmpty()) << "another category's product is in neither view";
    // The command toggles between the listed products of all categories and those of the current
    // category. The second use brings the basket back to Dairy's Cream alone.
    trigger("wholeListAction");
    EXPECT_EQ(texts(basket), QStringList{"Bread"});
    click("Bakery");
    EXPECT_TRUE(texts(catalogue).isEmpty()) << "Bread is listed";
    EXPECT_EQ(texts(basket), QStringList{"Bread"});
    click("Dairy");
    const QPoint cream = catalogue->visualItemRect(row(catalogue, "Cream")).center() - QPoint(30, 0);
    QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {}, cream);
    QTest::mouseDClick(catalogue->viewport(), Qt::LeftButton, {}, cream);
    EXPECT_EQ(texts(basket), (QStringList{"Bread", "Cream"})) << "in name order";
    trigger("wholeListAction");
    EXPECT_EQ(texts(basket), QStringList{"Cream"});
}

TEST_F(GroceryPageTest, DeletingProductsKeepsThoseRecipesUse)
{
    catalogue->setFocus();
    catalogue->selectAll();
    // All rows stay selected and only the current item moves to Milk, so Delete acts on the whole
    // selection.
    catalogue->setCurrentItem(row(catalogue, "Milk"), 0, QItemSelectionModel::NoUpdate);
    // Milk and Cream go. Butter is refused with one information box, and the last remaining row is
    // left current and selected.
    QTest::keyClick(catalogue, Qt::Key_Delete);
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown().front().title, "Information");
    EXPECT_EQ(program.boxes.shown().front().text,
              "The product \"Butter\" cannot be deleted because a recipe uses it. Remove it from the recipe first.");
    EXPECT_EQ(texts(catalogue), QStringList{"Butter"});
    EXPECT_TRUE(catalogue->currentItem()->isSelected()) << "the new last item is selected";
    EXPECT_EQ(as<PProduct>(market()->FirstChild->FirstChild)->Caption, "Butter");
    EXPECT_EQ(market()->FirstChild->FirstChild->Next, nullptr);
    expectLinksLive();
}

} // namespace
} // namespace listrel

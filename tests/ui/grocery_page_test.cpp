#include "core/tree_builders.h"
#include "program_fixture.h"

#include "io/database_file.h"
#include "grocery/grocery_page.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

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
    Database db = Database::empty();
    auto* market = add<PStore>(db.GroceryTree.get(), "Market");
    auto* dairy = add<PCategory>(market, "Dairy");
    auto* milk = addProduct(dairy, "Milk");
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
    addIngredient(add<PRecipe>(add<PRecipeCat>(db.RecipeTree.get(), "Baking"), "Cake"), butter);
    saveDatabaseFile(path, db);
}

class GroceryPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        writeGroceries(program.path("database.dat"));
        ASSERT_TRUE(program.start());
        program.main->setWindowState(Qt::WindowNoState);
        program.main->resize(1000, 700);
        program.main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program.main.get()));
        page = program.main->findChild<ui::GroceryPage*>();
        tree = find<QTreeWidget>("lstKategorien");
        catalogue = find<QTreeWidget>("lstBuch");
        basket = find<QTreeWidget>("lstKorb");
    }

    template <class T>
    T* find(const char* name)
    {
        return program.main->findChild<T*>(QLatin1String(name));
    }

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
        const QList<QTreeWidgetItem*> found = view->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    PItem* market() { return program.props.Trees.GroceryTree->FirstChild; }

    // Types a name into the open in-place editor and confirms it.
    void typeName(const QString& name)
    {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits on the next turn of the event loop
    }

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

TEST_F(GroceryPageTest, NewStoreUnderTheSelectedCategoryIsRenamedInPlace)
{
    ASSERT_EQ(tree->currentItem()->text(0), "Dairy");
    page->newStore();
    const PItem* dairy = market()->FirstChild;
    const auto* store = as<PStore>(dairy->LastChild);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Caption, "Untitled");

    typeName("untitled");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown().front().text, "Please enter a name. \"Untitled\" cannot be used as a name.");
    EXPECT_EQ(store->Caption, "Untitled");
    EXPECT_EQ(tree->currentItem()->text(0), "Untitled");

    page->renameCategory();
    typeName(QString(60, QLatin1Char('x')));
    EXPECT_EQ(store->Caption, std::string(50, 'x'));
    EXPECT_EQ(tree->currentItem()->text(0), QString(50, QLatin1Char('x')));
}

TEST_F(GroceryPageTest, DeleteAsksForFilledNodesAndKeepsUsedProducts)
{
    tree->setCurrentItem(row(tree, "Farm"));
    page->deleteCategory();
    EXPECT_TRUE(program.boxes.shown().isEmpty()) << "an empty store goes without a question";
    EXPECT_EQ(texts(tree), QStringList{"Market"});

    tree->setCurrentItem(row(tree, "Market"));
    page->deleteCategory(); // the script answers No
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown().front().text, "Delete this store with all its categories and products?");
    EXPECT_EQ(texts(tree, row(tree, "Market")), (QStringList{"Dairy", "Bakery"}));
}

TEST(GroceryPageDelete, UsedProductsAndTheirContainersStay)
{
    test::ProgramFixture program;
    writeGroceries(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    auto* tree = program.main->findChild<QTreeWidget*>("lstKategorien");
    auto* page = program.main->findChild<ui::GroceryPage*>();
    tree->setCurrentItem(tree->topLevelItem(0));
    {
        MessageBox::Script yes({true});
        page->deleteCategory();
        ASSERT_EQ(yes.shown().size(), 2);
        EXPECT_TRUE(yes.shown()[1].text.startsWith("Some products were not deleted"));
    }
    const PItem* market = program.props.Trees.GroceryTree->FirstChild;
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(as<PProduct>(market->FirstChild->FirstChild)->Caption, "Butter");
    EXPECT_EQ(market->FirstChild->FirstChild->Next, nullptr);
    EXPECT_EQ(market->FirstChild->Next, nullptr) << "Bakery is gone";
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "Dairy");
}

TEST_F(GroceryPageTest, MovesStayAmongSiblingsAndEndAlphabeticalOrderOnlyWhenAllowed)
{
    tree->setCurrentItem(row(tree, "Dairy"));
    page->moveUp();
    EXPECT_EQ(texts(tree, row(tree, "Market")), (QStringList{"Dairy", "Bakery"})) << "the first child stays";
    page->moveDown();
    EXPECT_EQ(texts(tree, row(tree, "Market")), (QStringList{"Bakery", "Dairy"}));
    EXPECT_EQ(as<PCategory>(market()->FirstChild)->Caption, "Bakery");
    EXPECT_EQ(tree->currentItem()->text(0), "Dairy");

    program.props.settings.AlphabeticalGrocery = true;
    page->moveUp(); // answered No
    EXPECT_TRUE(program.props.settings.AlphabeticalGrocery);
    EXPECT_EQ(as<PCategory>(market()->FirstChild)->Caption, "Bakery");
    {
        MessageBox::Script yes({true});
        page->moveUp();
    }
    EXPECT_FALSE(program.props.settings.AlphabeticalGrocery);
    EXPECT_EQ(as<PCategory>(market()->FirstChild)->Caption, "Dairy");
}

TEST_F(GroceryPageTest, DropsMoveContainersAndProductsButNeverIntoThemselves)
{
    tree->setCurrentItem(row(tree, "Dairy"));
    page->lstKategorienDragDrop(tree, row(tree, "Market"));
    EXPECT_TRUE(program.boxes.shown().isEmpty()) << "dropped on its own parent";
    {
        MessageBox::Script yes({true});
        page->lstKategorienDragDrop(tree, row(tree, "Bakery"));
        EXPECT_EQ(yes.shown().size(), 1);
    }
    EXPECT_EQ(texts(tree, row(tree, "Bakery")), QStringList{"Dairy"});
    ASSERT_NE(as<PCategory>(market()->FirstChild->LastChild), nullptr);
    EXPECT_EQ(as<PCategory>(market()->FirstChild->LastChild)->Caption, "Dairy");

    tree->setCurrentItem(row(tree, "Bakery"));
    page->lstKategorienDragDrop(tree, row(tree, "Dairy"));
    EXPECT_EQ(row(tree, "Bakery")->parent(), row(tree, "Market")) << "not into its own subtree";

    tree->setCurrentItem(row(tree, "Dairy"));
    catalogue->selectAll();
    page->lstKategorienDragDrop(catalogue, row(tree, "Dairy"));
    EXPECT_EQ(catalogue->topLevelItemCount(), 3) << "products dropped on their own category stay";
    catalogue->clearSelection();
    row(catalogue, "Cream")->setSelected(true);
    page->lstKategorienDragDrop(catalogue, row(tree, "Farm"));
    EXPECT_EQ(texts(catalogue), (QStringList{"Butter", "Milk"}));
    EXPECT_EQ(as<PProduct>(program.props.Trees.GroceryTree->LastChild->FirstChild)->Caption, "Cream");
}

TEST_F(GroceryPageTest, AmountStepsAtTheColumnEdgeAndMovesKeepTheFraction)
{
    QTreeWidgetItem* milk = row(catalogue, "Milk");
    EXPECT_EQ(milk->text(1), "2.50");
    QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {}, amountEdge(catalogue, milk));
    EXPECT_EQ(row(catalogue, "Milk")->text(1), "3.50");
    QTest::mouseClick(catalogue->viewport(), Qt::RightButton, {}, amountEdge(catalogue, row(catalogue, "Milk")));
    EXPECT_EQ(row(catalogue, "Milk")->text(1), "2.50");
    QTest::mouseClick(catalogue->viewport(), Qt::RightButton, {}, amountEdge(catalogue, row(catalogue, "Cream")));
    EXPECT_EQ(row(catalogue, "Cream")->text(1), "1.00") << "an amount of 1 stays";

    // A double-click on the name moves the product onto the list.
    const QPoint name = catalogue->visualItemRect(row(catalogue, "Milk")).center() - QPoint(30, 0);
    QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseDClick(catalogue->viewport(), Qt::LeftButton, {}, name);
    EXPECT_EQ(texts(basket), QStringList{"Milk"});
    EXPECT_EQ(row(basket, "Milk")->text(1), "2.50");
    EXPECT_EQ(program.main->statusBar()->findChildren<QLabel*>()[1]->text(), "Total: 3.13") << "2 1/2 x 1.25";
    EXPECT_EQ(program.main->statusBar()->findChildren<QLabel*>()[2]->text(), "Energy: 250kCal");

    basket->setCurrentItem(row(basket, "Milk"));
    page->removeFromList();
    EXPECT_TRUE(texts(basket).isEmpty());
    EXPECT_TRUE(row(catalogue, "Milk")->isSelected());
    EXPECT_TRUE(program.main->statusBar()->findChildren<QLabel*>()[1]->text().isEmpty());
}

TEST_F(GroceryPageTest, WholeListShowsListedProductsOfEveryCategory)
{
    as<PProduct>(market()->FirstChild->Next->FirstChild)->OnList = true; // Bread
    page->rebuildProductViews();
    EXPECT_TRUE(texts(basket).isEmpty()) << "another category's product is in neither view";
    find<QAction>("btnOnR")->trigger();
    EXPECT_EQ(texts(basket), QStringList{"Bread"});
    find<QAction>("btnOnR")->trigger();
    EXPECT_TRUE(texts(basket).isEmpty());
}

TEST_F(GroceryPageTest, DeletingProductsKeepsThoseRecipesUse)
{
    catalogue->setFocus();
    catalogue->selectAll();
    catalogue->setCurrentItem(row(catalogue, "Milk"), 0, QItemSelectionModel::NoUpdate);
    page->deleteProduct();
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown().front().title, "Information");
    EXPECT_EQ(program.boxes.shown().front().text,
              "The product \"Butter\" cannot be deleted because a recipe uses it. Remove it from the recipe first.");
    EXPECT_EQ(texts(catalogue), QStringList{"Butter"});
    EXPECT_TRUE(catalogue->currentItem()->isSelected()) << "the new last item is selected";
    EXPECT_EQ(as<PProduct>(market()->FirstChild->FirstChild)->Caption, "Butter");
    EXPECT_EQ(market()->FirstChild->FirstChild->Next, nullptr);
}

} // namespace
} // namespace listrel

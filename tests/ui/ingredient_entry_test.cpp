// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes_fixture.h"

#include "io/database_file.h"
#include "modal_dialog.h"
#include "recipes/new_product_place_dialog.h"
#include "recipes/product_picker.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace listrel {
namespace {

using test::RecipesPageTest;

// Entry for Bread (4 servings: Flour 2.00 kg, Butter 5.00 g) of the kitchen.
class IngredientEntryTest : public RecipesPageTest {
protected:
    void SetUp() override
    {
        RecipesPageTest::SetUp();
        click("Bread");
    }

    void startEntry()
    {
        trigger("addIngredientsAction");
        auto* picker = page->findChild<ui::ProductPicker*>();
        ASSERT_NE(picker, nullptr);
        groceryTree = picker->findChild<QTreeWidget*>("pickerCategoryTree");
        products = picker->findChild<QTreeWidget*>("productList");
        ASSERT_NE(groceryTree, nullptr);
        ASSERT_NE(products, nullptr);
    }

    QLineEdit* caption() { return inPage<QLineEdit>("ingredientNameEdit"); }
    QComboBox* combo(const char* name) { return inPage<QComboBox>(name); }
    QTreeView* ingredients() { return inPage<QTreeView>("ingredientList"); }
    QString cell(int row, int column) { return ingredients()->model()->index(row, column).data().toString(); }
    QString currentName() { return ingredients()->currentIndex().siblingAtColumn(0).data().toString(); }
    // The first row showing `name`.
    QModelIndex rowNamed(const QString& name)
    {
        const QAbstractItemModel* model = ingredients()->model();
        const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        return found.isEmpty() ? QModelIndex() : found.front();
    }
    void press(const char* button) { inPage<QAbstractButton>(button)->click(); }

    void fill(const QString& name, const QString& amount, const QString& unit, const QString& manner = {})
    {
        caption()->setFocus();
        caption()->selectAll();
        QTest::keyClicks(caption(), name);
        combo("amountCombo")->setEditText(amount);
        combo("unitCombo")->setEditText(unit);
        combo("mannerCombo")->setEditText(manner);
    }

    void chooseCategory(const QString& name)
    {
        const auto found = groceryTree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        groceryTree->setCurrentItem(found.front());
    }

    QStringList rows()
    {
        QStringList result;
        for (int i = 0; i < ingredients()->model()->rowCount(); ++i)
            result << cell(i, 0) + " " + cell(i, 1) + " " + cell(i, 2) + " " + cell(i, 3);
        return result;
    }

    QStringList productRows()
    {
        QStringList result;
        for (int i = 0; i < products->topLevelItemCount(); ++i)
            result << products->topLevelItem(i)->text(0);
        return result;
    }

    PIngredient* lastIngredient() { return as<PIngredient>(lastChild(bread())); }
    static PItem* lastChild(PItem* parent)
    {
        PItem* node = parent->FirstChild;
        while (node && node->Next)
            node = node->Next;
        return node;
    }
    PCategory* dairy() { return as<PCategory>(program.props.Trees.GroceryTree->FirstChild->FirstChild); }
    int64_t groceryNodes() { return countNodes(program.props.Trees.GroceryTree->FirstChild, false); }

    QStringList shownTexts()
    {
        QStringList result;
        for (const auto& shown : program.boxes.shown())
            result << shown.text;
        return result;
    }
    QString message(int32_t id) { return fromCp1252(program.props.getMsg(id)); }

    QTreeWidget* groceryTree = nullptr;
    QTreeWidget* products = nullptr;
};

TEST_F(IngredientEntryTest, EntryShowsTheGroceryTreeAndHidesTheRecipeMenus)
{
    startEntry();
    EXPECT_TRUE(page->entering());
    EXPECT_FALSE(tree->isVisible());
    EXPECT_TRUE(groceryTree->isVisible());
    EXPECT_EQ(groceryTree->currentItem()->text(0), "Dairy") << "the first category of the first store";
    EXPECT_EQ(productRows(), (QStringList{"Butter", "Milk"}));
    EXPECT_FALSE(find<QMenu>("recipesMenu")->menuAction()->isVisible());
    EXPECT_EQ(inPage<QLabel>("servingsHintLabel")->text(),
              message(msg::AmountForServings) + "4" + message(msg::AmountServings));
    EXPECT_TRUE(caption()->hasFocus());

    press("finishEntryButton");
    EXPECT_FALSE(page->entering());
    EXPECT_TRUE(tree->isVisible());
    EXPECT_FALSE(groceryTree->isVisible());
    EXPECT_TRUE(find<QMenu>("recipesMenu")->menuAction()->isVisible());
    EXPECT_EQ(page->currentRecipe(), bread());
}

TEST_F(IngredientEntryTest, PickingAProductAddsItPerServing)
{
    startEntry();
    QTreeWidgetItem* milk = products->findItems("Milk", Qt::MatchExactly).front();
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {}, products->visualItemRect(milk).center());
    EXPECT_EQ(caption()->text(), "Milk");
    combo("amountCombo")->setEditText("2");
    combo("unitCombo")->setEditText("l");
    press("addIngredientButton");

    EXPECT_TRUE(program.boxes.shown().isEmpty());
    PIngredient* added = lastIngredient();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Product->Caption, "Milk");
    EXPECT_FLOAT_EQ(added->Amount, 0.5f) << "2 for 4 servings";
    EXPECT_TRUE(rows().contains("Milk 2.00 l "));
    EXPECT_EQ(currentName(), "Milk");
    EXPECT_EQ(caption()->text(), "") << "the boxes are emptied for the next ingredient";
    EXPECT_TRUE(page->entering()) << "entry goes on";
}

TEST_F(IngredientEntryTest, ANewNameBecomesAProductOfTheChosenCategory)
{
    startEntry();
    chooseCategory("Bakery");
    fill("Yeast", "1 1/2", "g", "fresh");
    test::answerNextDialog<ui::NewProductPlaceDialog>([](QDialog& dialog) {
        EXPECT_EQ(test::part<QLabel>(dialog, "questionLabel")->text(),
                  "\"Yeast\" is not in the catalogue yet. Make it a new product in this store or category?");
        auto* places = test::part<QComboBox>(dialog, "placeCombo");
        EXPECT_EQ(places->currentText(), "Market > Bakery") << "the category shown is proposed";
        EXPECT_EQ(places->count(), 3) << "every store and category";
        test::part<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    press("addIngredientButton");

    PIngredient* added = lastIngredient();
    ASSERT_NE(added, nullptr);
    ASSERT_NE(added->Product, nullptr);
    EXPECT_EQ(added->Product->Caption, "Yeast");
    EXPECT_EQ(fromCp1252(asContainer(added->Product->Parent)->Caption), "Bakery");
    EXPECT_FLOAT_EQ(added->Amount, 1.5f / 4);
    EXPECT_EQ(productRows(), (QStringList{"Flour", "Yeast"})) << "the product list shows it at once";
    EXPECT_TRUE(rows().contains("Yeast 1.50 g fresh"));

    // Saved and read again, the ingredient still names its product.
    program.main->finish();
    const Database saved = loadDatabaseFile(program.path("database.dat"));
    const auto* bread = as<PRecipe>(saved.RecipeTree->FirstChild->FirstChild);
    const auto* yeast = as<PIngredient>(lastChild(const_cast<PRecipe*>(bread)));
    ASSERT_NE(yeast, nullptr);
    ASSERT_NE(yeast->Product, nullptr);
    EXPECT_EQ(yeast->Product->Caption, "Yeast");
    EXPECT_EQ(asContainer(yeast->Product->Parent)->Caption, "Bakery");
}

TEST_F(IngredientEntryTest, ATypedNameBecomesAProductOnlyWhereTheUserSays)
{
    startEntry();
    chooseCategory("Bakery");
    const int64_t before = groceryNodes();
    fill("Saffron threads", "1", "g");
    test::answerNextDialog<ui::NewProductPlaceDialog>([](QDialog& dialog) {
        test::part<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    });
    press("addIngredientButton");
    EXPECT_EQ(groceryNodes(), before) << "cancelled: nothing is made";
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(caption()->text(), "Saffron threads") << "the name stays for another try";

    test::answerNextDialog<ui::NewProductPlaceDialog>([](QDialog& dialog) {
        test::part<QComboBox>(dialog, "placeCombo")->setCurrentText("Market > Dairy");
        test::part<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    press("addIngredientButton");
    PIngredient* added = lastIngredient();
    ASSERT_NE(added->Product, nullptr);
    EXPECT_EQ(added->Product->Caption, "Saffron threads");
    EXPECT_EQ(added->Product->Parent, dairy()) << "the category chosen in the question";
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(IngredientEntryTest, RefusalsTellWhyAndChangeNothing)
{
    startEntry();
    const int64_t before = groceryNodes();

    // An existing product with an amount that is no number (pasted past the key filter).
    fill("Butter", "1..5", "g");
    press("addIngredientButton");
    fill("Butter", "", "g");
    press("addIngredientButton");
    fill("Butter", "1", "");
    press("addIngredientButton");

    EXPECT_EQ(shownTexts(),
              (QStringList{message(msg::IngredientAmountInvalid), message(msg::IngredientAmountMissing),
                           message(msg::IngredientUnitMissing)}));
    EXPECT_EQ(groceryNodes(), before);
    EXPECT_EQ(rows(), (QStringList{"Butter 5.00 g melted", "Flour 2.00 kg "}));
    EXPECT_EQ(lastIngredient()->Product->Caption, "Butter") << "the kitchen's own last ingredient";
}

TEST_F(IngredientEntryTest, FindPicksTheProductItFound)
{
    test::addProduct(dairy(), "Peanut butter");
    startEntry();
    chooseCategory("Bakery");
    fill("peanut", "2", "g");
    press("productSearchButton");
    EXPECT_EQ(caption()->text(), "Peanut butter");
    EXPECT_EQ(groceryTree->currentItem()->text(0), "Dairy");
    EXPECT_EQ(products->currentItem()->text(0), "Peanut butter");
    const int64_t before = groceryNodes();
    combo("amountCombo")->setEditText("4");
    combo("unitCombo")->setEditText("g");
    press("addIngredientButton");
    EXPECT_EQ(lastIngredient()->Product->Caption, "Peanut butter");
    EXPECT_EQ(groceryNodes(), before) << "no product was made";

    // One hit, then the search starts again from it; nothing found says so.
    fill("peanut", "1", "g");
    press("productSearchButton");
    press("productSearchButton");
    EXPECT_EQ(caption()->text(), "Peanut butter");
    fill("caviar", "1", "g");
    press("productSearchButton");
    EXPECT_EQ(shownTexts(), QStringList{message(msg::ProductNotFound)});
}

TEST_F(IngredientEntryTest, EditingReplacesTheAmountFractionIncluded)
{
    // Butter is 1 1/4 per serving, 5.00 for the 4 servings.
    ingredients()->setFocus();
    ingredients()->setCurrentIndex(rowNamed("Butter"));
    trigger("editIngredientAction");
    EXPECT_EQ(combo("amountCombo")->currentText(), "5.00");
    EXPECT_TRUE(caption()->isReadOnly());
    EXPECT_FALSE(ingredients()->isEnabled());
    combo("amountCombo")->setEditText("2");
    combo("mannerCombo")->setEditText("soft");
    press("saveIngredientButton");

    const auto* butter = as<PIngredient>(bread()->FirstChild->Next);
    EXPECT_FLOAT_EQ(butter->amount(), 0.5f);
    EXPECT_EQ(butter->AmountDen, 0);
    EXPECT_EQ(butter->Manner, "soft");
    EXPECT_TRUE(rows().contains("Butter 2.00 g soft"));
    EXPECT_EQ(currentName(), "Butter");
    EXPECT_FALSE(inPage<QWidget>("IngredientPanel")->isVisible());

    // Cancel stores nothing.
    trigger("editIngredientAction");
    combo("amountCombo")->setEditText("9");
    press("cancelEditButton");
    EXPECT_FLOAT_EQ(butter->amount(), 0.5f);
}

TEST_F(IngredientEntryTest, AmountColumnClicksAndDeleteKey)
{
    ingredients()->setFocus();
    const QModelIndex flour = rowNamed("Flour");
    const QRect place = ingredients()->visualRect(flour);
    const int amountX = ingredients()->header()->sectionViewportPosition(1) + 5;
    QTest::mouseClick(ingredients()->viewport(), Qt::LeftButton, {}, QPoint(amountX, place.center().y()));
    EXPECT_EQ(flour.siblingAtColumn(1).data().toString(), "3.00");
    EXPECT_FLOAT_EQ(as<PIngredient>(bread()->FirstChild)->Amount, 0.75f);

    // The last row goes: the row before it is selected.
    ingredients()->setCurrentIndex(ingredients()->model()->index(1, 0));
    QTest::keyClick(ingredients(), Qt::Key_Delete);
    EXPECT_EQ(rows(), QStringList{"Butter 5.00 g melted"});
    EXPECT_EQ(currentName(), "Butter");
    EXPECT_EQ(as<PIngredient>(bread()->FirstChild)->Product->Caption, "Butter");
    EXPECT_EQ(bread()->FirstChild->Next, nullptr);
}

TEST_F(IngredientEntryTest, LeavingThePageEndsEntry)
{
    startEntry();
    QTest::keyClick(program.main.get(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(program.main.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_FALSE(page->entering());
    EXPECT_TRUE(tree->isVisible());
    expectLinksLive();
}

} // namespace
} // namespace listrel

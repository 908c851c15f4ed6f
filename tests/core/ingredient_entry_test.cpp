// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/ingredient_entry.h"

#include "message_texts.h"
#include "model/product_array.h"
#include "text/message_ids.h"
#include "tree_builders.h"

#include <gtest/gtest.h>

namespace listrel {
namespace {

// English groups thousands with a comma and uses a decimal point, and German does the opposite, as
// the shown and edited strings below expect.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// Turns a message id into the loaded text, for comparing with a refusal's text.
QString text(int32_t id)
{
    return QString::fromStdString(test::text(id));
}

// The form takes caption, amount, unit and manner in that order. The manner is empty unless given.
IngredientForm formOf(const QString& caption, const QString& amount, const QString& unit, const QString& manner = {})
{
    return {caption, amount, unit, manner};
}

// A store with a dairy category holding butter and peanut butter, and a
// recipe of four servings.
class IngredientEntryTest : public ::testing::Test {
protected:
    // The product array is built from the store, which is the catalogue's first child, and sorted
    // by name so typed names can be looked up in it.
    IngredientEntryTest()
    {
        test::loadMessageIds(props);
        dairy = test::add<PCategory>(test::add<PStore>(grocery.get(), "Shop"), "Dairy");
        butter = test::addProduct(dairy, "Butter");
        peanutButter = test::addProduct(dairy, "Peanut butter");
        recipe = test::add<PRecipe>(recipes.get(), "Cake");
        recipe->Servings = 4;
        products.emplace(grocery->FirstChild);
        products->sortByName();
    }

    // picked links a product chosen in the list. place is where a new product is made. Most tests
    // type in English.
    std::variant<AddedIngredient, IngredientRefusal> add(const IngredientForm& form, PProduct* picked = nullptr,
                                                         PCat* place = nullptr, const QLocale& locale = English)
    {
        return addIngredient(*recipe, form, picked, place, *products, props.texts(), props.settings, locale);
    }

    // The tests read 4 before anything is added and expect refusals to leave it so.
    int64_t productCount() const { return countNodes(grocery->FirstChild, false); }

    PProperties props;
    std::unique_ptr<PItem> grocery = test::newRoot();
    std::unique_ptr<PItem> recipes = test::newRoot();
    PCategory* dairy;
    PProduct* butter;
    PProduct* peanutButter;
    PRecipe* recipe;
    // Optional, so the array can be built once the tree exists in the constructor.
    std::optional<ProductArray> products;
};

TEST_F(IngredientEntryTest, StoresTheAmountPerServingAndShowsItForAllServings)
{
    // Two typed for a recipe of four servings is stored as 0.5 per serving.
    const auto added = std::get<AddedIngredient>(add(formOf("Butter", "2", "g", "soft")));
    const PIngredient& ingredient = *added.ingredient;
    EXPECT_EQ(ingredient.Parent, recipe);
    EXPECT_EQ(ingredient.Product, butter);
    EXPECT_FLOAT_EQ(ingredient.Amount, 0.5f);
    EXPECT_EQ(ingredient.UnitName, "g");
    EXPECT_EQ(ingredient.Manner, "soft");
    EXPECT_TRUE(ingredient.Checked);
    EXPECT_EQ(added.newProduct, nullptr);
    // The shown amount multiplies back: 0.5 × 4 = 2.00, and after the servings change, 0.5 × 8 =
    // 4.00.
    EXPECT_EQ(shownAmount(ingredient, *recipe, English), "2.00");
    recipe->Servings = 8;
    EXPECT_EQ(shownAmount(ingredient, *recipe, English), "4.00");
}

TEST_F(IngredientEntryTest, TheListGroupsThousandsAndTheEditBoxDoesNot)
{
    const auto added = std::get<AddedIngredient>(add(formOf("Butter", "1234.5", "g", "")));
    const struct {
        const QLocale& locale;
        const char* shown;
        const char* edited;
    } cases[] = {{English, "1,234.50", "1234.50"}, {German, "1.234,50", "1234,50"}};
    for (const auto& c : cases) {
        EXPECT_EQ(shownAmount(*added.ingredient, *recipe, c.locale), c.shown);
        EXPECT_EQ(editedAmount(*added.ingredient, *recipe, c.locale), c.edited);
    }
}

TEST_F(IngredientEntryTest, ReadsAmountsAsTheProductDialogDoes)
{
    // Each typed total is divided by the 4 servings. "1 1/2" gives 0.375 and "1/4" gives 1/16.
    // "2,5" reads as 2.5 only under the German locale.
    const std::tuple<const char*, const QLocale&, float> cases[] = {
        {"1 1/2", English, 1.5f / 4},
        {"0.5", English, 0.5f / 4},
        {"2,5", German, 2.5f / 4},
        {"1/4", English, 1.f / 16},
    };
    for (const auto& [typed, locale, perServing] : cases) {
        const auto added = std::get<AddedIngredient>(add(formOf("Butter", typed, "g"), nullptr, nullptr, locale));
        EXPECT_FLOAT_EQ(added.ingredient->Amount, perServing) << typed;
        // A typed fraction is kept as a plain number, so no denominator is stored.
        EXPECT_EQ(added.ingredient->AmountDen, 0) << typed;
    }
}

TEST_F(IngredientEntryTest, NameInOtherLetterCaseLinksTheProductAndCreatesNone)
{
    const auto added = std::get<AddedIngredient>(add(formOf("BUTTER", "1", "g")));
    EXPECT_EQ(added.ingredient->Product, butter);
    // The count stays 4, so the upper-case name linked Butter instead of making a product.
    EXPECT_EQ(productCount(), 4);
}

TEST_F(IngredientEntryTest, PickedProductWinsOverTheTypedName)
{
    // Find matched "butter" in "Peanut butter": the picked product is linked.
    const auto added = std::get<AddedIngredient>(add(formOf("butter", "1", "g"), peanutButter));
    EXPECT_EQ(added.ingredient->Product, peanutButter);
}

TEST_F(IngredientEntryTest, NewNameMakesAProductInTheChosenPlace)
{
    // The caption is trimmed. The new product holds the whole typed 1.5, not the 0.375 the
    // ingredient stores per serving.
    const auto added = std::get<AddedIngredient>(add(formOf(" Cardamom ", "1 1/2", "tsp"), nullptr, dairy));
    PProduct* made = added.newProduct;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent, dairy);
    EXPECT_EQ(made->Caption, "Cardamom");
    EXPECT_FLOAT_EQ(made->amount(), 1.5f);
    EXPECT_EQ(made->UnitName, "tsp");
    EXPECT_FALSE(made->OnList);
    EXPECT_EQ(added.ingredient->Product, made);
    // The array knows it: the next ingredient of that name links it.
    EXPECT_EQ(std::get<AddedIngredient>(add(formOf("cardamom", "1", "tsp"))).ingredient->Product, made);
}

TEST_F(IngredientEntryTest, RefusalsChangeNothing)
{
    struct Case {
        IngredientForm form;
        PCat* place;
        IngredientField field;
        QString message;
    };
    // Each case must be refused on the given field. The checks below then confirm that no
    // ingredient and no product was added. A new product's bad amount ("abc") is refused before a
    // product is made, and the out-of-range text ends with the allowed range.
    const Case cases[] = {
        {formOf("  ", "1", "g"), dairy, IngredientField::Caption, text(msg::NameRequired)},
        {formOf("Butter", " ", "g"), dairy, IngredientField::Amount, text(msg::IngredientAmountMissing)},
        {formOf("Butter", "1", ""), dairy, IngredientField::Unit, text(msg::IngredientUnitMissing)},
        // An existing product with an amount that is no number.
        {formOf("Butter", "1..2", "g"), dairy, IngredientField::Amount, text(msg::IngredientAmountInvalid)},
        {formOf("Saffron", "abc", "g"), dairy, IngredientField::Amount, text(msg::IngredientAmountInvalid)},
        // A new product without a place is refused before anything is made.
        {formOf("Saffron", "1", "g"), nullptr, IngredientField::Tree, text(msg::IngredientPlaceMissing)},
        {formOf("Butter", "2000000", "g"), dairy, IngredientField::Amount, text(msg::NumberOutOfRange) + " 0-1000000"},
        {formOf("Butter", "1", "\u0151"), dairy, IngredientField::Unit, {}},
    };
    for (const Case& c : cases) {
        const auto result = add(c.form, nullptr, c.place);
        const auto* refused = std::get_if<IngredientRefusal>(&result);
        ASSERT_NE(refused, nullptr) << c.form.caption.toStdString();
        EXPECT_EQ(refused->field, c.field) << c.form.caption.toStdString();
        // An empty message means only the field is checked for that case.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(refused->text, c.message);
        }
        EXPECT_EQ(recipe->FirstChild, nullptr);
        EXPECT_EQ(productCount(), 4);
        EXPECT_EQ(products->count(), 3u);
    }
}

TEST_F(IngredientEntryTest, ZeroServingsCountAsOne)
{
    // Zero servings count as one. Three is therefore stored as 3, shown as 3.00, and stepped to 4.
    recipe->Servings = 0;
    const auto added = std::get<AddedIngredient>(add(formOf("Butter", "3", "g")));
    EXPECT_FLOAT_EQ(added.ingredient->Amount, 3.f);
    EXPECT_EQ(shownAmount(*added.ingredient, *recipe, English), "3.00");
    stepIngredientAmount(*added.ingredient, *recipe, +1);
    EXPECT_FLOAT_EQ(added.ingredient->Amount, 4.f);
}

TEST_F(IngredientEntryTest, SavingAnEditReplacesTheWholeAmountFractionIncluded)
{
    PIngredient* ingredient = test::addIngredient(recipe, butter);
    ingredient->Amount = 0.25f;
    ingredient->AmountNum = 1;
    // The fraction adds 1/8 per serving, so it shows as 0.25 × 4 + 1/8 × 4 = 1.50.
    ingredient->AmountDen = 8; // 1 1/2 for four servings, as imported
    EXPECT_EQ(shownAmount(*ingredient, *recipe, English), "1.50");

    // An empty result means the edit was saved. The new amount replaces both the number and the
    // fraction.
    EXPECT_FALSE(saveIngredient(*ingredient, *recipe, formOf("Butter", "2", "kg", "melted"), props.texts(), English));
    EXPECT_EQ(shownAmount(*ingredient, *recipe, English), "2.00");
    EXPECT_EQ(ingredient->AmountDen, 0);
    EXPECT_EQ(ingredient->UnitName, "kg");
    EXPECT_EQ(ingredient->Manner, "melted");

    // A refused edit returns its text and leaves the saved amount unchanged.
    const auto refused = saveIngredient(*ingredient, *recipe, formOf("Butter", "two", "kg"), props.texts(), English);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, text(msg::IngredientAmountInvalid));
    EXPECT_EQ(shownAmount(*ingredient, *recipe, English), "2.00");
}

TEST_F(IngredientEntryTest, AmountColumnClicksStepTheShownAmountByOne)
{
    PIngredient* ingredient = test::addIngredient(recipe, butter);
    ingredient->Amount = 0.5f; // shows 2.00
    // One step adds 1/4 per serving, so 0.5 becomes 0.75, which shows as 3.00.
    stepIngredientAmount(*ingredient, *recipe, +1);
    EXPECT_EQ(shownAmount(*ingredient, *recipe, English), "3.00");
    ingredient->Amount = 0.25f; // shows 1.00: one less would leave nothing
    // A step that would reach zero leaves the amount at 1.00.
    stepIngredientAmount(*ingredient, *recipe, -1);
    EXPECT_EQ(shownAmount(*ingredient, *recipe, English), "1.00");
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/recipe_nutrition.h"

#include "tree_builders.h"

#include <gtest/gtest.h>

namespace listrel {
namespace {

struct Values {
    uint16_t energy, carbo, protein, fat;
};

class RecipeNutritionTest : public testing::Test {
protected:
    PProduct* product(const char* name, const char* unit, Values values)
    {
        PProduct* made = test::addProduct(grocery.get(), name);
        made->UnitName = unit;
        made->Energy = values.energy;
        made->Carbo = values.carbo;
        made->Proteines = values.protein;
        made->Fat = values.fat;
        return made;
    }

    PIngredient* ingredient(PProduct* product, float amount, const char* unit)
    {
        PIngredient* made = test::addIngredient(recipe, product);
        made->Amount = amount;
        made->UnitName = unit;
        return made;
    }

    std::unique_ptr<PItem> grocery = test::newRoot();
    std::unique_ptr<PItem> recipes = test::newRoot();
    PRecipe* recipe = test::add<PRecipe>(recipes.get(), "Porridge");
};

TEST_F(RecipeNutritionTest, EachIngredientAddsItsProductsValuesForItsAmount)
{
    const struct {
        const char* productUnit;
        Values values;
        float amount;
        const char* unit;
        Values expected;
    } cases[] = {
        {"g", {4, 1, 1, 0}, 50, "g", {200, 50, 50, 0}},
        {"kg", {3600, 600, 120, 72}, 250, "g", {900, 150, 30, 18}},
        {"250 g", {900, 150, 30, 18}, 125, "g", {450, 75, 15, 9}},
        {"l", {640, 48, 34, 36}, 0.2f, "l", {128, 10, 7, 7}},
        {"1 l", {640, 48, 34, 36}, 150, "ml", {96, 7, 5, 5}},
        {"piece", {90, 1, 7, 6}, 2, "piece", {180, 2, 14, 12}},
    };
    for (const auto& c : cases) {
        recipe = test::add<PRecipe>(recipes.get(), c.productUnit);
        ingredient(product("Food", c.productUnit, c.values), c.amount, c.unit);
        const RecipeNutrition result = recipeNutrition(*recipe);
        const std::string label = std::string(c.unit) + " of " + c.productUnit;
        EXPECT_EQ(result.perServing.energy, c.expected.energy) << label;
        EXPECT_EQ(result.perServing.carbo, c.expected.carbo) << label;
        EXPECT_EQ(result.perServing.protein, c.expected.protein) << label;
        EXPECT_EQ(result.perServing.fat, c.expected.fat) << label;
        EXPECT_TRUE(result.gaps.empty()) << label;
        EXPECT_FALSE(result.limited) << label;
    }
}

TEST_F(RecipeNutritionTest, IngredientsWithoutValuesAreNamedAndTheRestStillCounts)
{
    ingredient(product("Oats", "g", {4, 1, 0, 0}), 80, "g");
    PIngredient* salt = ingredient(product("Salt", "g", {0, 0, 0, 0}), 1, "g");
    PIngredient* milk = ingredient(product("Milk", "l", {640, 48, 34, 36}), 1, "cup");
    PIngredient* unlinked = ingredient(nullptr, 1, "pinch");
    ingredient(product("Honey", "g", {3, 1, 0, 0}), 10.4f, "g");
    const RecipeNutrition result = recipeNutrition(*recipe);
    EXPECT_EQ(result.perServing.energy, 351) << "80 x 4 + 10.4 x 3 rounds to 351";
    EXPECT_EQ(result.perServing.carbo, 90);
    ASSERT_EQ(result.gaps.size(), 3u);
    EXPECT_EQ(result.gaps[0].ingredient, salt);
    EXPECT_EQ(result.gaps[0].gap, NutritionGap::NoValues);
    EXPECT_EQ(result.gaps[1].ingredient, milk);
    EXPECT_EQ(result.gaps[1].gap, NutritionGap::UnitsDoNotConvert);
    EXPECT_EQ(result.gaps[2].ingredient, unlinked);
    EXPECT_EQ(result.gaps[2].gap, NutritionGap::NoProduct);
}

TEST_F(RecipeNutritionTest, ValuesStopAtWhatTheBoxesTake)
{
    ingredient(product("Lard", "kg", {9000, 0, 0, 999}), 10, "kg");
    const RecipeNutrition result = recipeNutrition(*recipe);
    EXPECT_TRUE(result.limited);
    EXPECT_EQ(result.perServing.energy, 65535);
    EXPECT_EQ(result.perServing.fat, 999);
    EXPECT_EQ(result.perServing.carbo, 0);
}

TEST_F(RecipeNutritionTest, StoringWritesTheFourFields)
{
    storeNutrition(*recipe, {351, 90, 12, 7});
    EXPECT_EQ(recipe->Energy, 351);
    EXPECT_EQ(recipe->Carbo, 90);
    EXPECT_EQ(recipe->Proteines, 12);
    EXPECT_EQ(recipe->Fat, 7);
}

} // namespace
} // namespace listrel

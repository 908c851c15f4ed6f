// SPDX-License-Identifier: GPL-3.0-or-later
#include "mealmaster_summary.h"
#include "tree_builders.h"

#include "exchange/mealmaster_reader.h"
#include "exchange/mealmaster_writer.h"
#include "exchange/recipe_exchange.h"
#include "exchange/recipe_ticks.h"
#include "io/files.h"
#include "recipes/unit_table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;
using test::newRoot;
using test::recipeSummary;

struct Kitchen {
    Kitchen() { pantry = add<PCategory>(add<PStore>(grocery.get(), "Market"), "Pantry"); }

    PRecipe* recipe(const std::string& category, const std::string& title, uint16_t servings)
    {
        PItem* parent = nullptr;
        for (PItem* child = recipes->FirstChild; child; child = child->Next)
            if (as<PRecipeCat>(child)->Caption == category)
                parent = child;
        auto* recipe = add<PRecipe>(parent ? parent : add<PRecipeCat>(recipes.get(), category), title);
        recipe->Servings = servings;
        return recipe;
    }

    PIngredient* ingredient(PRecipe* recipe, const std::string& product, float perServing, const std::string& unit,
                            const std::string& manner = {})
    {
        auto* ingredient = addIngredient(recipe, addProduct(pantry, product));
        ingredient->Amount = perServing;
        ingredient->UnitName = unit;
        ingredient->Manner = manner;
        ingredient->Checked = true;
        return ingredient;
    }

    std::unique_ptr<PItem> grocery = newRoot();
    std::unique_ptr<PItem> recipes = newRoot();
    PCategory* pantry;
};

// The layout of the format, byte for byte: units by their codes (a unit
// without one at the start of the name column), the manner after "; ",
// quantities as MealMaster writers write them. "2.00 cupFlour" and
// "2.00 pieGarlic" used to come out.
TEST(MealMasterWriter, WritesTheLayoutColumnByColumn)
{
    Kitchen kitchen;
    PRecipe* cake = kitchen.recipe("Cakes", "Sponge", 4);
    kitchen.ingredient(cake, "Flour", 0.5F, "cup");
    kitchen.ingredient(cake, "Sugar", 62.5F, "g");
    kitchen.ingredient(cake, "Garlic", 0.5F, "clove");
    kitchen.ingredient(cake, "Eggs", 0.75F, "", "separated");
    kitchen.ingredient(cake, "Butter", 0.375F, "Tbsp.");
    kitchen.ingredient(cake, "Salt", 0.125F, "t");
    kitchen.ingredient(cake, "Milk", 0.3F, "tablespoons", "warm");
    kitchen.ingredient(cake, "Yeast", 0.25F, "250 g pack");
    kitchen.ingredient(cake, "Honey", 0, "tsp");
    cake->Instructions = "Mix.\r\nBake.";
    setTicked(cake, true);

    EXPECT_EQ(writeMealMaster(kitchen.recipes.get()),
              "---------- Recipe via Meal-Master (tm) v8.05\r\n"
              "\r\n"
              "      Title: Sponge\r\n"
              " Categories: Cakes\r\n"
              "      Yield: 4 Servings\r\n"
              "\r\n"
              "      2 c  Flour\r\n"
              "    250 g  Sugar\r\n"
              "      2    clove Garlic\r\n"
              "      3    Eggs; separated\r\n"
              "  1 1/2 tb Butter\r\n"
              "    1/2 ts Salt\r\n"
              "    1.2 tb Milk; warm\r\n"
              "      1    250 g pack Yeast\r\n"
              "        ts Honey\r\n"
              "\r\n"
              "Mix.\r\n"
              "Bake.\r\n"
              "\r\n"
              "-----\r\n"
              "\r\n");
}

// Two blank lines before the end line when the instructions end with a
// line break; without instructions, the blank lines the layout gives.
TEST(MealMasterWriter, BlankLinesFollowTheLayout)
{
    const struct {
        const char* name;
        bool ingredients;
        const char* instructions;
        const char* body;
    } cases[] = {
        {"ending with a line break", true, "Stir.\r\n", "      1 c  Flour\r\n\r\nStir.\r\n\r\n\r\n-----\r\n\r\n"},
        {"no instructions", true, "", "      1 c  Flour\r\n\r\n\r\n\r\n-----\r\n\r\n"},
        {"nothing at all", false, "", "\r\n\r\n\r\n-----\r\n\r\n"},
        {"instructions only", false, "Stir.", "\r\nStir.\r\n\r\n-----\r\n\r\n"},
    };
    for (const auto& c : cases) {
        Kitchen kitchen;
        PRecipe* recipe = kitchen.recipe("Soups", "Soup", 1);
        if (c.ingredients)
            kitchen.ingredient(recipe, "Flour", 1, "cup");
        recipe->Instructions = c.instructions;
        setTicked(recipe, true);
        const std::string header = "---------- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: Soup\r\n"
                                   " Categories: Soups\r\n      Yield: 1 Servings\r\n\r\n";
        const std::string text = writeMealMaster(kitchen.recipes.get());
        EXPECT_EQ(text, header + c.body) << c.name;
        const MealMasterImport read = readMealMaster(text, "Imported");
        EXPECT_EQ(recipeSummary(read.recipes.get()), recipeSummary(kitchen.recipes.get())) << c.name;
    }
}

TEST(MealMasterWriter, WritesTickedRecipesUnderTheirOwnCategoriesWhateverTheCategoryTicks)
{
    Kitchen kitchen;
    PRecipe* cake = kitchen.recipe("Cakes", "Sponge", 1);
    PRecipe* soup = kitchen.recipe("Soups", "Broth", 1);
    kitchen.recipe("Soups", "Not ticked", 1);
    cake->Marked = true;
    soup->Marked = true;

    const std::string text = writeMealMaster(kitchen.recipes.get());
    EXPECT_NE(text.find(" Categories: Cakes\r\n"), std::string::npos);
    EXPECT_NE(text.find(" Categories: Soups\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Not ticked"), std::string::npos);
    EXPECT_LT(text.find("Sponge"), text.find("Broth"));
}

TEST(MealMasterWriter, NoInstructionLineBeginsLikeAMarker)
{
    Kitchen kitchen;
    PRecipe* cake = kitchen.recipe("Cakes", "Layers", 1);
    kitchen.ingredient(cake, "Flour", 1, "kg");
    cake->Instructions = "First layer\r\n-----\r\nMMMMM---SECOND---\r\n---------- Meal-Master\r\nThird ----- layer";
    setTicked(cake, true);

    const std::string text = writeMealMaster(kitchen.recipes.get());
    EXPECT_NE(text.find("\r\n -----\r\n MMMMM---SECOND---\r\n ---------- Meal-Master\r\n"), std::string::npos) << text;
    const MealMasterImport read = readMealMaster(text, "Imported");
    EXPECT_EQ(as<PRecipe>(read.recipes->FirstChild->FirstChild)->Instructions, cake->Instructions);
}

// A name longer than the first column goes on in continuation lines, as the
// format's writers break it, and reads back whole.
TEST(MealMasterWriter, ContinuesLongNamesOnTheNextLines)
{
    Kitchen kitchen;
    PRecipe* soup = kitchen.recipe("Soups", "Broth", 1);
    kitchen.ingredient(soup, "Tomatoes, peeled, seeded and chopped", 2, "cup", "or one can of them; drained");
    kitchen.ingredient(soup, "Supercalifragilisticexpialidociously-long-name", 1, "");
    setTicked(soup, true);

    const std::string text = writeMealMaster(kitchen.recipes.get());
    EXPECT_NE(text.find("      2 c  Tomatoes, peeled, seeded and\r\n"
                        "           -chopped; or one can of\r\n"
                        "           -them; drained\r\n"
                        "      1    Supercalifragilisticexpialidociously-long-name\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(recipeSummary(readMealMaster(text, "Imported").recipes.get()), recipeSummary(kitchen.recipes.get()));
}

TEST(MealMasterWriter, AnIngredientWithoutAProductNamesTheProductItWasReadWith)
{
    const MealMasterImport read = readMealMaster("---------- Recipe via Meal-Master\r\n\r\n      Title: Tea\r\n\r\n"
                                                 "      1 c  green tea; loose\r\n-----\r\n",
                                                 "Imported");
    setTicked(read.recipes->FirstChild, true);
    EXPECT_NE(writeMealMaster(read.recipes.get()).find("\r\n      1 c  green tea; loose\r\n"), std::string::npos);
}

// What a recipe made in the program reads back as: the unit by the table's
// name, or, for a unit without a code, at the start of the product's name.
void expectAsRead(PItem* recipes)
{
    walkForest(recipes->FirstChild, [](PItem* node) {
        auto* ingredient = as<PIngredient>(node);
        if (!ingredient)
            return true;
        ingredient->ProductNameText = ingredient->Product->Caption;
        if (const Unit* unit = findUnit(ingredient->UnitName))
            ingredient->UnitName = unit->name;
        else if (!ingredient->UnitName.empty())
            ingredient->ProductNameText =
                std::exchange(ingredient->UnitName, {}) + ' ' + ingredient->ProductNameText.str();
        ingredient->Product = nullptr;
        return false;
    });
}

// Export then import gives back every title, category, servings,
// ingredient and instruction line, through either kind of recipe file.
TEST(MealMasterWriter, RecipesMadeInTheProgramComeBackThroughBothKindsOfFile)
{
    Kitchen kitchen;
    PRecipe* cake = kitchen.recipe("Cakes", "Sponge cake", 4);
    kitchen.ingredient(cake, "Flour", 0.5F, "cup");
    kitchen.ingredient(cake, "Sugar", 0.125F, "tbsp", "sifted");
    kitchen.ingredient(cake, "Butter", 37.5F, "g");
    kitchen.ingredient(cake, "Eggs", 0.3F, "piece", "beaten");
    kitchen.ingredient(cake, "Garlic", 2, "clove");
    kitchen.ingredient(cake, "Lemon zest", 1.0F / 3, "tsp");
    cake->Instructions = "  Beat the eggs.\r\n\r\n  Fold in the flour.\r\n1/2 of it first.\r\n";
    PRecipe* soup = kitchen.recipe("Soups", "Broth", 3);
    kitchen.ingredient(soup, "Water", 1.0F / 3, "l");
    PRecipe* empty = kitchen.recipe("Soups", "Nothing yet", 2);
    for (PRecipe* recipe : {cake, soup, empty})
        setTicked(recipe, true);

    QTemporaryDir dir;
    const QString mmf = dir.filePath("cakes.mmf");
    const QString rdat = dir.filePath("cakes.rdat");
    saveMealMaster(mmf, kitchen.recipes.get());
    saveRecipeExchange(rdat, kitchen.recipes.get());
    const MealMasterImport fromMealMaster = loadMealMaster(mmf, "Imported");
    const std::unique_ptr<PItem> fromExchange = loadRecipeExchange(rdat);

    // The exchange file keeps everything as it is.
    const std::string written = recipeSummary(kitchen.recipes.get());
    EXPECT_EQ(recipeSummary(fromExchange.get()), written);
    expectAsRead(kitchen.recipes.get());
    EXPECT_EQ(recipeSummary(fromMealMaster.recipes.get()), recipeSummary(kitchen.recipes.get()));
    EXPECT_EQ(fromMealMaster.report.recipesRead, 3);
}

// Reading, writing and reading again gives the same recipes, for every
// dialect the reader takes: what was read once writes as it reads.
TEST(MealMasterWriter, WhatWasReadWritesAsItReads)
{
    const std::string foreign =
        "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n \r\n      Title: Pasta\r\n Categories: Main dish, Quick\r\n"
        "   Servings:  3\r\n \r\n    200 g  spaghetti\r\n-----SAUCE-----\r\n  1 1/3 c  tomatoes; crushed\r\n"
        "1 tsp. oregano\r\n      2    cloves garlic\r\n      1    red onion, thinly\r\n           -sliced\r\n"
        "           salt\r\n \r\n  Cook and serve.\r\n-----MORE-----\r\n  Good cold.\r\n\r\nMMMMM\r\n";
    const MealMasterImport first = readMealMaster(foreign, "Imported");
    tickRecipesNamed(first.recipes.get(), {});
    const MealMasterImport second = readMealMaster(writeMealMaster(first.recipes.get()), "Imported");
    EXPECT_EQ(recipeSummary(second.recipes.get()), recipeSummary(first.recipes.get()));
    EXPECT_EQ(recipeSummary(first.recipes.get()),
              "[Main dish]\nPasta (3)\n  66.6667|g|spaghetti\n"
              "  0.444444|cup|tomatoes|crushed\n  0.333333|tsp|oregano\n"
              "  0.666667||cloves garlic\n  0.333333||red onion, thinly sliced\n"
              "  0||salt\n  > SAUCE\n  >   Cook and serve.\n  > MORE\n"
              "  >   Good cold.\n");
}

} // namespace
} // namespace listrel

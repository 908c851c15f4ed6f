// SPDX-License-Identifier: GPL-3.0-or-later
// MealMaster text from outside, and the amounts recipes write: any bytes
// read, in the encoding they show and as code page 437. What reads holds
// recipe categories of recipes of ticked ingredients, names of at most 50
// characters, at least one serving and amounts that are numbers from 0 up;
// the report counts every recipe read and tells the lines of those left out
// in order; written again and read back it gives the same recipes under the
// same categories. An amount reads as nothing or as a number from 0 up that
// the quantity column holds in its seven characters.

#include "exchange/mealmaster_layout.h"
#include "exchange/mealmaster_quantity.h"
#include "exchange/mealmaster_reader.h"
#include "exchange/mealmaster_writer.h"
#include "exchange/recipe_ticks.h"
#include "grocery/category_tree.h"
#include "model/item_tree.h"
#include "recipes/amount_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace listrel;

void checkAmount(std::string_view text)
{
    const auto amount = readAmountText(text);
    if (amount && !(std::isfinite(*amount) && *amount >= 0))
        std::abort();
    if (amount && formatMealMasterQuantity(*amount).size() != QuantityWidth)
        std::abort();
    const auto leading = leadingAmount(text);
    if (leading && (leading->length == 0 || leading->length > text.size() || !std::isfinite(leading->value)))
        std::abort();
}

void checkName(const std::string& name)
{
    if (name.size() > MaxNameLength || (!name.empty() && (name.front() == ' ' || name.back() == ' ')))
        std::abort();
}

// The titles of the recipes, each after its category's name.
std::vector<std::string> recipesOf(const PItem* root)
{
    std::vector<std::string> titles;
    walkForest(root->FirstChild, [&](const PItem* node) {
        if (const auto* recipe = as<PRecipe>(node)) {
            titles.push_back(as<PRecipeCat>(node->Parent)->Caption + '/' + recipe->Caption);
            return false;
        }
        return true;
    });
    return titles;
}

void checkRead(const MealMasterImport& read)
{
    const PItem* root = read.recipes.get();
    int64_t recipes = 0;
    walkForest(root->FirstChild, [&](const PItem* node) {
        if (const auto* category = as<PRecipeCat>(node)) {
            if (node->Parent != root || category->Caption.empty())
                std::abort();
            checkName(category->Caption);
        } else if (const auto* recipe = as<PRecipe>(node)) {
            if (!as<PRecipeCat>(node->Parent) || recipe->Servings < 1 || recipe->Caption.empty())
                std::abort();
            checkName(recipe->Caption);
            ++recipes;
        } else if (const auto* ingredient = as<PIngredient>(node)) {
            if (!as<PRecipe>(node->Parent) || ingredient->ProductNameText.empty() || ingredient->Product
                || !ingredient->Checked || !(std::isfinite(ingredient->Amount) && ingredient->Amount >= 0))
                std::abort();
        } else {
            std::abort();
        }
    });
    if (recipes != read.report.recipesRead || read.report.recipesWithReplacements > recipes)
        std::abort();
    int64_t line = 0;
    for (const SkippedRecipe& skipped : read.report.skipped) {
        if (skipped.line <= line || skipped.name.empty())
            std::abort();
        line = skipped.line;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkAmount(bytes.substr(0, 16));

    const MealMasterImport read = readMealMaster(bytes, "Imported");
    checkRead(read);
    checkRead(readMealMaster(bytes, "Imported", TextEncoding::Cp437));

    // What the writer wrote is Windows-1252, whatever its bytes could also be.
    tickRecipesNamed(read.recipes.get(), {});
    const MealMasterImport again =
        readMealMaster(writeMealMaster(read.recipes.get()), "Imported", TextEncoding::Windows1252);
    if (recipesOf(again.recipes.get()) != recipesOf(read.recipes.get()) || !again.report.skipped.empty())
        std::abort();
    return 0;
}

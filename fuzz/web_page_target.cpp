// SPDX-License-Identifier: GPL-3.0-or-later
// Web pages from outside: any bytes read as a page, and as the text of a
// JSON-LD script, through readWebRecipes (the byte scan, the tolerant JSON
// reader, microdata through gumbo, the schema.org fields, the ingredient
// lines); the bytes also through htmlToText. What reads holds recipe
// categories of recipes of ticked ingredients that name a product, names of
// at most 50 characters without blanks at their ends, at least one serving,
// amounts that are numbers from 0 up, a preparation time within the day; the
// report counts every recipe read; every picture belongs to a recipe read
// and, on a page read from an address, is an http or https address.

#include "exchange/web_recipe_reader.h"
#include "grocery/category_tree.h"
#include "model/item_tree.h"
#include "text/html_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace listrel;

void checkName(const std::string& name)
{
    if (name.empty() || name.size() > MaxNameLength || name.front() == ' ' || name.back() == ' ')
        std::abort();
}

// `fetched`: read from the address it was fetched from.
void checkRead(const WebRecipeImport& read, bool fetched)
{
    const PItem* root = read.recipes.get();
    int64_t recipes = 0;
    int64_t ingredients = 0;
    std::set<const PRecipe*> all;
    walkForest(root->FirstChild, [&](const PItem* node) {
        if (const auto* category = as<PRecipeCat>(node)) {
            if (node->Parent != root)
                std::abort();
            checkName(category->Caption);
        } else if (const auto* recipe = as<PRecipe>(node)) {
            if (!as<PRecipeCat>(node->Parent) || recipe->Servings < 1 || !(recipe->PrepTime >= 0)
                || !(recipe->PrepTime < 1))
                std::abort();
            checkName(recipe->Caption);
            all.insert(recipe);
            ++recipes;
        } else if (const auto* ingredient = as<PIngredient>(node)) {
            if (!as<PRecipe>(node->Parent) || ingredient->ProductNameText.empty() || ingredient->Product
                || !ingredient->Checked || !(std::isfinite(ingredient->Amount) && ingredient->Amount >= 0))
                std::abort();
            ++ingredients;
        } else {
            std::abort();
        }
        return true;
    });
    if (recipes != read.report.recipesRead || ingredients != read.report.ingredientsRead
        || read.report.recipesWithReplacements > recipes)
        std::abort();
    for (const WebRecipePicture& picture : read.pictures)
        if (!all.contains(picture.recipe) || picture.address.empty()
            || (fetched && !(picture.address.starts_with("http://") || picture.address.starts_with("https://"))))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkRead(readWebRecipes(bytes, "Imported"), false);
    const std::string script = "<script type=\"application/ld+json\">" + std::string(bytes) + "</script>";
    checkRead(readWebRecipes(script, "Imported", QStringLiteral("https://page.example/recipe")), true);
    htmlToText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return 0;
}

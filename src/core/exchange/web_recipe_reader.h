// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/mealmaster_reader.h"
#include "model/item.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Recipes of web pages, as sites describe them for search engines: the
// schema.org Recipe type in JSON-LD scripts, found by scanning the page's
// bytes, and, on pages without one, in microdata, read with an HTML5
// parser. They are read into the tree MealMaster text is read into, so that
// the same tick window and import merge take them.

namespace listrel {

// A recipe's picture on the web, which the program fetches when it imports the recipe.
struct WebRecipePicture {
    PRecipe* recipe = nullptr;
    // An absolute http or https address.
    std::string address;
};

struct WebRecipeImport {
    // As readMealMaster gives them: categories holding recipes holding
    // ticked ingredients with their amounts per serving, units, products'
    // names and manners. A recipe's name is cut to the longest name, its
    // instructions are the steps one a line, then a blank line and
    // "Source: ADDRESS" when the page's address is known; its servings,
    // preparation time and nutrition per serving are those the page gives.
    std::unique_ptr<PItem> recipes;
    // Recipes without a name are left out, with the line their script starts on.
    MealMasterReport report;
    // The pictures still to fetch, of the recipes that have one.
    std::vector<WebRecipePicture> pictures;
};

// The recipes of `page`, with the address it was read from when it was
// fetched (empty for a saved page: then it is the address the page gives
// itself). Recipes without a category go to `uncategorised`.
WebRecipeImport readWebRecipes(std::string_view page, std::string_view uncategorised, const QString& pageAddress = {});

// The recipes of a saved page: a picture the browser saved beside it (in
// its "NAME_files" folder) is taken from there. Raises FileOpenError, or
// StreamReadError when reading fails.
WebRecipeImport loadWebRecipes(const QString& path, std::string_view uncategorised);

} // namespace listrel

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

// A recipe's picture: on the web, which the program fetches when it imports
// the recipe from a link, or saved with the page.
struct WebRecipePicture {
    // Where the picture of a saved page is.
    enum class Saved : uint8_t {
        NotLooked, // a page read from memory: the address is to be fetched
        Found,     // in the folder saved with the page: `file`
        NotThere,  // not in that folder
        Outside,   // named by a path that leaves the folder, or an absolute one: never read
    };

    PRecipe* recipe = nullptr;
    // An absolute http or https address; on a page that names no address of
    // its own, the reference as the page writes it ("Page_files/dish.jpg").
    std::string address;
    Saved saved = Saved::NotLooked;
    QString file;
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

// The recipes of a saved page. A picture the browser saved beside it, in
// its "NAME_files" folder, is looked for there: by the file name of its web
// address, or by the path the page gives relative to itself, which must
// stay within that folder. A recipe's picture field names the file found
// (when the field holds its path); nothing is fetched. Raises
// FileOpenError, or StreamReadError when reading fails.
WebRecipeImport loadWebRecipes(const QString& path, std::string_view uncategorised);

} // namespace listrel

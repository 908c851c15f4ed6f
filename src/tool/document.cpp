// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"

#include "exchange/mealmaster_reader.h"
#include "exchange/recipe_exchange.h"
#include "exchange/web_recipe_reader.h"
#include "grocery/list_document.h"
#include "grocery/list_import.h"
#include "io/database_file.h"

namespace listrel::tool {

namespace {

// Every kind but the database goes through this, giving a Document of exactly one tree.
Document oneTree(std::string name, std::unique_ptr<PItem> root)
{
    Document trees;
    trees.push_back({std::move(name), std::move(root)});
    return trees;
}

// The six trees are moved out in this fixed order, which is the order dump prints them and check
// counts them.
Document namedTrees(Database db)
{
    Document trees;
    trees.push_back({"GroceryTree", std::move(db.GroceryTree)});
    trees.push_back({"RecipeTree", std::move(db.RecipeTree)});
    trees.push_back({"EventTree", std::move(db.EventTree)});
    trees.push_back({"UnitList", std::move(db.UnitList)});
    trees.push_back({"MannerList", std::move(db.MannerList)});
    trees.push_back({"MealList", std::move(db.MealList)});
    return trees;
}

} // namespace

std::string_view skipReasonText(SkippedRecipe::Reason reason)
{
    switch (reason) {
    case SkippedRecipe::Reason::NoTitle:
        return "no title";
    case SkippedRecipe::Reason::Binary:
        // Binary falls through to the return after the switch, as does any value outside the enum,
        // so some text is always returned.
        break;
    }
    return "binary data";
}

Document readDocument(std::string_view bytes, FileKind kind, size_t* valuesReset, TextEncoding encoding,
                      MealMasterReport* report)
{
    // The database, list and exchange readers add to valuesReset themselves. The MealMaster and
    // web readers return a report instead, whose count is handled below.
    switch (kind) {
    case FileKind::Database:
        return namedTrees(readDatabase(bytes, valuesReset));
    case FileKind::GroceryList:
        return oneTree("GroceryTree", readListDocument(bytes, valuesReset));
    case FileKind::RecipeExchange:
        return oneTree("RecipeTree", readRecipeExchange(bytes, valuesReset));
    case FileKind::MealMaster: {
        MealMasterImport read = readMealMaster(bytes, UncategorisedRecipes, encoding);
        // Added, not assigned, so the caller's total can sum over several reads.
        if (valuesReset)
            *valuesReset += static_cast<size_t>(read.report.valuesReset);
        // The report is moved out only when the caller asked for one.
        if (report)
            *report = std::move(read.report);
        return oneTree("RecipeTree", std::move(read.recipes));
    }
    case FileKind::WebPage: {
        WebRecipeImport read = readWebRecipes(bytes, UncategorisedRecipes);
        if (valuesReset)
            *valuesReset += static_cast<size_t>(read.report.valuesReset);
        if (report)
            *report = std::move(read.report);
        return oneTree("RecipeTree", std::move(read.recipes));
    }
    case FileKind::ListImport:
        // Imported products that name no category are put under UncategorisedRecipes.
        return oneTree("GroceryTree", readGroceryImport(bytes, UncategorisedRecipes, valuesReset));
    }
    // Reached only for a kind outside the enum, and gives an empty Document.
    return {};
}

} // namespace listrel::tool

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The import merge: moves the ticked recipes of an imported recipe tree (a
// MealMaster text or a recipe exchange file read into a tree) into the
// recipe tree and links every ingredient to a product of the grocery
// catalogue, found by name or made.

namespace listrel {

// An ingredient whose product the catalogue does not hold by its name.
struct UnknownProduct {
    std::string_view productName;
    std::string_view manner;
    // The category the file names for the product; may be empty.
    std::string_view suggestedCategory;
    // A product of the catalogue a user would call the same (the singular
    // or plural of the name, or the name before its first comma or
    // semicolon), proposed instead of a new one; none when there is none.
    PProduct* suggestedProduct = nullptr;
};

struct UnknownProductAnswer {
    enum class Choice {
        // A new product in `category`.
        Add,
        // The ingredient links `product`: the suggested one or another the user chose.
        UseProduct,
        DontAdd,
        StopImport,
    };
    Choice choice = Choice::DontAdd;
    // The product's name as the user left it; blank keeps the imported one.
    std::string productName;
    std::string manner;
    // The store or category chosen in the window: with Add, it takes the new
    // product. The category chosen last takes the rest of the import's
    // unknown products once the user asks not to be asked again.
    PCat* category = nullptr;
    PProduct* product = nullptr;
    // "Do not show this dialog again": no more questions in this import.
    bool doNotAskAgain = false;
    // Categories the user made in the grocery tree while answering.
    std::vector<PCat*> createdCategories;
};

// What the merge asks and tells halfway. The program answers with the
// choose-category dialog and a progress window, tests with scripts.
class ImportMergePrompter {
public:
    virtual ~ImportMergePrompter() = default;
    virtual UnknownProductAnswer unknownProduct(const UnknownProduct& question) = 0;
    // `done` of the `total` steps (ticked recipes and their ingredients) are
    // merged; told before each recipe and every few thousand ingredients.
    // False stops the merge before the next recipe; what was merged stays, whole.
    virtual bool progress(int64_t done, int64_t total) = 0;
};

struct ImportMergeResult {
    // The last recipe added, which becomes the current recipe; none when
    // nothing was added.
    PRecipe* lastRecipe = nullptr;
    int64_t recipesMerged = 0;
    int64_t productsMade = 0;
    // Ingredients the user chose not to add, and those of a recipe the user stopped in.
    int64_t ingredientsLeftOut = 0;
    // The user stopped the import before its end.
    bool stopped = false;
};

// Merges the ticked nodes of `imported` (recipe categories holding recipes
// holding ingredients; unticked categories are skipped with everything
// below them) into `recipeRoot`, in document order, moving the merged
// ingredients out of `imported`:
// - a category joins the category of the same name (ignoring case) at the
//   same place, or is added there;
// - a recipe is copied with all its fields and ingredients, which are ticked;
// - an ingredient links the product named by its ProductNameText (ignoring
//   case). With `promptImport` on, a product not found is asked about, with
//   a product of a similar name as a suggestion, unless the file names a
//   category of the catalogue and there is no such product, in which case
//   it is made there; "do not ask again" sends the rest of this import's
//   unknown products to the category chosen last, without changing the
//   preference. With `promptImport` off, a product not found is made in the
//   category the file names, else in the grocery category "Untitled", made
//   once when missing.
// A product made gets amount 1 and the unit's name from the unit table.
ImportMergeResult mergeImportedRecipes(PItem* recipeRoot, PItem* groceryRoot, PItem* imported, bool promptImport,
                                       ImportMergePrompter& prompter);

} // namespace listrel

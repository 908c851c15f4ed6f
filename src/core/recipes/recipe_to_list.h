// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "settings/settings.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// Putting recipes onto the grocery list: each ticked ingredient's product
// goes on the list with the amount the wanted servings need. When the
// product is on the list already, when its unit differs from the
// ingredient's, or when the user wants to be asked every time, a question
// shows both amounts and lets the user choose the total, skip the product or
// stop. The questions go through RecipeToListPrompts, which the program
// answers with dialogs and tests with scripted answers.

namespace listrel {

// What a recipe asks of one product: an amount in a unit.
struct ProductNeed {
    PProduct* product = nullptr;
    double amount = 0;
    Text unit;
};

// What the question about one need shows and proposes.
struct ConflictProposal {
    const PProduct* product = nullptr;
    bool onList = false;
    // The amount needed, in the need's unit.
    double needed = 0;
    Text neededUnit;
    // The product's amount and unit, shown while it is on the list.
    double current = 0;
    Text currentUnit;
    // The proposed total, in the product's unit.
    double total = 0;
    Text totalUnit;
    // What "+" writes: the current amount plus the amount needed.
    double sum = 0;
    // The total would go beyond MaxAmount and stops there (so does the sum).
    bool limited = false;
    // The amount needed in the product's unit, when the two units are of
    // the same kind but spelt differently (300 g as 0.3 kg).
    std::optional<double> converted;
};

struct ConflictAnswer {
    enum class Choice { Add, DontAdd, Stop };
    Choice choice = Choice::DontAdd;
    // With Add: the total and unit the product gets.
    double total = 0;
    Text unit;
    // "Do not show this dialog again": ask only when needed from now on.
    bool doNotShowAgain = false;
};

class RecipeToListPrompts {
public:
    virtual ~RecipeToListPrompts() = default;
    // The number of servings wanted, at least 1, with `proposed` offered;
    // none when the user closed the question.
    virtual std::optional<uint16_t> servings(uint16_t proposed) = 0;
    virtual ConflictAnswer conflict(const ConflictProposal& proposal) = 0;
    // The recipe went onto the list while asking is off: a brief sign that
    // it did.
    virtual void progress() = 0;
    // The product's amount would have gone beyond MaxAmount and stopped there.
    virtual void limitReached(const PProduct& product) = 0;
};

// The needs of a recipe's ticked ingredients for `servings`, in tree order,
// one per ingredient.
std::vector<ProductNeed> recipeNeeds(const PRecipe& recipe, uint16_t servings);

ConflictProposal proposeConflict(const ProductNeed& need);

// "0.25 kg + 300 g = 0.55 kg" for a converted need on the list, "300 g =
// 0.3 kg" for one not on the list; empty when nothing was converted.
QString conversionNote(const ConflictProposal& proposal, const QLocale& locale);

// What became of each need handed to placeNeeds.
struct ListingReport {
    // The needs that went onto the list, with the total and unit written.
    std::vector<ProductNeed> added;
    // The needs the user chose not to add, and those left when the user stopped.
    std::vector<ProductNeed> skipped;
    bool stopped = false;
};

// Puts the needs onto the list in order: without a question when the
// product is not on the list, its unit is the need's and the settings do
// not ask for every product; otherwise as the answer to the question says.
// Writing a total clears the product's fraction. A need or a proposed total
// beyond MaxAmount stops at MaxAmount, and the prompts hear of the product.
ListingReport placeNeeds(const std::vector<ProductNeed>& needs, Settings& settings, RecipeToListPrompts& prompts);

// NothingTicked: the recipe has no ticked ingredient, so nothing can go on
// the list; the command says so (message RecipeNothingTicked).
enum class RecipeToListEnd { Done, Stopped, Cancelled, NothingTicked };

// The command for one recipe: with no ticked ingredient it ends at once;
// otherwise it asks the servings (offering the recipe's, where 0 counts as
// 1), then places the needs of its ticked ingredients; progress() follows
// when the recipe went on the list whole and asking is off at the end.
RecipeToListEnd addRecipeToList(const PRecipe& recipe, Settings& settings, RecipeToListPrompts& prompts);

// A servings text of the question: a whole number from 1 to 65535, or the
// message that refuses it.
std::variant<uint16_t, int32_t> readServingsWanted(QStringView text);

// A total typed into the question: "." or "," as the decimal point, from 0
// up to MaxAmount, or the message that refuses it.
std::variant<double, int32_t> readTotal(QStringView text);

} // namespace listrel

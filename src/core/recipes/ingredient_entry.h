// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "model/product_array.h"
#include "settings/settings.h"
#include "text/texts.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <variant>

// The rules of the ingredient panel: what adding, editing and stepping an
// ingredient's amount do to a recipe. Amounts are kept per serving and shown
// for the recipe's servings.

namespace listrel {

// The texts of the ingredient panel as the user sees them.
struct IngredientForm {
    QString caption;
    QString amount;
    QString unit;
    QString manner;
};

// Where a refused entry sends the user back to: a box of the panel, or the
// store and category tree for a new product's place.
enum class IngredientField { Caption, Amount, Unit, Manner, Tree };

struct IngredientRefusal {
    IngredientField field;
    QString text;
};

// A recipe of 0 servings counts as 1, so amounts are neither divided by 0 nor lost.
uint16_t servingsOf(const PRecipe& recipe);

// An ingredient's amount as the ingredient list shows it: for all servings,
// with two decimals, thousands grouped as the locale groups them.
QString shownAmount(const PIngredient& ingredient, const PRecipe& recipe, const QLocale& locale);
// The same amount in the edit box, not grouped, as the user types it.
QString editedAmount(const PIngredient& ingredient, const PRecipe& recipe, const QLocale& locale);

// The product an ingredient of `form` gets: `picked` when the user picked one,
// else the product of that name in any letter case, else none (a new one).
PProduct* productFor(const IngredientForm& form, PProduct* picked, const ProductArray& products);

// What a successful add made.
struct AddedIngredient {
    PIngredient* ingredient = nullptr;
    // The product made for a name no product has, or none.
    PProduct* newProduct = nullptr;
};

// Adds an ingredient of `form` to the recipe, linked to `picked`, to the
// product of the typed name, or to a new product in `entryNode` made with
// the product dialog's rules. Every check runs before anything changes, so
// a refusal leaves the recipe, the grocery tree and `products` as they were.
std::variant<AddedIngredient, IngredientRefusal> addIngredient(PRecipe& recipe, const IngredientForm& form,
                                                               PProduct* picked, PCat* entryNode,
                                                               ProductArray& products, const Texts& texts,
                                                               const Settings& settings, const QLocale& locale);

// Stores the edited amount, unit and manner into the ingredient; the amount
// replaces the old one whole, fraction included. None when stored.
std::optional<IngredientRefusal> saveIngredient(PIngredient& ingredient, const PRecipe& recipe,
                                                const IngredientForm& form, const Texts& texts, const QLocale& locale);

// A click into the amount column: one more (`step` +1) or one less (-1) of
// the shown amount. One less only while more than 1 is shown.
void stepIngredientAmount(PIngredient& ingredient, const PRecipe& recipe, int step);

} // namespace listrel

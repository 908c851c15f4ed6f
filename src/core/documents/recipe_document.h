// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document_model.h"
#include "document_settings.h"
#include "model/item.h"

#include <vector>

namespace listrel {

// A recipe: its name, its servings and preparation time where they are set,
// a rule, the instructions in their own lines, then one row per ingredient
// with the quantity for all its servings. Without blocks for a node that is
// not a recipe (a recipe category), which prints as nothing.
DocumentModel recipeDocument(const PItem* node, const DocumentSettings& settings);

// The rows of a recipe's ingredients, in child order, each with the quantity
// for all the recipe's servings, as its document lists them.
std::vector<ItemRow> ingredientRows(const PRecipe& recipe, const DocumentSettings& settings);

} // namespace listrel

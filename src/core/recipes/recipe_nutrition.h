// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <cstdint>
#include <vector>

// A recipe's nutrition per serving, worked out from its ingredients: each
// ingredient's product keeps its values per one of its unit, and the
// ingredient's amount per serving, converted into the product's unit where
// the units convert (unit_conversion.h), says how many of them a serving
// holds.

namespace listrel {

struct NutritionPerServing {
    uint16_t energy = 0;
    uint16_t carbo = 0;
    uint16_t protein = 0;
    uint16_t fat = 0;
};

// Why an ingredient added nothing.
enum class NutritionGap {
    NoProduct,        // it names no product
    NoValues,         // its product has no nutrition values
    UnitsDoNotConvert // its unit does not convert into its product's
};

struct IngredientGap {
    const PIngredient* ingredient = nullptr;
    NutritionGap gap = NutritionGap::NoValues;
};

struct RecipeNutrition {
    // Rounded to whole numbers, each within what the recipe's box takes
    // (MaxNutritionValue, MaxNutritionGrams).
    NutritionPerServing perServing;
    // A value went beyond its box and stopped there.
    bool limited = false;
    // The ingredients that added nothing, in recipe order.
    std::vector<IngredientGap> gaps;
};

RecipeNutrition recipeNutrition(const PRecipe& recipe);

// Writes the values into the recipe's fields.
void storeNutrition(PRecipe& recipe, const NutritionPerServing& values);

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/recipe_nutrition.h"

#include "model/value_limits.h"
#include "recipes/unit_conversion.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace listrel {

namespace {

bool hasValues(const PProduct& product)
{
    return product.Energy || product.Carbo || product.Proteines || product.Fat;
}

// How many of the product's unit one serving takes; none when the units do not convert.
std::optional<double> unitsPerServing(const PIngredient& ingredient, const PProduct& product)
{
    if (ingredient.UnitName == product.UnitName)
        return ingredient.amount();
    const std::optional<double> factor = conversionFactor(ingredient.UnitName, product.UnitName);
    if (!factor)
        return std::nullopt;
    return ingredient.amount() * *factor;
}

uint16_t rounded(double value, double limit, bool& limited)
{
    const double whole = std::max(0.0, std::round(value));
    if (whole > limit) {
        limited = true;
        return static_cast<uint16_t>(limit);
    }
    return static_cast<uint16_t>(whole);
}

} // namespace

RecipeNutrition recipeNutrition(const PRecipe& recipe)
{
    RecipeNutrition result;
    double energy = 0;
    double carbo = 0;
    double protein = 0;
    double fat = 0;
    for (const PItem* node = recipe.FirstChild; node; node = node->Next) {
        const auto* ingredient = as<PIngredient>(node);
        if (!ingredient)
            continue;
        const PProduct* product = ingredient->Product;
        if (!product) {
            result.gaps.push_back({ingredient, NutritionGap::NoProduct});
            continue;
        }
        if (!hasValues(*product)) {
            result.gaps.push_back({ingredient, NutritionGap::NoValues});
            continue;
        }
        const std::optional<double> units = unitsPerServing(*ingredient, *product);
        if (!units) {
            result.gaps.push_back({ingredient, NutritionGap::UnitsDoNotConvert});
            continue;
        }
        energy += *units * product->Energy;
        carbo += *units * product->Carbo;
        protein += *units * product->Proteines;
        fat += *units * product->Fat;
    }
    result.perServing = {
        rounded(energy, MaxNutritionValue, result.limited), rounded(carbo, MaxNutritionGrams, result.limited),
        rounded(protein, MaxNutritionGrams, result.limited), rounded(fat, MaxNutritionGrams, result.limited)};
    return result;
}

void storeNutrition(PRecipe& recipe, const NutritionPerServing& values)
{
    recipe.Energy = values.energy;
    recipe.Carbo = values.carbo;
    recipe.Proteines = values.protein;
    recipe.Fat = values.fat;
}

} // namespace listrel

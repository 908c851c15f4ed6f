// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_recipes.h"

#include "model/item_tree.h"
#include "model/text.h"

namespace listrel {

EventRecipes::EventRecipes(const PItem* recipeRoot)
{
    walkForest(recipeRoot->FirstChild, [this](const PItem* node) {
        if (const auto* recipe = as<PRecipe>(node))
            byName_.try_emplace(upperAscii(recipe->Caption), recipe);
        // Ingredients hold no recipes.
        return !as<PRecipe>(node);
    });
}

const PRecipe* EventRecipes::of(const PEvent& event) const
{
    const auto found = byName_.find(upperAscii(event.Caption));
    return found == byName_.end() ? nullptr : found->second;
}

} // namespace listrel

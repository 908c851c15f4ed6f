// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <string>
#include <unordered_map>

namespace listrel {

// The recipe an event names, as the calendar finds it: the first recipe in
// tree order whose name is the event's, ignoring letter case. The recipe
// tree is walked once, when this is made.
class EventRecipes {
public:
    explicit EventRecipes(const PItem* recipeRoot);

    // The recipe `event` names, or none.
    const PRecipe* of(const PEvent& event) const;

private:
    // By the upper-cased name.
    std::unordered_map<std::string, const PRecipe*> byName_;
};

} // namespace listrel

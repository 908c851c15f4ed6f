// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/event_columns.h"
#include "model/item.h"
#include "recipes/recipe_to_list.h"
#include "text/texts.h"

#include <QDate>
#include <QString>

#include <vector>

// Shopping for the meals planned on some days: the recipe of each event of
// those days, what all of them need of each product, and what became of it.

namespace listrel {

struct PlannedNeeds {
    // What the recipes need of each product, in the order the products first
    // come up; one need per product, except where the recipes count a product
    // in units that cannot be converted into each other.
    std::vector<ProductNeed> needs;
    // The events of those days, in date-time order, and those whose name is
    // no recipe's.
    std::vector<const PEvent*> events;
    std::vector<const PEvent*> withoutRecipe;
};

// For each event from `first` to `last` (both included), the first recipe in
// tree order whose name is the event's, ignoring letter case, counted with
// its servings; each ticked ingredient adds to its product's need.
PlannedNeeds plannedNeeds(PItem* eventRoot, const PItem* recipeRoot, QDate first, QDate last);

// What the user is told at the end: what was added, what was not, and the
// events that name no recipe.
QString mealPlanReport(const PlannedNeeds& planned, const ListingReport& listed, const Texts& texts,
                       const DateTimeFormat& format);

} // namespace listrel

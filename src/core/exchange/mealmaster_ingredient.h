// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recipes/unit_table.h"

#include <cstddef>
#include <optional>
#include <string_view>

// One ingredient of a MealMaster ingredient line, as the writers of the
// format lay it out: in its columns (quantity, unit code, name), or loosely
// ("1 tsp. baking soda", "    3/4    c. granulated sugar"), or as the
// continuation of the ingredient above ("           -thinly sliced").

namespace listrel {

struct IngredientText {
    // The quantity of the whole recipe; none when the line gives none.
    std::optional<double> quantity;
    // The unit, when the unit table knows it.
    const Unit* unit = nullptr;
    // The unit as written when the table does not know it.
    std::string_view unknownUnit;
    // The product's name, with the preparation after a ";" when there is one.
    std::string_view name;
    // A continuation line: `name` goes on the name of the ingredient above.
    bool continues = false;
};

IngredientText readIngredientText(std::string_view part);

// Whether `part` is laid out in the columns: a quantity (or nothing) in
// the first seven, a blank, the unit column, a blank and a name from
// column 11; or a continuation line. Instructions seldom look like this.
bool inIngredientColumns(std::string_view part);

// Where the right ingredient starts on a line of two, or npos for a line of one.
size_t rightColumnOf(std::string_view line);

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The one table of the units amounts are measured in. Each unit has the
// name the program shows and gives its products and ingredients ("tbsp"),
// its two-letter MealMaster code when the format has one ("tb"), the
// spellings people and other programs write for it ("Tbsp.",
// "tablespoons"), and, for metric weights and volumes, its size, by which
// amounts convert. Every reader and writer of units goes through it.

namespace listrel {

enum class Measure { None, Weight, Volume };

struct Unit {
    // The name ingredients and products take, in Windows-1252.
    std::string_view name;
    // The MealMaster code written in the unit column; empty when the format has none.
    std::string_view code;
    Measure measure = Measure::None;
    // Grams or millilitres; 0 for units without a known size.
    double size = 0;
};

// The unit `text` names: its name, its code or one of its spellings,
// ignoring letter case, blanks around it, periods ("fl. oz.") and a plural
// "s" or "es". The one-letter codes are the exception: "t" is the teaspoon
// and "T" the tablespoon. Nullptr for a text that names no unit of the table.
const Unit* findUnit(std::string_view text);

} // namespace listrel

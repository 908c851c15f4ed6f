// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Amounts as recipes from outside write them, read one way for every
// reader of recipes (MealMaster text, and what else imports recipes), in
// Windows-1252 text:
// - whole numbers "3" and decimals with a period or a comma "0.5", "1,5", ".25";
// - fractions "1/2", "1 / 2" and the code page's "¼", "½", "¾";
// - mixed numbers "1 1/2", "1-1/2", "1½", "1 ½";
// - ranges, which count by their first value: "1-2", "1 1/2 - 2", "2 to 3".
// And the unit written after an amount, by the one unit table.

namespace listrel {

struct Unit;

struct LeadingAmount {
    double value = 0;
    // The characters of the text the amount takes, blanks before it included.
    size_t length = 0;
};

// The amount `text` starts with (after blanks), as long as it goes; none
// when the text does not start with one. "2 c flour" gives 2 and the length
// of "2"; "1 1/2 tsp" 1.5. A fraction over 0 is no amount.
std::optional<LeadingAmount> leadingAmount(std::string_view text);

// The amount that is all of `text` but the blanks around it; none for an
// empty text or one with anything else in it.
std::optional<double> readAmountText(std::string_view text);

struct LeadingUnit {
    const Unit* unit = nullptr;
    // What follows the unit, without the blanks around it and an "of" after
    // the unit ("can of tomatoes").
    std::string_view rest;
};

// A unit of the unit table written as the first one or two words of `text`
// ("c. granulated sugar", "fl oz milk", "EL Zucker") when a name follows it;
// none otherwise. A lone "x" is no unit there: it means "times".
std::optional<LeadingUnit> leadingUnit(std::string_view text);

} // namespace listrel

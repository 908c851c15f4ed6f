// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// An ingredient written as people write it on one line, in English or
// German, as web pages list them: "2 cups all-purpose flour, sifted",
// "1 (14 ounce) can diced tomatoes", "1 ½ EL Olivenöl", "Salz".

namespace listrel {

struct IngredientLine {
    // The amount of the whole recipe: numbers, decimals with "." or ",",
    // fractions, mixed numbers and ranges as amount_text.h reads them.
    std::optional<double> quantity;
    // The unit by the unit table's name ("tbsp" for "Tbsp." or "EL"), or a
    // counting word as written ("cloves", "Zehen"); empty for none.
    std::string unit;
    std::string product;
    // What the line says besides: notes in parentheses and after a comma,
    // joined by ", ".
    std::string manner;
};

// `line` in Windows-1252, Unicode fractions already written out as
// "1/3" after a blank (ImportedText does so).
IngredientLine readIngredientLine(std::string_view line);

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// The columns and marker lines of MealMaster text, which the reader and the
// writer share. Columns count from 0 here.

namespace listrel {

// An ingredient: the quantity of the whole recipe right-aligned in the
// first seven columns, a blank, the unit's two-letter code, a blank, then
// the product's name from column 11.
inline constexpr size_t QuantityWidth = 7;
inline constexpr size_t UnitColumn = 8;
inline constexpr size_t UnitWidth = 2;
inline constexpr size_t NameColumn = 11;
// A line of two ingredients holds the left one in its first 39 columns,
// two blanks, and the right one from column 41 on.
inline constexpr size_t LeftColumnWidth = 39;
inline constexpr size_t RightColumn = 41;

inline constexpr std::string_view RecipeStart = "---------- Recipe via Meal-Master (tm) v8.05";
inline constexpr std::string_view RecipeEnd = "-----";

// Lines that begin with five dashes or five letters M:
// - Start: a text that mentions Meal-Master in any letter case, whatever
//   else it says ("---------- Recipe via Meal-Master (tm) v8.05",
//   "----- Exported by SomeProgram [Meal-Master Export Format] -----");
// - Heading: any other text, which names a part of the ingredients
//   ("MMMMM-------TOPPING-------", "-----Dry Ingredients-----");
// - End: nothing but the marker and more dashes ("-----", "MMMMM", a row of dashes).
enum class Marker { None, Start, Heading, End };

struct MarkerLine {
    Marker kind = Marker::None;
    // A heading's text without the dashes and blanks around it.
    std::string_view heading;
};

MarkerLine markerOf(std::string_view line);

} // namespace listrel

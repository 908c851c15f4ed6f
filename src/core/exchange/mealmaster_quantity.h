// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The quantity column of MealMaster text: seven characters in front of the
// unit, holding the amount of the whole recipe as the format's writers
// write it.

namespace listrel {

// Right-aligned to the seven columns: a whole number ("2"), else a common
// fraction in halves, thirds, quarters or eighths ("1 1/2", "1/3"), else up
// to two decimals after a period ("0.2", "1.05"), never grouped, whatever
// the locale. Decimals are dropped until the quantity fits; a quantity
// beyond the column is written as the largest that fits, and no quantity
// (0, or not a number) as blanks.
std::string formatMealMasterQuantity(double quantity);

} // namespace listrel

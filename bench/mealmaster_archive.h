// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// MealMaster archives shaped like those collected from the web and from
// other recipe programs, generated for the benchmarks and for measuring the
// tool: Windows-1252 text with CR LF line ends, start lines of several
// families, mail and bulletin-board text between recipes, long instruction
// paragraphs, recipes of two ingredient columns, headings, continuation
// lines, loosely written units and preparations after a semicolon.

namespace listrel::bench {

// `recipes` recipes of about 1 KB each, the same for the same count and seed.
std::string realisticMealMasterArchive(int recipes, uint32_t seed = 2002);

// One recipe of `ingredients` ingredient lines of about 23 bytes: with
// `distinctNames` every ingredient names a product of its own ("item000042"),
// else the names come from a list of a hundred.
std::string hugeMealMasterRecipe(int ingredients, bool distinctNames);

} // namespace listrel::bench

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item.h"

#include <cstddef>
#include <cstdint>

// The one table of the values the program keeps: every reader, writer and
// dialog takes its ranges from here. A value from outside (a file, the
// clipboard, another program) that lies beyond its range is replaced as it
// enters memory and counted, so no writer ever meets one and no file the
// program writes is one it cannot read back.

namespace listrel {

// The largest effective amount and price: far beyond a household's, and
// small enough for a 32-bit float to keep a price's cents.
inline constexpr double MaxAmount = 1'000'000;
inline constexpr double MaxPrice = 1'000'000;
// Energy, carbohydrates, protein and fat are 16-bit whole numbers.
inline constexpr double MaxNutritionValue = 65535;
// Servings are 16-bit whole numbers. A count of servings taken from outside
// is at least one; a stored 0 means that none was given, and every use
// counts it as one, so the field itself holds no value out of range.
inline constexpr uint16_t MinServings = 1;
inline constexpr uint16_t MaxServings = 65535;
// The dates the calendar holds, in days since 30 December 1899: 1 January
// 100 and the last moment of 31 December 9999.
inline constexpr double FirstDay = -657434;
inline constexpr double LastDay = 2958465;

// A value fitted to its range: not a number gives the field's default,
// below the range its lowest, above it its highest.
double limitedAmount(double amount);
double limitedPrice(double price);
uint16_t limitedNutrition(double value);
uint16_t limitedServings(double servings);
DateTime limitedDate(DateTime value);

// Fits every kept value of a node to its range; how many were replaced.
// Kinds without values are left alone.
size_t fitToLimits(PItem& node);
// The same for every node below `root`.
size_t fitTreeToLimits(PItem* root);

// Whether every kept value of the node lies within its range: what the
// writers assert of each node they write.
bool withinLimits(const PItem& node);

} // namespace listrel

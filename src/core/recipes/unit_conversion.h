// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// Amounts convert between units of the same kind whose size the unit table
// (unit_table.h) knows: metric weights (mg to kg) and volumes (ml to l).
// Other units (pieces, cups, spoons) have no known size and are never
// converted.

namespace listrel {

// The factor that turns an amount in `from` into one in `to` (1000 from kg
// to g); none when either unit has no size in the table or they measure
// different things. Units are found as findUnit finds them.
std::optional<double> conversionFactor(std::string_view from, std::string_view to);

} // namespace listrel

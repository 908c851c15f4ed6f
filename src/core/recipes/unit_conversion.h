// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// Amounts convert between units of the same kind whose size the unit table
// (unit_table.h) knows: metric weights (mg to kg) and volumes (ml to l),
// and units that name a quantity of one of them, as products sold in packs
// have ("250 g", "1 l", "1,5 kg"). Other units (pieces, cups, spoons) have
// no known size and are never converted.

namespace listrel {

// The factor that turns an amount in `from` into one in `to` (1000 from kg
// to g, 0.004 from g to "250 g"); none when either unit has no size or
// they measure different things. Units are found as findUnit finds them.
std::optional<double> conversionFactor(std::string_view from, std::string_view to);

// True for a unit that names a quantity of a sized unit ("250 g"): what is
// counted in it is a number of packs.
bool namesPackSize(std::string_view unit);

} // namespace listrel

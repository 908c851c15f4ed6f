// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/unit_conversion.h"

#include "recipes/unit_table.h"

namespace listrel {

std::optional<double> conversionFactor(std::string_view from, std::string_view to)
{
    const Unit* source = findUnit(from);
    const Unit* target = findUnit(to);
    if (!source || !target || source->measure == Measure::None || source->measure != target->measure)
        return std::nullopt;
    return source->size / target->size;
}

} // namespace listrel

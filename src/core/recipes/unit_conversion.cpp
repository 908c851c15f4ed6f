// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/unit_conversion.h"

#include "recipes/unit_table.h"

#include <charconv>
#include <string>

namespace listrel {

namespace {

struct UnitSize {
    Measure measure = Measure::None;
    // Grams or millilitres in one of the unit.
    double size = 0;
    bool pack = false;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The number a unit text starts with ("250" of "250 g", "1,5" of "1,5 kg"),
// and what follows it; none without a positive number there.
std::optional<std::pair<double, std::string_view>> leadingNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    size_t end = 0;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.' || text[end] == ','))
        ++end;
    if (end == 0)
        return std::nullopt;
    std::string digits(text.substr(0, end));
    for (char& c : digits)
        if (c == ',')
            c = '.';
    double number = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || last != digits.data() + digits.size() || !(number > 0))
        return std::nullopt;
    return std::pair{number, text.substr(end)};
}

std::optional<UnitSize> sizeOf(std::string_view text)
{
    double count = 1;
    bool pack = false;
    if (const auto quantity = leadingNumber(text)) {
        count = quantity->first;
        text = quantity->second;
        pack = true;
    }
    const Unit* unit = findUnit(text);
    if (!unit || unit->measure == Measure::None)
        return std::nullopt;
    return UnitSize{unit->measure, count * unit->size, pack};
}

} // namespace

std::optional<double> conversionFactor(std::string_view from, std::string_view to)
{
    const std::optional<UnitSize> source = sizeOf(from);
    const std::optional<UnitSize> target = sizeOf(to);
    if (!source || !target || source->measure != target->measure)
        return std::nullopt;
    return source->size / target->size;
}

bool namesPackSize(std::string_view unit)
{
    const std::optional<UnitSize> size = sizeOf(unit);
    return size && size->pack;
}

} // namespace listrel

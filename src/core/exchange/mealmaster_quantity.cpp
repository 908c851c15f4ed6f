// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/mealmaster_quantity.h"

#include "exchange/mealmaster_layout.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace listrel {

namespace {

// Amounts are single-precision floats per serving, multiplied by the
// servings: 1/3 comes back as 0.33333334.
constexpr double Tolerance = 0.001;

// Formats with a period and no digit grouping, whatever the locale. When the value does not fit
// the 32-character buffer, to_chars fails and the result is empty.
std::string fixed(double value, int decimals)
{
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(digits, end) : std::string();
}

// Accepts only values within Tolerance of a whole number of at least 1. For example, 2.0004 gives
// "2" and 0.9996 gives "1", but 0.0004 rounds to 0 and gives nothing.
std::optional<std::string> whole(double quantity)
{
    const double rounded = std::round(quantity);
    if (rounded < 1 || std::abs(quantity - rounded) >= Tolerance)
        return std::nullopt;
    return fixed(rounded, 0);
}

std::optional<std::string> commonFraction(double quantity)
{
    // Adding Tolerance first keeps the whole part of 1.9996 at 2 rather than 1. For 1.3333334, the
    // whole part is 1 and the fraction is 0.3333334.
    const double wholePart = std::floor(quantity + Tolerance);
    const double fraction = quantity - wholePart;
    // Halves are tried first, so 0.5 is written "1/2" and never "2/4". With the fraction
    // 0.3333334, denominator 2 fails the tolerance and 3 gives the numerator 1.
    for (const int denominator : {2, 3, 4, 8}) {
        const double numerator = std::round(fraction * denominator);
        if (numerator < 1 || numerator >= denominator || std::abs(fraction - numerator / denominator) >= Tolerance)
            continue;
        // A whole part of 0 writes the fraction alone: 0.25 gives "1/4", while 1.25 gives "1 1/4".
        std::string text = wholePart > 0 ? fixed(wholePart, 0) + ' ' : std::string();
        return text + fixed(numerator, 0) + '/' + std::to_string(denominator);
    }
    return std::nullopt;
}

// Up to `decimals` decimals, without the zeros at their end.
std::string decimal(double quantity, int decimals)
{
    // Zeros are trimmed only when there is a period, so "10" keeps its zero. With 2 decimals, 0.2
    // goes "0.20" to "0.2", and 1.0 goes "1.00" to "1." to "1".
    std::string text = fixed(quantity, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.ends_with('0'))
            text.pop_back();
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text;
}

std::string rightAligned(const std::string& text)
{
    // Callers pass only texts no wider than QuantityWidth.
    return std::string(QuantityWidth - text.size(), ' ') + text;
}

} // namespace

std::string formatMealMasterQuantity(double quantity)
{
    // Written negated so that NaN fails the test along with zero and negative values.
    if (!(quantity > 0))
        return std::string(QuantityWidth, ' ');
    for (const auto& form : {whole(quantity), commonFraction(quantity)})
        if (form && form->size() <= QuantityWidth)
            return rightAligned(*form);
    // "0" is refused, so a small quantity that rounds away at every precision falls through to the
    // checks below.
    for (int decimals = 2; decimals >= 0; --decimals)
        if (const std::string text = decimal(quantity, decimals); text.size() <= QuantityWidth && text != "0")
            return rightAligned(text);
    if (quantity >= 1)
        return std::string(QuantityWidth, '9');
    // Less than two decimals show: as many as the column holds, else too little to show.
    for (int decimals = 3; decimals < static_cast<int>(QuantityWidth) - 1; ++decimals)
        if (const std::string text = decimal(quantity, decimals); text != "0")
            return rightAligned(text);
    // Too small to show at any precision that fits.
    return std::string(QuantityWidth, ' ');
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/mealmaster_ingredient.h"

#include "exchange/mealmaster_layout.h"
#include "recipes/amount_text.h"
#include "text/text_lines.h"

#include <algorithm>

namespace listrel {

namespace {

constexpr std::string_view Blanks = " \t";

bool isBlankCharacter(char c)
{
    return c == ' ' || c == '\t';
}

bool isQuantityCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == ',' || c == '/' || c == '-'
        || (static_cast<unsigned char>(c) >= 0xBC && static_cast<unsigned char>(c) <= 0xBE);
}

std::string_view column(std::string_view line, size_t from, size_t width = std::string_view::npos)
{
    return from < line.size() ? line.substr(from, width) : std::string_view();
}

bool blankAt(std::string_view part, size_t at)
{
    return at >= part.size() || isBlankCharacter(part[at]);
}

// The quantity columns hold a number or nothing, and the columns around
// the unit code are blank.
bool quantityAndUnitInColumns(std::string_view part)
{
    const std::string_view quantity = column(part, 0, QuantityWidth);
    return std::all_of(quantity.begin(), quantity.end(), isQuantityCharacter) && blankAt(part, QuantityWidth)
        && blankAt(part, NameColumn - 1);
}

// "-thinly sliced" after the quantity columns: the rest of the name above.
// Further left a "-" starts a list in the instructions ("- Serve hot.").
std::optional<std::string_view> continuation(std::string_view part)
{
    size_t first = 0;
    while (first < part.size() && isBlankCharacter(part[first]))
        ++first;
    if (first < QuantityWidth || first == part.size() || part[first] != '-')
        return std::nullopt;
    return trimmed(part.substr(first + 1), Blanks);
}

// A unit written at the start of the name ("c. granulated sugar", "fl oz
// milk", "can of tomatoes") goes to the unit when a name follows it.
void takeUnitFromName(IngredientText& ingredient)
{
    if (const auto found = leadingUnit(ingredient.name)) {
        ingredient.unit = found->unit;
        ingredient.name = found->rest;
    }
}

} // namespace

bool inIngredientColumns(std::string_view part)
{
    if (continuation(part))
        return true;
    const std::string_view quantity = trimmed(column(part, 0, QuantityWidth), Blanks);
    const bool number = quantity.empty() || readAmountText(quantity);
    return number && quantityAndUnitInColumns(part) && !trimmed(column(part, NameColumn), Blanks).empty()
        && !isBlankCharacter(part[NameColumn]);
}

IngredientText readIngredientText(std::string_view part)
{
    IngredientText ingredient;
    if (const auto rest = continuation(part)) {
        ingredient.continues = true;
        ingredient.name = *rest;
        return ingredient;
    }
    if (quantityAndUnitInColumns(part)) {
        if (const auto quantity = leadingAmount(column(part, 0, QuantityWidth)))
            ingredient.quantity = quantity->value;
        const std::string_view unit = trimmed(column(part, UnitColumn, UnitWidth), Blanks);
        ingredient.name = trimmed(column(part, NameColumn), Blanks);
        ingredient.unit = findUnit(unit);
        if (!ingredient.unit)
            ingredient.unknownUnit = unit;
        if (unit.empty())
            takeUnitFromName(ingredient);
        return ingredient;
    }
    // Amount, unit and name where the writer put them.
    std::string_view text = trimmed(part, Blanks);
    if (const auto quantity = leadingAmount(text)) {
        ingredient.quantity = quantity->value;
        text = trimmed(text.substr(quantity->length), Blanks);
    }
    ingredient.name = text;
    takeUnitFromName(ingredient);
    return ingredient;
}

size_t rightColumnOf(std::string_view line)
{
    if (line.size() <= RightColumn || !isBlankCharacter(line[LeftColumnWidth])
        || !isBlankCharacter(line[LeftColumnWidth + 1]))
        return std::string_view::npos;
    return inIngredientColumns(line.substr(RightColumn)) ? RightColumn : std::string_view::npos;
}

} // namespace listrel

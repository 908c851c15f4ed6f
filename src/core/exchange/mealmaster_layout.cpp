// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/mealmaster_layout.h"

#include "text/text_lines.h"

namespace listrel {

namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsIgnoringCase(std::string_view text, std::string_view lowerPrefix)
{
    if (text.size() < lowerPrefix.size())
        return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i)
        if (lowerAscii(text[i]) != lowerPrefix[i])
            return false;
    return true;
}

// "Meal-Master", "MealMaster" or "Meal Master", in any letter case.
bool mentionsMealMaster(std::string_view line)
{
    for (size_t at = 0; at + 4 <= line.size(); ++at) {
        if (!startsIgnoringCase(line.substr(at), "meal"))
            continue;
        std::string_view rest = line.substr(at + 4);
        if (rest.starts_with('-') || rest.starts_with(' '))
            rest.remove_prefix(1);
        if (startsIgnoringCase(rest, "master"))
            return true;
    }
    return false;
}

} // namespace

MarkerLine markerOf(std::string_view line)
{
    if (!line.starts_with("-----") && !line.starts_with("MMMMM"))
        return {};
    if (line.starts_with('M'))
        line.remove_prefix(5);
    const std::string_view text = trimmed(line, " \t-");
    if (text.empty())
        return {Marker::End, {}};
    if (mentionsMealMaster(text))
        return {Marker::Start, {}};
    return {Marker::Heading, text};
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/unit_table.h"

#include "text/text_lines.h"

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace listrel {

namespace {

struct Entry {
    Unit unit;
    // Further spellings besides the name and the code, English and German,
    // in lower case and without periods, each after a "|"; plurals in "s"
    // and "es" need no entry.
    std::string_view spellings;
};

// The names follow the unit list a new database starts with ("tbsp", "cup",
// "pack", "piece"), so that imported ingredients and the products made for
// them read like those entered by hand. The codes are those MealMaster writes.
constexpr std::array Entries = {
    Entry{{"per serving", "x"}, ""},
    Entry{{"small", "sm"}, ""},
    Entry{{"medium", "md"}, "|med"},
    Entry{{"large", "lg"}, "|lrg"},
    Entry{{"can", "cn"}, "|tin|dose|dosen"},
    Entry{{"pack", "pk"},
          "|pkg|package|packet|packung|packungen|p\xE4"
          "ckchen|pck"},
    Entry{{"pinch", "pn"}, "|prise|prisen"},
    Entry{{"drop", "dr"}, ""},
    Entry{{"dash", "ds"}, ""},
    Entry{{"carton", "ct"}, ""},
    Entry{{"bunch", "bn"}, "|bund|bunde"},
    Entry{{"slice", "sl"}, "|scheibe|scheiben"},
    Entry{{"piece", "ea"},
          "|each|pc|pcs|st\xFC"
          "ck|st\xFC"
          "cke|stk"},
    Entry{{"tsp", "ts"},
          "|tspn|teasp|teaspoon|tl|teel\xF6"
          "ffel"},
    Entry{{"tbsp", "tb"},
          "|tbs|tbl|tbls|tblsp|tablespoon|el|essl\xF6"
          "ffel"},
    Entry{{"fl oz", "fl"}, "|floz|fluid oz|fluid ounce"},
    Entry{{"cup", "c"}, "|tasse|tassen"},
    Entry{{"pint", "pt"}, ""},
    Entry{{"quart", "qt"}, ""},
    Entry{{"gallon", "ga"}, "|gal"},
    Entry{{"oz", "oz"}, "|ounce"},
    Entry{{"lb", "lb"}, "|pound"},
    Entry{{"ml", "ml", Measure::Volume, 1}, "|millilitre|milliliter"},
    Entry{{"cm\xB3", "cb", Measure::Volume, 1}, "|cc|ccm|cm3"},
    Entry{{"cl", "cl", Measure::Volume, 10}, "|centilitre|centiliter"},
    Entry{{"dl", "dl", Measure::Volume, 100}, "|decilitre|deciliter"},
    Entry{{"l", "l", Measure::Volume, 1000}, "|lt|ltr|litre|liter"},
    Entry{{"mg", "mg", Measure::Weight, 0.001}, "|milligram|milligramme|milligramm"},
    Entry{{"cg", "cg", Measure::Weight, 0.01}, "|centigram|centigramme"},
    Entry{{"dg", "dg", Measure::Weight, 0.1}, "|decigram|decigramme"},
    Entry{{"g", "g", Measure::Weight, 1}, "|gr|gram|gramme|gramm"},
    Entry{{"kg", "kg", Measure::Weight, 1000}, "|kilo|kilogram|kilogramme|kilogramm"},
};

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

using Spellings = std::unordered_map<std::string, const Unit*, TextHash, std::equal_to<>>;

// Every spelling of every unit, in lower case, made once.
const Spellings& spellings()
{
    static const Spellings all = [] {
        Spellings made;
        const auto add = [&made](std::string_view spelling, const Unit& unit) {
            std::string lower(spelling);
            for (char& c : lower)
                c = lowerAscii(c);
            made.try_emplace(std::move(lower), &unit);
        };
        for (const Entry& entry : Entries) {
            add(entry.unit.name, entry.unit);
            add(entry.unit.code, entry.unit);
            for (std::string_view rest = entry.spellings; !rest.empty();) {
                rest.remove_prefix(1);
                const size_t end = rest.find('|');
                add(rest.substr(0, end), entry.unit);
                rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
            }
        }
        return made;
    }();
    return all;
}

const Unit* spelt(std::string_view text)
{
    const Spellings& all = spellings();
    const auto found = all.find(text);
    return found == all.end() ? nullptr : found->second;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Texts of one or two letters by their place in a table of 26 rows of 27:
// the first letter, and the second one or none.
constexpr size_t ShortPlaces = 26 * 27;

size_t shortPlace(char first, char second)
{
    return static_cast<size_t>(lowerAscii(first) - 'a') * 27
        + (second == '\0' ? 0 : static_cast<size_t>(lowerAscii(second) - 'a') + 1);
}

// The spellings of one or two letters, found by their place: the unit
// column's codes, which every ingredient line of MealMaster text asks for.
const Unit* shortSpelling(std::string_view letters)
{
    static const std::array<const Unit*, ShortPlaces> table = [] {
        std::array<const Unit*, ShortPlaces> made{};
        for (const auto& [spelling, unit] : spellings())
            if (!spelling.empty() && spelling.size() <= 2 && isLetter(spelling.front()) && isLetter(spelling.back()))
                made[shortPlace(spelling[0], spelling.size() == 2 ? spelling[1] : '\0')] = unit;
        return made;
    }();
    return table[shortPlace(letters[0], letters.size() == 2 ? letters[1] : '\0')];
}

// Longer texts name no unit; a quick way out for the names of products.
constexpr size_t LongestSpelling = 24;

// A text as the table spells it: without periods, its blanks trimmed and
// single; empty when it is longer than any spelling.
class Normalised {
public:
    explicit Normalised(std::string_view text)
    {
        for (const char c : text) {
            if (c == '.')
                continue;
            const bool blank = c == ' ' || c == '\t';
            if (blank && (size_ == 0 || bytes_[size_ - 1] == ' '))
                continue;
            if (size_ == LongestSpelling) {
                size_ = 0;
                return;
            }
            bytes_[size_++] = blank ? ' ' : c;
        }
        if (size_ > 0 && bytes_[size_ - 1] == ' ')
            --size_;
    }

    std::string_view text() const { return {bytes_, size_}; }

    void lower()
    {
        for (size_t i = 0; i < size_; ++i)
            bytes_[i] = lowerAscii(bytes_[i]);
    }

private:
    char bytes_[LongestSpelling];
    size_t size_ = 0;
};

} // namespace

const Unit* findUnit(std::string_view text)
{
    const std::string_view bare = trimmed(text, " \t");
    // The one-letter codes of the spoons differ by letter case only.
    if (bare == "t" || bare == "T")
        return spelt(bare == "t" ? "tsp" : "tbsp");
    if (!bare.empty() && bare.size() <= 2 && isLetter(bare.front()) && isLetter(bare.back()))
        return shortSpelling(bare);
    Normalised spelling(text);
    if (spelling.text().empty())
        return nullptr;
    // The one-letter codes of the spoons differ by letter case only.
    if (spelling.text() == "t" || spelling.text() == "T")
        return spelt(spelling.text() == "t" ? "tsp" : "tbsp");
    spelling.lower();
    const std::string_view lower = spelling.text();
    if (const Unit* unit = spelt(lower))
        return unit;
    for (const std::string_view plural : {std::string_view("es"), std::string_view("s")}) {
        if (lower.size() > plural.size() + 1 && lower.ends_with(plural))
            if (const Unit* unit = spelt(lower.substr(0, lower.size() - plural.size())))
                return unit;
    }
    return nullptr;
}

} // namespace listrel

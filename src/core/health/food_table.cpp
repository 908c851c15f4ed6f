// SPDX-License-Identifier: GPL-3.0-or-later
#include "health/food_table.h"

#include "model/value_limits.h"
#include "text/text_codec.h"
#include "text/text_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace listrel {

namespace {

// Each Windows-1252 byte case-folded, and whether it is part of a word,
// from Qt's character tables.
struct ByteClasses {
    std::array<char, 256> folded{};
    std::array<bool, 256> inWord{};

    ByteClasses()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const QString character = fromCp1252(std::string(1, static_cast<char>(byte)));
            const std::string fold = toCp1252(character.toCaseFolded());
            folded[byte] = fold.size() == 1 ? fold[0] : static_cast<char>(byte);
            inWord[byte] = character.size() == 1 && character[0].isLetterOrNumber();
        }
    }
};

const ByteClasses& byteClasses()
{
    static const ByteClasses classes;
    return classes;
}

// The words of a text, case-folded.
std::vector<std::string> foldedWords(std::string_view text)
{
    const ByteClasses& classes = byteClasses();
    std::vector<std::string> words;
    bool inWord = false;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!classes.inWord[byte]) {
            inWord = false;
            continue;
        }
        if (!inWord)
            words.emplace_back();
        inWord = true;
        words.back() += classes.folded[byte];
    }
    return words;
}

// Whether a word of `name` begins with `word` (case-folded).
bool hasWordStartingWith(std::string_view name, std::string_view word)
{
    const ByteClasses& classes = byteClasses();
    for (size_t start = 0; start + word.size() <= name.size(); ++start) {
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(name[i]); };
        if (!classes.inWord[byte(start)] || (start > 0 && classes.inWord[byte(start - 1)]))
            continue;
        size_t i = 0;
        while (i < word.size() && classes.folded[byte(start + i)] == word[i])
            ++i;
        if (i == word.size())
            return true;
    }
    return false;
}

} // namespace

std::string_view FoodTable::field(size_t food, size_t column) const
{
    const uint32_t* starts = fieldStarts_.data() + food * FieldStartsPerFood;
    const uint32_t begin = starts[column];
    const uint32_t end = starts[column + 1] - 1;
    return end > begin ? std::string_view(bytes_).substr(begin, end - begin) : std::string_view();
}

std::optional<double> FoodTable::value(size_t food, size_t index) const
{
    const std::string_view text = field(food, index + 1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

FoodTable readFoodTable(std::string bytes)
{
    FoodTable table;
    table.bytes_ = std::move(bytes);
    const std::string_view all(table.bytes_);
    // One food a line: the offsets take their room once instead of growing by doubling.
    table.fieldStarts_.reserve((static_cast<size_t>(std::count(all.begin(), all.end(), '\n')) + 1)
                               * FoodTable::FieldStartsPerFood);
    LineReader lines(all);
    for (std::string_view field : tabFields(lines.next().substr(0, MaxFoodLineLength), FoodTableColumns))
        table.captions_.emplace_back(field);
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (line.empty())
            continue;
        if (line.size() > MaxFoodLineLength) {
            ++table.skippedLines_;
            continue;
        }
        const auto offset = static_cast<uint32_t>(line.data() - all.data());
        size_t column = 0;
        table.fieldStarts_.push_back(offset);
        for (size_t i = 0; i < line.size() && column + 1 < FoodTableColumns; ++i)
            if (line[i] == '\t') {
                table.fieldStarts_.push_back(offset + static_cast<uint32_t>(i) + 1);
                ++column;
            }
        // The last field taken ends at the line's end or at the TAB after it.
        const std::string_view last = line.substr(table.fieldStarts_.back() - offset);
        const size_t tab = last.find('\t');
        const uint32_t lineEnd =
            table.fieldStarts_.back() + static_cast<uint32_t>(tab == last.npos ? last.size() : tab);
        while (++column < FoodTable::FieldStartsPerFood)
            table.fieldStarts_.push_back(lineEnd + 1);
    }
    return table;
}

std::optional<FoodNutrients> nutrientsOf(const FoodTable& table, size_t food)
{
    std::array<uint16_t, 4> values{};
    for (size_t i = 0; i < values.size(); ++i) {
        const std::optional<double> value = table.value(food, i);
        if (!value)
            return std::nullopt;
        values[i] = limitedNutrition(std::trunc(*value));
    }
    return FoodNutrients{values[0], values[1], values[2], values[3]};
}

QString foodValueText(const std::optional<double>& value)
{
    return value ? QString::number(*value, 'f', 0) : QString();
}

std::vector<size_t> FoodSearch::find(QStringView typed) const
{
    const std::vector<std::string> words = foldedWords(toCp1252(typed.toString()));
    std::vector<size_t> found;
    for (size_t food = 0; food < table_.size(); ++food) {
        const std::string_view name = table_.name(food);
        if (std::all_of(words.begin(), words.end(),
                        [name](const std::string& word) { return hasWordStartingWith(name, word); }))
            found.push_back(food);
    }
    return found;
}

} // namespace listrel

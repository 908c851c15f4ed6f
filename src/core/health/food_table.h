// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The food composition table (table.dat): 8-bit text, TAB-separated, a
// header line of column captions, then one food a line: its name and up to
// nine values, of which the first four are energy (kcal), carbohydrates,
// protein and fat (grams). Numbers take "." as the decimal point whatever
// the locale, as the shipped file writes them.
//
// The table keeps the file's bytes in one buffer and, for each food, where
// its fields begin: a million foods take little more than the file itself,
// and a value is read from its field only when it is shown.

namespace listrel {

inline constexpr size_t FoodTableColumns = 10;
inline constexpr size_t FoodValueCount = FoodTableColumns - 1;
// A longer line is no food of a table but damage or a file of another kind:
// it is left out and counted.
inline constexpr size_t MaxFoodLineLength = 4096;

class FoodTable {
public:
    FoodTable() = default;

    const std::vector<Text>& captions() const { return captions_; } // at most FoodTableColumns
    size_t size() const { return fieldStarts_.size() / FieldStartsPerFood; }
    std::string_view name(size_t food) const { return field(food, 0); }
    // Value `index` (0 to FoodValueCount - 1) of a food; none where the field
    // is empty or not a number.
    std::optional<double> value(size_t food, size_t index) const;
    // The lines left out for being longer than MaxFoodLineLength.
    size_t skippedLines() const { return skippedLines_; }

private:
    friend FoodTable readFoodTable(std::string bytes);
    // Where each field of a food begins, and one past the end of its last.
    static constexpr size_t FieldStartsPerFood = FoodTableColumns + 1;

    std::string_view field(size_t food, size_t column) const;

    std::string bytes_;
    std::vector<Text> captions_;
    // FieldStartsPerFood offsets into bytes_ a food; a field ends one
    // before the next one begins (at its TAB). A field the line lacks
    // begins one past the line's end.
    std::vector<uint32_t> fieldStarts_;
    size_t skippedLines_ = 0;
};

// Reads the table; never fails: a field that is not a number stays empty,
// fields after the tenth are left out, empty lines and lines longer than
// MaxFoodLineLength are skipped. Lines may end in CR LF, LF or CR.
FoodTable readFoodTable(std::string bytes);

// What a food hands to the product dialog: energy, carbohydrates, protein
// and fat, each cut to its whole part and to the product's 16-bit range.
struct FoodNutrients {
    uint16_t energy = 0;
    uint16_t carbo = 0;
    uint16_t proteines = 0;
    uint16_t fat = 0;
};

// None when one of the four values is empty: a food never hands over half
// of them.
std::optional<FoodNutrients> nutrientsOf(const FoodTable& table, size_t food);

// A value as the table shows it: whole, rounded.
QString foodValueText(const std::optional<double>& value);

// Finds foods by the beginnings of the words of their names, ignoring
// letter case: "ched" finds "Cheese, cheddar", "ched chee" too, "heddar"
// nothing. It reads the names where the table keeps them, a byte at a
// time, so that it needs no copy of them.
class FoodSearch {
public:
    explicit FoodSearch(const FoodTable& table) : table_(table) {}

    // The indexes of the foods that have, for every word of `typed`, a word
    // of their name that begins with it; every food when `typed` holds no
    // word. In table order.
    std::vector<size_t> find(QStringView typed) const;

private:
    const FoodTable& table_;
};

} // namespace listrel

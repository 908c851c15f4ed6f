// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/unit_conversion.h"

#include <gtest/gtest.h>

namespace listrel {
namespace {

TEST(UnitConversion, UnitsOfOneKindConvertUnderTheirUsualSpellings)
{
    const struct {
        const char* from;
        const char* to;
        double factor;
    } cases[] = {
        {"g", "kg", 0.001},      {"kg", "g", 1000},      {"Gramm", "KG", 0.001}, {" gr. ", "kilo", 0.001},
        {"l", "ml", 1000},       {"dl", "l", 0.1},       {"cl", "dl", 0.1},      {"Liter", "ml", 1000},
        {"ml", "litres", 0.001}, {"g", "G", 1},          {"g", "250 g", 0.004},  {"kg", "250g", 4},
        {"1 l", "ml", 1000},     {"ml", "0,5 l", 0.002}, {"500 g", "1 kg", 0.5},
    };
    for (const auto& c : cases) {
        const std::optional<double> factor = conversionFactor(c.from, c.to);
        ASSERT_TRUE(factor) << c.from << " to " << c.to;
        EXPECT_DOUBLE_EQ(*factor, c.factor) << c.from << " to " << c.to;
    }
}

TEST(UnitConversion, OtherPairsDoNotConvert)
{
    const std::pair<const char*, const char*> cases[] = {
        {"g", "l"},         {"kg", "ml"}, {"g", "pack"},        {"cup", "ml"},   {"", "g"},
        {"piece", "piece"}, {"k g", "g"}, {"250 g", "l"},       {"2 cup", "ml"}, {"0 g", "g"},
        {"1.2.3 g", "g"},   {"250", "g"}, {"250 pack", "pack"},
    };
    for (const auto& [from, to] : cases)
        EXPECT_FALSE(conversionFactor(from, to)) << from << " to " << to;
}

TEST(UnitConversion, OnlyUnitsNamingAQuantityArePacks)
{
    for (const char* pack : {"250 g", "1 l", "1,5 kg", "500g", " 2 kg "})
        EXPECT_TRUE(namesPackSize(pack)) << pack;
    for (const char* unit : {"g", "kg", "pack", "250", "2 cup", "", "2 x"})
        EXPECT_FALSE(namesPackSize(unit)) << unit;
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/unit_table.h"

#include <gtest/gtest.h>

#include <string>

namespace listrel {
namespace {

// Every MealMaster code names its unit, and the unit writes one code back.
TEST(UnitTable, KnowsEveryMealMasterCode)
{
    const std::pair<const char*, const char*> codes[] = {
        {"x", "per serving"}, {"sm", "small"},  {"md", "medium"}, {"lg", "large"},  {"cn", "can"},   {"pk", "pack"},
        {"pn", "pinch"},      {"dr", "drop"},   {"ds", "dash"},   {"ct", "carton"}, {"bn", "bunch"}, {"sl", "slice"},
        {"ea", "piece"},      {"t", "tsp"},     {"ts", "tsp"},    {"T", "tbsp"},    {"tb", "tbsp"},  {"fl", "fl oz"},
        {"c", "cup"},         {"pt", "pint"},   {"qt", "quart"},  {"ga", "gallon"}, {"oz", "oz"},    {"lb", "lb"},
        {"ml", "ml"},         {"cb", "cm\xB3"}, {"cl", "cl"},     {"dl", "dl"},     {"l", "l"},      {"mg", "mg"},
        {"cg", "cg"},         {"dg", "dg"},     {"g", "g"},       {"kg", "kg"},
    };
    for (const auto& [code, name] : codes) {
        const Unit* unit = findUnit(code);
        ASSERT_NE(unit, nullptr) << code;
        EXPECT_EQ(unit->name, name) << code;
        EXPECT_EQ(findUnit(unit->code), unit) << code;
        EXPECT_EQ(findUnit(unit->name), unit) << code;
        EXPECT_EQ(unit->code.size() <= 2, true) << code;
    }
}

TEST(UnitTable, ReadsTheSpellingsOfPeopleAndOtherPrograms)
{
    const std::pair<const char*, const char*> spellings[] = {
        {"c.", "cup"},
        {"cups", "cup"},
        {"Cup", "cup"},
        {"tsp.", "tsp"},
        {"teaspoons", "tsp"},
        {"Tbsp", "tbsp"},
        {"TBSP.", "tbsp"},
        {"tablespoons", "tbsp"},
        {"ounces", "oz"},
        {"lb.", "lb"},
        {"lbs", "lb"},
        {"pounds", "lb"},
        {"fl. oz.", "fl oz"},
        {"fluid ounces", "fl oz"},
        {"pinches", "pinch"},
        {"dashes", "dash"},
        {"slices", "slice"},
        {"packages", "pack"},
        {" gr. ", "g"},
        {"Gramm", "g"},
        {"kilograms", "kg"},
        {"Liter", "l"},
        {"litres", "l"},
        {"cc", "cm\xB3"},
        {"each", "piece"},
        {"T.", "tbsp"},
        {"t.", "tsp"},
        {"EL", "tbsp"},
        {"Essl\xF6"
         "ffel",
         "tbsp"},
        {"TL", "tsp"},
        {"Prise", "pinch"},
        {"Prisen", "pinch"},
        {"Bund", "bunch"},
        {"St\xFC"
         "ck",
         "piece"},
        {"Dose", "can"},
        {"Dosen", "can"},
        {"P\xE4"
         "ckchen",
         "pack"},
        {"Tassen", "cup"},
    };
    for (const auto& [spelling, name] : spellings) {
        const Unit* unit = findUnit(spelling);
        ASSERT_NE(unit, nullptr) << spelling;
        EXPECT_EQ(unit->name, name) << spelling;
    }
    for (const char* unknown : {"", " ", "clove", "bottle", "250 g pack", "k g", "tt", "flour", "s", "es"})
        EXPECT_EQ(findUnit(unknown), nullptr) << unknown;
}

TEST(UnitTable, MetricUnitsHaveTheirSize)
{
    EXPECT_EQ(findUnit("kg")->measure, Measure::Weight);
    EXPECT_EQ(findUnit("kg")->size, 1000);
    EXPECT_EQ(findUnit("mg")->size, 0.001);
    EXPECT_EQ(findUnit("dl")->measure, Measure::Volume);
    EXPECT_EQ(findUnit("cc")->size, 1);
    EXPECT_EQ(findUnit("cup")->measure, Measure::None);
    EXPECT_EQ(findUnit("tbsp")->size, 0);
}

} // namespace
} // namespace listrel

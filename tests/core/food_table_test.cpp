// SPDX-License-Identifier: GPL-3.0-or-later
#include "health/food_table.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace listrel {
namespace {

const char* const Header = "Food\tEnergy\tCarbohydrate\tProtein\tFat\tFibre\tSugars\tSaturated\tSodium\tWater\r\n";

TEST(FoodTable, ReadsCaptionsAndValuesWithAPointWhateverTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const FoodTable table =
        readFoodTable(std::string(Header) + "Abiyuch, raw\t69\t17.6\t1.5\t0.1\t5.3\t8.55\t0.014\t20\t79.9\r\n");
    QLocale::setDefault(before);

    ASSERT_EQ(table.captions().size(), 10u);
    EXPECT_EQ(table.captions()[0], "Food");
    EXPECT_EQ(table.captions()[9], "Water");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.name(0), "Abiyuch, raw");
    EXPECT_EQ(table.value(0, 1), 17.6);
    EXPECT_EQ(table.value(0, 8), 79.9);
    EXPECT_EQ(foodValueText(table.value(0, 1)), "18");
    EXPECT_EQ(foodValueText(table.value(0, 3)), "0");
}

TEST(FoodTable, EmptyOrBadFieldsStayEmptyAndTheLoadGoesOn)
{
    const FoodTable table = readFoodTable(std::string(Header)
                                          + "A\t1\t\t3,5\tx\t1e3\tinf\t-2\r\n"
                                            "B\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\r\n"
                                            "\r\n"
                                            "C\t5\r\n"
                                            "D\t6");
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.name(0), "A");
    EXPECT_EQ(table.value(0, 0), 1.0);
    for (size_t i : {1, 2, 3, 4, 5})
        EXPECT_FALSE(table.value(0, i)) << i;
    EXPECT_EQ(table.value(0, 6), -2.0);
    EXPECT_FALSE(table.value(0, 7)) << "missing at the end of the line";
    EXPECT_FALSE(table.value(0, 8));
    EXPECT_EQ(foodValueText(table.value(0, 1)), "");

    EXPECT_EQ(table.value(1, 8), 9.0) << "the tenth field is the last";
    EXPECT_EQ(table.name(2), "C") << "the empty line is skipped";
    EXPECT_EQ(table.value(2, 0), 5.0);
    EXPECT_FALSE(table.value(2, 1));
    EXPECT_EQ(table.value(3, 0), 6.0) << "a last line without its end";
}

TEST(FoodTable, TwelveFieldsShowTheFirstTen)
{
    const FoodTable table = readFoodTable("a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\r\n");
    ASSERT_EQ(table.captions().size(), 10u);
    EXPECT_EQ(table.captions().back(), "j");
    EXPECT_EQ(table.size(), 0u);
}

TEST(FoodTable, LinesLongerThanAFewKilobytesAreLeftOutAndCounted)
{
    const std::string longLine = "Long\t" + std::string(MaxFoodLineLength, '1') + "\r\n";
    const FoodTable table = readFoodTable(std::string(Header) + "A\t1\r\n" + longLine + "B\t2\r\n" + longLine);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.name(1), "B");
    EXPECT_EQ(table.value(1, 0), 2.0);
    EXPECT_EQ(table.skippedLines(), 2u);
}

TEST(FoodTable, NutrientsAreWholeAndNeverHalf)
{
    const FoodTable table =
        readFoodTable(std::string(Header) + "Whole\t69.9\t17.6\t1.5\t0.1\r\nHalf\t69\t17.6\t\t0.1\r\n");
    const std::optional<FoodNutrients> whole = nutrientsOf(table, 0);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->energy, 69);
    EXPECT_EQ(whole->carbo, 17);
    EXPECT_EQ(whole->proteines, 1);
    EXPECT_EQ(whole->fat, 0);
    EXPECT_FALSE(nutrientsOf(table, 1)) << "protein is empty";
}

TEST(FoodTable, NutrientsStayWithinTheProductsSixteenBits)
{
    const FoodTable table = readFoodTable(std::string(Header) + "Odd\t1000000000\t-5\t70000\t65535.9\r\n");
    const std::optional<FoodNutrients> odd = nutrientsOf(table, 0);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->energy, 65535);
    EXPECT_EQ(odd->carbo, 0);
    EXPECT_EQ(odd->proteines, 65535);
    EXPECT_EQ(odd->fat, 65535);
}

TEST(FoodSearch, FindsByTheBeginningsOfWordsIgnoringCase)
{
    const FoodTable table = readFoodTable(std::string(Header)
                                          + "Cheese, cheddar\r\n"
                                            "Cheese, cheddar, reduced fat\r\n"
                                            "Graham crackers\r\n"
                                            "Ham, sliced\r\n"
                                            "Cr\xE8me fra\xEE"
                                            "che\r\n");
    const FoodSearch search(table);
    struct Case {
        const char* typed;
        std::vector<size_t> found;
    };
    const Case cases[] = {
        {"", {0, 1, 2, 3, 4}},
        {"  ,", {0, 1, 2, 3, 4}},
        {"cheddar", {0, 1}},
        {"CHED", {0, 1}},
        {"heddar", {}},
        {"ched fat", {1}},
        {"fat ched", {1}},
        {"ham", {3}},
        {"cr", {2, 4}},
        {"cr\u00E8me", {4}},
        {"CR\u00C8ME FRA\u00CECHE", {4}},
        {"cheese,reduced", {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search.find(QString::fromUtf8(c.typed)), c.found) << c.typed;
}

} // namespace
} // namespace listrel

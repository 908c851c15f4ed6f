// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/mealmaster_layout.h"
#include "exchange/mealmaster_quantity.h"
#include "recipes/amount_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace listrel {
namespace {

struct QuantityCase {
    double quantity;
    std::string text;
};

void PrintTo(const QuantityCase& c, std::ostream* out)
{
    *out << c.quantity;
}

class MealMasterQuantity : public testing::TestWithParam<QuantityCase> {};

TEST_P(MealMasterQuantity, FillsTheSevenColumns)
{
    const auto& [quantity, text] = GetParam();
    EXPECT_EQ(formatMealMasterQuantity(quantity), text) << quantity;
}

// As MealMaster writers write them: "2", not "2.00"; common fractions;
// else up to two decimals after a period; never grouped; decimals dropped
// until the quantity fits.
INSTANTIATE_TEST_SUITE_P(
    Quantities, MealMasterQuantity,
    testing::Values(QuantityCase{2, "      2"}, QuantityCase{1.9999999, "      2"}, QuantityCase{0.5, "    1/2"},
                    QuantityCase{1.5, "  1 1/2"}, QuantityCase{1.0 / 3, "    1/3"}, QuantityCase{2.0 / 3, "    2/3"},
                    QuantityCase{0.25, "    1/4"}, QuantityCase{2.75, "  2 3/4"}, QuantityCase{0.375, "    3/8"},
                    QuantityCase{static_cast<float>(1.0 / 3) * 3, "      1"}, QuantityCase{0.2, "    0.2"},
                    QuantityCase{1.05, "   1.05"}, QuantityCase{0.33, "   0.33"}, QuantityCase{123.5, "123 1/2"},
                    QuantityCase{1234.5, " 1234.5"}, QuantityCase{1234.56, "1234.56"},
                    QuantityCase{12345.678, "12345.7"}, QuantityCase{123456.4, " 123456"},
                    QuantityCase{1000000, "1000000"}, QuantityCase{9999999.4, "9999999"}, QuantityCase{1e9, "9999999"},
                    QuantityCase{0.004, "  0.004"}, QuantityCase{1e-9, "       "}, QuantityCase{0, "       "},
                    QuantityCase{-1, "       "}, QuantityCase{std::nan(""), "       "}));

TEST(MealMasterQuantity, ReadsBackWhatItWrites)
{
    for (const double quantity : {0.25, 0.2, 1.5, 2.0, 1.0 / 3, 1234.5, 99999.0, 0.004})
        EXPECT_NEAR(readAmountText(formatMealMasterQuantity(quantity)).value(), quantity, 0.001) << quantity;
}

} // namespace
} // namespace listrel

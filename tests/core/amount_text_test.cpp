// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/amount_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace listrel {
namespace {

struct AmountCase {
    std::string text;
    std::optional<double> amount;
};

void PrintTo(const AmountCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class AmountText : public testing::TestWithParam<AmountCase> {};

TEST_P(AmountText, Reads)
{
    const auto& [text, expected] = GetParam();
    const auto amount = readAmountText(text);
    ASSERT_EQ(amount.has_value(), expected.has_value());
    if (expected) {
        EXPECT_DOUBLE_EQ(*amount, *expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AmountText,
    testing::Values(AmountCase{"3", 3}, AmountCase{"  12  ", 12}, AmountCase{"0.5", 0.5}, AmountCase{"1,5", 1.5},
                    AmountCase{".25", 0.25}, AmountCase{"2.00", 2}, AmountCase{"1/2", 0.5}, AmountCase{"1 1/2", 1.5},
                    AmountCase{"1 1 / 2", 1.5}, AmountCase{"3/4", 0.75}, AmountCase{"1-1/2", 1.5},
                    // Ranges count by their first value.
                    AmountCase{"1-2", 1}, AmountCase{"1 1/2-2", 1.5}, AmountCase{"2 - 3", 2}, AmountCase{"2 to 3", 2},
                    AmountCase{"1/2-3/4", 0.5},
                    AmountCase{"1\x96"
                               "2",
                               1},
                    AmountCase{"\xBD", 0.5}, AmountCase{"1\xBD", 1.5}, AmountCase{"1 \xBE", 1.75},
                    AmountCase{"", std::nullopt}, AmountCase{"   ", std::nullopt}, AmountCase{"abc", std::nullopt},
                    AmountCase{"1/0", std::nullopt}, AmountCase{"1 2", std::nullopt}, AmountCase{"1..5", std::nullopt},
                    AmountCase{"-2", std::nullopt}, AmountCase{"/", std::nullopt}, AmountCase{"2 to", std::nullopt},
                    AmountCase{"1.", std::nullopt}, AmountCase{std::string(400, '9'), std::nullopt}));

TEST(AmountText, LeadingAmountsTellHowFarTheyGo)
{
    const struct {
        std::string text;
        double value;
        size_t length;
    } cases[] = {
        {"2 c flour", 2, 1}, {"  1 1/2 tsp salt", 1.5, 7}, {"2 to 3 cups", 2, 6},  {"1 12-oz can", 1, 1},
        {"1-2 eggs", 1, 3},  {"\xBD onion", 0.5, 1},       {"1.5l water", 1.5, 3}, {"3 / 4 c", 0.75, 5},
    };
    for (const auto& c : cases) {
        const auto leading = leadingAmount(c.text);
        ASSERT_TRUE(leading) << c.text;
        EXPECT_DOUBLE_EQ(leading->value, c.value) << c.text;
        EXPECT_EQ(leading->length, c.length) << c.text;
    }
    for (const char* text : {"", "flour", "-1 egg", "/2"})
        EXPECT_FALSE(leadingAmount(text)) << text;
}

} // namespace
} // namespace listrel

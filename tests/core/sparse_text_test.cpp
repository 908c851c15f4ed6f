// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/item.h"

#include <gtest/gtest.h>

#include <string>

namespace listrel {
namespace {

using namespace std::string_view_literals;

TEST(SparseText, HoldsAnyBytesAndNothingWhenEmpty)
{
    SparseText text;
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.view(), ""sv);

    const std::string_view bytes("Cr\xE8me\0\xFF", 7);
    text = bytes;
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.size(), 7U);
    EXPECT_EQ(text.view(), bytes);
    EXPECT_EQ(text.str(), std::string(bytes));

    text = "";
    EXPECT_TRUE(text.empty());
    text = "Milk";
    text.clear();
    EXPECT_TRUE(text.empty());
}

TEST(SparseText, CopiesAreOfTheirOwnAndAPartOfItselfCanBeAssigned)
{
    SparseText first("Onions, chopped");
    SparseText second(first);
    second = "Garlic";
    EXPECT_EQ(first, "Onions, chopped");

    first = first.view().substr(8);
    EXPECT_EQ(first, "chopped");
    const SparseText& same = first;
    first = same;
    EXPECT_EQ(first, "chopped");
}

// The texts most nodes leave empty take one pointer each, which keeps a
// million-ingredient import with a product for each ingredient within its
// memory budget.
TEST(SparseText, KeepsTheLargestNodesSmall)
{
    if constexpr (sizeof(void*) != 8)
        GTEST_SKIP() << "sizes are for 64-bit systems";
    EXPECT_EQ(sizeof(SparseText), sizeof(void*));
    EXPECT_LE(sizeof(PIngredient), 160U);
    EXPECT_LE(sizeof(PProduct), 176U);
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree_builders.h"

#include "grocery/find_hits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using test::newRoot;

template <class Node>
std::vector<std::string> shownInTurn(FindHits<Node> hits)
{
    std::vector<std::string> shown;
    while (hits.hasNext())
        shown.push_back(hits.takeNext()->Caption);
    return shown;
}

class FindHitsTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto* market = add<PStore>(groceries.get(), "Market");
        dairy = add<PCategory>(market, "Dairy");
        addProduct(dairy, "Milk");
        addProduct(dairy, "Butter");
        addProduct(dairy, "Buttermilk");
        addProduct(add<PCategory>(market, "Drinks"), "Soy milk");
        addProduct(dairy, "Cream")->Comments = "for the milk shake";
    }

    std::unique_ptr<PItem> groceries = newRoot();
    PCategory* dairy = nullptr;
};

TEST_F(FindHitsTest, TheLastInTreeOrderComesFirst)
{
    EXPECT_EQ(shownInTurn(findProductHits(groceries.get(), "milk", "")),
              (std::vector<std::string>{"Soy milk", "Buttermilk", "Milk"}));
    EXPECT_EQ(shownInTurn(findProductHits(groceries.get(), "  ", "SHAKE")), std::vector<std::string>{"Cream"})
        << "blanks find by comment only";
    EXPECT_TRUE(shownInTurn(findProductHits(groceries.get(), "  ", "")).empty());
}

TEST_F(FindHitsTest, RewindingStartsFromTheFirstHitAgain)
{
    FindHits<PProduct> hits = findProductHits(groceries.get(), "milk", "");
    EXPECT_FALSE(hits.empty());
    while (hits.hasNext())
        hits.takeNext();
    EXPECT_FALSE(hits.empty()) << "the hits shown are still hits";
    hits.rewind();
    ASSERT_TRUE(hits.hasNext());
    EXPECT_EQ(hits.takeNext()->Caption, "Soy milk");
    EXPECT_TRUE(findProductHits(groceries.get(), "pizza", "").empty());
}

TEST_F(FindHitsTest, HitsWithinARemovedNodeAreDroppedBeforeItGoes)
{
    FindHits<PProduct> hits = findProductHits(groceries.get(), "milk", "");
    ASSERT_EQ(hits.takeNext()->Caption, "Soy milk");
    PProduct* buttermilk = as<PProduct>(dairy->FirstChild->Next->Next);
    hits.dropWithin(buttermilk);
    removeNode(buttermilk, ProductsInUse(groceries.get()));
    ASSERT_TRUE(hits.hasNext());
    EXPECT_EQ(hits.takeNext()->Caption, "Milk") << "Buttermilk is skipped";
    EXPECT_FALSE(hits.hasNext());

    FindHits<PProduct> again = findProductHits(groceries.get(), "milk", "");
    again.dropWithin(dairy); // a category takes its products along
    EXPECT_EQ(shownInTurn(std::move(again)), std::vector<std::string>{"Soy milk"});
}

TEST_F(FindHitsTest, RecipesAreFoundByTitleOrInstructions)
{
    auto recipes = newRoot();
    auto* baking = add<PRecipeCat>(recipes.get(), "Baking");
    add<PRecipe>(baking, "Milk bread");
    add<PRecipe>(baking, "Scones")->Instructions = "Add the buttermilk.";
    add<PRecipe>(baking, "Two  spaces");
    EXPECT_EQ(shownInTurn(findRecipeHits(recipes.get(), "MILK", "")), std::vector<std::string>{"Milk bread"});
    EXPECT_EQ(shownInTurn(findRecipeHits(recipes.get(), "", "milk")), std::vector<std::string>{"Scones"});
    EXPECT_EQ(shownInTurn(findRecipeHits(recipes.get(), "  ", "")), std::vector<std::string>{"Two  spaces"})
        << "blanks count in titles";

    FindHits<PRecipe> hits = findRecipeHits(recipes.get(), "o", "");
    hits.dropWithin(baking);
    EXPECT_FALSE(hits.hasNext());
}

} // namespace
} // namespace listrel

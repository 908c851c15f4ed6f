// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/data_snapshot.h"
#include "app/undo_budget.h"
#include "tree_builders.h"

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;

// A catalogue of two products, one of them listed with an amount, and a recipe using both.
Database sampleData()
{
    Database data = Database::empty();
    auto* store = add<PStore>(data.GroceryTree.get(), "Market");
    auto* dairy = add<PCategory>(store, "Dairy");
    PProduct* milk = addProduct(dairy, "Milk", true);
    milk->Amount = 2.5f;
    PProduct* butter = addProduct(dairy, "Butter");
    auto* recipe = add<PRecipe>(add<PRecipeCat>(data.RecipeTree.get(), "Cakes"), "Pound cake");
    addIngredient(recipe, butter);
    addIngredient(recipe, milk);
    add<PEvent>(data.EventTree.get(), "Baking");
    return data;
}

TEST(DataSnapshot, ReadsBackTheTreesWithLinksAndTheList)
{
    Database data = sampleData();
    const DataSnapshot before = DataSnapshot::of(data);
    const Database restored = before.read();

    const auto* dairy = restored.GroceryTree->FirstChild->FirstChild;
    const auto* milk = as<PProduct>(dairy->FirstChild);
    const auto* butter = as<PProduct>(milk->Next);
    ASSERT_TRUE(milk && butter);
    EXPECT_TRUE(milk->OnList);
    EXPECT_FALSE(butter->OnList);
    EXPECT_EQ(milk->Amount, 2.5f);
    const PItem* recipe = restored.RecipeTree->FirstChild->FirstChild;
    EXPECT_EQ(as<PIngredient>(recipe->FirstChild)->Product, butter);
    EXPECT_EQ(as<PIngredient>(recipe->LastChild)->Product, milk);
    // The copy is independent of the trees it came from.
    EXPECT_NE(milk, data.GroceryTree->FirstChild->FirstChild->FirstChild);
    Database again = before.read();
    EXPECT_TRUE(before.holds(again));
}

// The database leaves the list out; the snapshot tells a change of it.
TEST(DataSnapshot, TellsAChangeOfTheListAlone)
{
    Database data = sampleData();
    const DataSnapshot before = DataSnapshot::of(data);
    as<PProduct>(data.GroceryTree->FirstChild->FirstChild->LastChild)->OnList = true;
    EXPECT_FALSE(before.holds(data));
    Database restored = before.read();
    EXPECT_EQ(writeDatabase(data), writeDatabase(restored));
}

// Whether the data still makes the snapshot, for changes that make it longer, shorter or alike in length.
TEST(DataSnapshot, HoldsOnlyTheDataItWasTakenOf)
{
    const struct {
        const char* change;
        void (*apply)(Database&);
    } changes[] = {
        {"a product renamed",
         [](Database& d) { as<PProduct>(d.GroceryTree->FirstChild->FirstChild->FirstChild)->Caption = "Mild"; }},
        {"a product added", [](Database& d) { addProduct(d.GroceryTree->FirstChild->FirstChild, "Cream"); }},
        {"an event removed", [](Database& d) { (void)detachNode(d.EventTree->FirstChild); }},
        {"a product taken off the list",
         [](Database& d) { as<PProduct>(d.GroceryTree->FirstChild->FirstChild->FirstChild)->OnList = false; }},
    };
    for (const auto& c : changes) {
        Database data = sampleData();
        const DataSnapshot before = DataSnapshot::of(data);
        EXPECT_TRUE(before.holds(data)) << "unchanged";
        c.apply(data);
        EXPECT_FALSE(before.holds(data)) << c.change;
    }
}

TEST(UndoBudget, DropsTheOldestStepsBeyondTheBytes)
{
    const UndoBudget budget{.steps = 100, .bytes = 100};
    const struct {
        std::vector<size_t> sizes;
        size_t dropped;
    } cases[] = {
        {{}, 0}, {{40, 60}, 0}, {{40, 30, 31}, 1}, {{10, 90, 20}, 2}, {{50, 101}, 2},
    };
    for (const auto& [sizes, dropped] : cases)
        EXPECT_EQ(oldestStepsOverBudget(sizes, budget), dropped) << ::testing::PrintToString(sizes);
}

} // namespace
} // namespace listrel

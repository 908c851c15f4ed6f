// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_collection.h"

#include "model/item_tree.h"
#include "text/date_time.h"

#include <QTime>

#include <stdexcept>
#include <string>
#include <string_view>

namespace listrel::screenshots {

namespace {

struct Ingredient {
    std::string_view product;
    float amountPerServing;
    std::string_view unit;
    std::string_view manner;
};

struct Recipe {
    std::string_view category;
    std::string_view name;
    uint16_t servings;
    uint16_t energy;
    std::string_view instructions;
    std::initializer_list<Ingredient> ingredients;
};

PProduct* productNamed(Database& database, std::string_view name)
{
    PProduct* found = nullptr;
    walkForest(database.GroceryTree->FirstChild, [&](PItem* node) {
        if (auto* product = as<PProduct>(node); product && !found && product->Caption == name)
            found = product;
        return !found;
    });
    if (!found)
        throw std::runtime_error("the starter catalogue has no product " + std::string(name));
    return found;
}

PRecipeCat* categoryNamed(Database& database, std::string_view name)
{
    for (PItem* node = database.RecipeTree->FirstChild; node; node = node->Next)
        if (auto* category = as<PRecipeCat>(node); category && category->Caption == name)
            return category;
    auto* category = emplaceChild<PRecipeCat>(database.RecipeTree.get());
    category->Caption = std::string(name);
    return category;
}

void addRecipe(Database& database, const Recipe& recipe)
{
    auto* node = emplaceChild<PRecipe>(categoryNamed(database, recipe.category));
    node->Caption = std::string(recipe.name);
    node->Servings = recipe.servings;
    node->Energy = recipe.energy;
    node->PrepTime = 45.0 / (24 * 60);
    node->Instructions = std::string(recipe.instructions);
    for (const Ingredient& needed : recipe.ingredients) {
        auto* ingredient = emplaceChild<PIngredient>(node);
        ingredient->Product = productNamed(database, needed.product);
        ingredient->Amount = needed.amountPerServing;
        ingredient->UnitName = std::string(needed.unit);
        ingredient->Manner = std::string(needed.manner);
        ingredient->Checked = true;
    }
}

void addEvent(Database& database, QDate date, QTime time, std::string_view meal, std::string_view name)
{
    auto* event = emplaceChild<PEvent>(database.EventTree.get());
    event->Caption = std::string(name);
    event->Meal = std::string(meal);
    event->When = fromQDateTime(QDateTime(date, time));
}

} // namespace

void addSampleCollection(Database& database, QDate today)
{
    addRecipe(database,
              {"Pasta",
               "Spaghetti with tomato sauce",
               4,
               520,
               "Cook the spaghetti in salted water.\r\nFry the onion in olive oil, add the tomatoes and "
               "let them simmer for 15 minutes.\r\nSeason, mix with the pasta and serve with parmesan.",
               {{"Spaghetti", 125, "g", ""},
                {"Chopped tomatoes", 0.5f, "can", ""},
                {"Olive oil", 10, "ml", ""},
                {"Parmesan", 20, "g", "grated"},
                {"Oregano", 1, "g", "crushed"}}});
    addRecipe(database,
              {"Pasta",
               "Penne with salmon",
               2,
               640,
               "Cook the penne; warm the salmon in the cream.",
               {{"Penne", 125, "g", ""}, {"Salmon fillet", 125, "g", "diced"}, {"Cream", 100, "ml", ""}}});
    addRecipe(database,
              {"Baking",
               "Pancakes",
               4,
               310,
               "Beat the eggs with the milk, stir in the flour.",
               {{"Plain flour", 60, "g", ""}, {"Milk", 0.125f, "l", ""}, {"Eggs", 0.5f, "piece", "beaten"}}});
    addRecipe(database,
              {"Soups",
               "Chickpea curry",
               4,
               450,
               "Simmer the chickpeas in the coconut milk with the spices.",
               {{"Chickpeas", 0.5f, "can", ""}, {"Coconut milk", 100, "ml", ""}, {"Curry powder", 3, "g", ""}}});

    addEvent(database, today, QTime(8, 0), "Breakfast", "Pancakes");
    addEvent(database, today, QTime(19, 0), "Dinner", "Spaghetti with tomato sauce");
    addEvent(database, today.addDays(1), QTime(0, 1), "Lunch", "Chickpea curry");
    addEvent(database, today.addDays(3), QTime(18, 30), "Dinner", "Penne with salmon");
    addEvent(database, today.addDays(2), QTime(0, 1), "Lunch", "Leftovers");
    addEvent(database, today.addDays(4), QTime(20, 0), "Dinner", "Eating out");
    addEvent(database, today.addDays(5), QTime(0, 1), "", "Pizza with friends");
    addEvent(database, today.addDays(7), QTime(8, 0), "Breakfast", "Pancakes");
}

} // namespace listrel::screenshots

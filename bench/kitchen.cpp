// SPDX-License-Identifier: GPL-3.0-or-later
#include "kitchen.h"

#include "model/item_tree.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

namespace listrel::bench {

namespace {

constexpr int CategoriesPerStore = 12;
constexpr int ProductsPerCategory = 40;
constexpr int RecipesPerCategory = 25;
constexpr int64_t ProductsForRecipes = 20'000;
// 100,000 products: a store of 12 categories of 40 is 493 nodes.
constexpr int64_t LargeKitchenGroceryNodes = 102'710;

constexpr std::array Adjectives = {"Fresh", "Organic", "Smoked", "Sweet", "Whole",  "Light",   "Spicy",  "Frozen",
                                   "Dried", "Crunchy", "Creamy", "Wild",  "Golden", "Roasted", "Sliced", "Mild"};
constexpr std::array Foods = {"Milk",    "Bread",   "Tomatoes", "Cheese", "Rice",    "Apples", "Chicken", "Butter",
                              "Pasta",   "Beans",   "Onions",   "Yogurt", "Carrots", "Salmon", "Flour",   "Coffee",
                              "Lentils", "Peppers", "Honey",    "Oats",   "Spinach", "Lemons", "Ham",     "Mushrooms"};
constexpr std::array Units = {"g",   "kg",  "ml",    "l",    "piece", "pack", "bottle", "can",   "jar",
                              "bag", "box", "bunch", "tbsp", "tsp",   "cup",  "slice",  "pinch", "dozen"};
constexpr std::array Manners = {"chopped", "sliced", "diced",  "grated", "minced", "peeled",
                                "crushed", "whole",  "melted", "beaten", "cooked", "raw"};
constexpr std::array Meals = {"Breakfast", "Brunch", "Lunch", "Tea", "Dinner", "Supper"};
constexpr std::array Steps = {"Preheat the oven and grease a large dish. ",
                              "Chop the vegetables into even pieces and set them aside. ",
                              "Bring a pot of salted water to the boil. ",
                              "Fry the onions gently until soft and golden, stirring often. ",
                              "Whisk the eggs with the milk and a pinch of salt. ",
                              "Add the remaining ingredients and simmer for twenty minutes. ",
                              "Season to taste, cover and leave to rest before serving. ",
                              "Bake until the top is crisp and brown. "};

class Generator {
public:
    explicit Generator(int64_t nodeCount) : left_(nodeCount) {}

    Database generate()
    {
        Database db = Database::empty();
        fillList(db.UnitList.get(), Units);
        fillList(db.MannerList.get(), Manners);
        fillList(db.MealList.get(), Meals);
        // Half the nodes are groceries, the last twentieth events, recipes the rest.
        const int64_t total = left_;
        addGroceries(db.GroceryTree.get(), total / 2);
        addRecipes(db.RecipeTree.get(), left_ - total / 20);
        addEvents(db.EventTree.get(), left_);
        return db;
    }

    Database generateRecipeCollection(int recipeCount, int categoryCount, int64_t groceryNodes = ProductsForRecipes)
    {
        Database db = Database::empty();
        fillList(db.UnitList.get(), Units);
        fillList(db.MannerList.get(), Manners);
        fillList(db.MealList.get(), Meals);
        addGroceries(db.GroceryTree.get(), groceryNodes);
        // A tenth of the categories at the top, the others one level below them.
        std::vector<PRecipeCat*> categories;
        const int topLevel = std::max(1, categoryCount / 10);
        for (int c = 0; c < categoryCount; ++c) {
            PItem* parent = c < topLevel ? db.RecipeTree.get() : categories[static_cast<size_t>(c % topLevel)];
            auto* category = add<PRecipeCat>(parent);
            category->Caption = std::string(pick(Meals)) + " " + std::to_string(c + 1);
            categories.push_back(category);
        }
        for (int recipe = 0; recipe < recipeCount; ++recipe)
            addRecipe(categories[static_cast<size_t>(recipe % categoryCount)], number(5, 15));
        return db;
    }

    // Four meals a day from the first day on.
    void addEvents(PItem* root, int64_t count)
    {
        double day = 45000;
        for (int64_t event = 0; event < count; ++event, day += 0.25) {
            auto* e = add<PEvent>(root);
            e->When = day;
            e->Caption = std::string(pick(Adjectives)) + " " + pick(Foods);
            e->Meal = pick(Meals);
        }
    }

private:
    template <size_t N>
    void fillList(PItem* root, const std::array<const char*, N>& captions)
    {
        for (const char* caption : captions)
            add<PUnit>(root)->Caption = caption;
    }

    template <class T>
    T* add(PItem* parent)
    {
        --left_;
        return emplaceChild<T>(parent);
    }

    template <size_t N>
    const char* pick(const std::array<const char*, N>& words)
    {
        return words[std::uniform_int_distribution<size_t>(0, N - 1)(random_)];
    }

    int number(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(random_); }

    std::string productName()
    {
        return std::string(pick(Adjectives)) + " " + pick(Foods) + " " + std::to_string(number(1, 99999));
    }

    void addGroceries(PItem* root, int64_t nodes)
    {
        const int64_t stop = left_ - nodes;
        for (int store = 1; left_ > stop; ++store) {
            auto* s = add<PStore>(root);
            s->Caption = "Store " + std::to_string(store);
            for (int c = 0; c < CategoriesPerStore && left_ > stop; ++c) {
                auto* category = add<PCategory>(s);
                category->Caption = std::string(pick(Foods)) + " shelf " + std::to_string(c + 1);
                for (int p = 0; p < ProductsPerCategory && left_ > stop; ++p)
                    products_.push_back(newProduct(category));
            }
        }
    }

    PProduct* newProduct(PItem* category)
    {
        auto* p = add<PProduct>(category);
        p->Caption = productName();
        p->Barcode = std::uniform_int_distribution<int64_t>(4000000000000, 4999999999999)(random_);
        p->UnitName = pick(Units);
        p->Amount = static_cast<float>(number(1, 20)) * 0.25f;
        p->Price = static_cast<float>(number(19, 2999)) / 100.0f;
        p->Energy = static_cast<uint16_t>(number(20, 900));
        if (number(0, 3) == 0)
            p->Comments = "Ask at the counter for the " + std::string(pick(Adjectives)) + " one";
        return p;
    }

    // Whole recipes only, while the budget lasts.
    void addRecipes(PItem* root, int64_t nodes)
    {
        const int64_t stop = left_ - nodes;
        PRecipeCat* category = nullptr;
        for (int recipe = 0;; ++recipe) {
            const int ingredients = number(5, 15);
            const bool newCategory = recipe % RecipesPerCategory == 0;
            if (left_ - stop < 1 + ingredients + (newCategory ? 1 : 0))
                return;
            if (newCategory) {
                category = add<PRecipeCat>(root);
                category->Caption = std::string(pick(Meals)) + " " + std::to_string(recipe);
            }
            addRecipe(category, ingredients);
        }
    }

    void addRecipe(PItem* category, int ingredients)
    {
        auto* r = add<PRecipe>(category);
        r->Caption = std::string(pick(Adjectives)) + " " + pick(Foods) + " with " + pick(Foods);
        r->Servings = static_cast<uint16_t>(number(1, 8));
        r->PrepTime = number(10, 120) / 1440.0;
        for (int step = number(2, 6); step > 0; --step)
            r->Instructions += pick(Steps);
        std::uniform_int_distribution<size_t> anyProduct(0, products_.size() - 1);
        for (int i = 0; i < ingredients; ++i) {
            auto* ing = add<PIngredient>(r);
            ing->Product = products_[anyProduct(random_)];
            ing->Amount = static_cast<float>(number(1, 8)) * 0.5f;
            ing->UnitName = pick(Units);
            if (number(0, 2) == 0)
                ing->Manner = pick(Manners);
        }
    }

    int64_t left_;
    std::mt19937_64 random_{2002};
    std::vector<PProduct*> products_;
};

} // namespace

Database makeKitchen(int64_t nodeCount)
{
    return Generator(nodeCount).generate();
}

Database makeRecipeCollection(int recipeCount, int categoryCount)
{
    return Generator(std::numeric_limits<int64_t>::max()).generateRecipeCollection(recipeCount, categoryCount);
}

Database makeLargeKitchen()
{
    Generator generator(std::numeric_limits<int64_t>::max());
    Database db = generator.generateRecipeCollection(20000, 200, LargeKitchenGroceryNodes);
    generator.addEvents(db.EventTree.get(), 5000);
    return db;
}

Kitchen& kitchen(int64_t nodeCount)
{
    static std::map<int64_t, std::unique_ptr<Kitchen>> built;
    std::unique_ptr<Kitchen>& slot = built[nodeCount];
    if (!slot) {
        slot = std::make_unique<Kitchen>(Kitchen{makeKitchen(nodeCount), {}});
        slot->bytes = writeDatabase(slot->database);
    }
    return *slot;
}

void atKitchenSizes(benchmark::internal::Benchmark* b)
{
    for (int64_t nodes : {1000, 10000, 100000, 1000000})
        b->Arg(nodes);
}

std::string makeFoodTable(int64_t foodCount)
{
    std::string table = "Food\tEnergy (kcal)\tCarbohydrate (g)\tProtein (g)\tFat (g)\tFibre (g)\tSugars (g)\t"
                        "Saturated (g)\tSodium (mg)\tWater (g)\r\n";
    table.reserve(static_cast<size_t>(foodCount) * 60);
    for (int64_t food = 0; food < foodCount; ++food) {
        const auto n = static_cast<int>(food % 1000);
        table += "Food " + std::to_string(food) + " raw\t" + std::to_string(n) + "\t17.6\t1.5\t"
            + std::to_string(n % 90) + ".1\t5.3\t8.5\t0.01\t20\t79.9\r\n";
    }
    return table;
}

void atFoodTableSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1'000)->Arg(100'000)->Arg(1'000'000);
}

} // namespace listrel::bench

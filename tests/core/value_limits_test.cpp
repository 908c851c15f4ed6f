// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree_builders.h"

#include "exchange/recipe_exchange.h"
#include "grocery/list_document.h"
#include "grocery/list_import.h"
#include "io/database_file.h"
#include "model/item_tree.h"
#include "model/value_limits.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>

// Files with values no writer of the program writes, made by putting
// hostile bytes where a writer put harmless ones, read by every reader:
// each value is reset to its range and counted, and what the program then
// writes reads back unchanged.

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr double LastMoment = 2958465.99999;

// Harmless values that appear once in a written file, to be replaced.
constexpr float ProductAmount = 111.5f;
constexpr float Price = 222.5f;
constexpr double CouponExpires = 33333.25;
constexpr double PrepTime = 0.55555;
constexpr float IngredientAmount = 666.5f;
constexpr double When = 45000.125;

Database sample()
{
    Database db = Database::empty();
    auto* product = addProduct(add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Dairy"), "Milk", true);
    product->Amount = ProductAmount;
    product->Price = Price;
    product->CouponExpires = CouponExpires;
    auto* category = add<PRecipeCat>(db.RecipeTree.get(), "Soups");
    auto* recipe = add<PRecipe>(category, "Milk soup");
    recipe->PrepTime = PrepTime;
    auto* ingredient = addIngredient(recipe, product);
    ingredient->Amount = IngredientAmount;
    category->Marked = recipe->Marked = ingredient->Marked = true;
    add<PEvent>(db.EventTree.get(), "Milk soup")->When = When;
    return db;
}

template <class Node>
Node* first(PItem* root)
{
    Node* found = nullptr;
    walkForest(root->FirstChild, [&](PItem* node) {
        if (!found)
            found = as<Node>(node);
    });
    return found;
}

// The bytes of `hostile` in place of those of `harmless`, which must be there once.
template <class T>
std::string replaced(std::string bytes, T harmless, T hostile)
{
    const std::string from(reinterpret_cast<const char*>(&harmless), sizeof(T));
    const std::string to(reinterpret_cast<const char*>(&hostile), sizeof(T));
    const size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos);
    EXPECT_EQ(bytes.find(from, at + 1), std::string::npos);
    return bytes.replace(at, sizeof(T), to);
}

// One field: how to make its hostile file from a written one, and its value as read.
struct Hostile {
    const char* what;
    std::function<std::string(std::string)> make;
    std::function<double(Database&)> value;
    double expected;
};

double productAmount(Database& db)
{
    return first<PProduct>(db.GroceryTree.get())->amount();
}
double price(Database& db)
{
    return first<PProduct>(db.GroceryTree.get())->Price;
}
double coupon(Database& db)
{
    return first<PProduct>(db.GroceryTree.get())->CouponExpires;
}
double prepTime(Database& db)
{
    return first<PRecipe>(db.RecipeTree.get())->PrepTime;
}
double ingredientAmount(Database& db)
{
    return first<PIngredient>(db.RecipeTree.get())->amount();
}
double when(Database& db)
{
    return first<PEvent>(db.EventTree.get())->When;
}

template <class T>
std::function<std::string(std::string)> put(T harmless, T hostile)
{
    return [=](std::string bytes) { return replaced(std::move(bytes), harmless, hostile); };
}

const Hostile ProductValues[] = {
    {"amount NaN", put(ProductAmount, Nan), productAmount, 0},
    {"amount -5", put(ProductAmount, -5.0f), productAmount, 0},
    {"amount 3.4e38", put(ProductAmount, 3.4e38f), productAmount, MaxAmount},
    {"amount infinite", put(ProductAmount, Infinity), productAmount, MaxAmount},
    {"price NaN", put(Price, Nan), price, 0},
    {"price -3e38", put(Price, -3e38f), price, 0},
    {"price 2e6", put(Price, 2e6f), price, MaxPrice},
    {"coupon NaN", put(CouponExpires, double{Nan}), coupon, 0},
    {"coupon 1e300", put(CouponExpires, 1e300), coupon, LastMoment},
    {"coupon -1e9", put(CouponExpires, -1e9), coupon, FirstDay},
};
const Hostile RecipeValues[] = {
    {"preparation time NaN", put(PrepTime, double{Nan}), prepTime, 0},
    {"ingredient amount -1", put(IngredientAmount, -1.0f), ingredientAmount, 0},
    {"ingredient amount 1e30", put(IngredientAmount, 1e30f), ingredientAmount, MaxAmount},
};
const Hostile EventValues[] = {
    {"event infinite", put(When, double{Infinity}), when, LastMoment},
};

// A reader of one kind of file, over the trees of a Database.
struct Reader {
    const char* name;
    std::function<std::string(Database&)> write;
    std::function<Database(const std::string&, size_t*)> read;
    std::vector<const Hostile*> values;
};

std::vector<const Hostile*> all(std::initializer_list<std::span<const Hostile>> groups)
{
    std::vector<const Hostile*> values;
    for (std::span<const Hostile> group : groups)
        for (const Hostile& value : group)
            values.push_back(&value);
    return values;
}

// Opened into an empty catalogue, as the program opens a list: its products go on the list.
Database withGrocery(std::unique_ptr<PItem> list)
{
    Database db = Database::empty();
    mergeListDocument(db.GroceryTree.get(), list.get());
    return db;
}

// Every recipe ticked, as for an export.
Database withRecipes(std::unique_ptr<PItem> root)
{
    walkForest(root->FirstChild, [](PItem* node) { node->Marked = true; });
    Database db = Database::empty();
    db.RecipeTree = std::move(root);
    return db;
}

const Reader Readers[] = {
    {"database", [](Database& db) { return writeDatabase(db); },
     [](const std::string& bytes, size_t* resets) { return readDatabase(bytes, resets); },
     all({ProductValues, RecipeValues, EventValues})},
    {"grocery list", [](Database& db) { return writeListDocument(db.GroceryTree.get()); },
     [](const std::string& bytes, size_t* resets) { return withGrocery(readListDocument(bytes, resets)); },
     all({ProductValues})},
    {"recipe exchange", [](Database& db) { return writeRecipeExchange(db.RecipeTree.get()); },
     [](const std::string& bytes, size_t* resets) { return withRecipes(readRecipeExchange(bytes, resets)); },
     all({RecipeValues})},
};

TEST(ValueLimits, EveryReaderResetsAndCountsWhatItCannotKeepAndWhatItWritesReadsBack)
{
    for (const Reader& reader : Readers) {
        for (const Hostile* value : reader.values) {
            SCOPED_TRACE(std::string(reader.name) + ": " + value->what);
            Database original = sample();
            const std::string hostile = value->make(reader.write(original));
            size_t resets = 0;
            Database read = reader.read(hostile, &resets);
            EXPECT_EQ(resets, 1u);
            EXPECT_NEAR(value->value(read), value->expected, 1e-5);

            size_t again = 0;
            Database back = reader.read(reader.write(read), &again);
            EXPECT_EQ(again, 0u) << "a file the program writes holds nothing to reset";
            EXPECT_EQ(value->value(back), value->value(read));
        }
    }
}

TEST(ValueLimits, TheGroceryImportResetsAmountsBeyondTheRange)
{
    struct Case {
        const char* amount;
        float expected;
        size_t resets;
    };
    for (const Case& c : {Case{"2.5", 2.5f, 0}, Case{"", 1, 0}, Case{"many", 1, 0}, Case{"-5", 1, 1},
                          Case{"3.4e38", 1e6f, 1}, Case{"1e999", 1e6f, 1}, Case{"nan", 1, 1}}) {
        SCOPED_TRACE(c.amount);
        size_t resets = 0;
        const auto import = readGroceryImport(
            std::string("#Import2002#\r\n#cat#Fruit\r\nApple\t") + c.amount + "\tkg\r\n", "Loose", &resets);
        EXPECT_EQ(as<PProduct>(import->FirstChild->FirstChild)->Amount, c.expected);
        EXPECT_EQ(resets, c.resets);
    }
}

TEST(ValueLimits, EachLimitFitsAValueToItsRange)
{
    EXPECT_TRUE(withinLimits(PRecipe())) << "a stored 0 servings means none were given";
    EXPECT_EQ(limitedServings(0), 1);
    EXPECT_EQ(limitedServings(std::nan("")), 1);
    EXPECT_EQ(limitedServings(70000), 65535);
    EXPECT_EQ(limitedNutrition(-3), 0);
    EXPECT_EQ(limitedNutrition(1e9), 65535);
    EXPECT_EQ(limitedNutrition(std::nan("")), 0);
    EXPECT_EQ(limitedAmount(std::nan("")), 0);
    EXPECT_EQ(limitedPrice(5e6), MaxPrice);
    // The calendar's first and last day, as the stored dates count them.
    const QDate epoch(1899, 12, 30);
    EXPECT_EQ(FirstDay, epoch.daysTo(QDate(100, 1, 1)));
    EXPECT_EQ(LastDay, epoch.daysTo(QDate(9999, 12, 31)));
    EXPECT_LT(limitedDate(1e12), LastDay + 1);
    EXPECT_EQ(limitedDate(-1e12), FirstDay);
}

TEST(ValueLimits, AWholePartWithinTheRangeAndAFractionBeyondItBecomeTheLimit)
{
    auto root = test::newRoot();
    auto* product = addProduct(add<PCategory>(root.get(), "A"), "a");
    product->Amount = 999'999;
    product->AmountNum = 65535;
    product->AmountDen = 1;
    EXPECT_FALSE(withinLimits(*product));
    EXPECT_EQ(fitTreeToLimits(root.get()), 1u);
    EXPECT_EQ(product->amount(), MaxAmount);
    EXPECT_EQ(product->AmountDen, 0);
    EXPECT_TRUE(withinLimits(*product));
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree_builders.h"

#include "grocery/list_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace listrel {
namespace {

using test::add;
using test::newRoot;

// A category with its products as "name|amount|unit".
struct Shown {
    std::string category;
    std::vector<std::string> products;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> shown(const PItem* root)
{
    std::vector<Shown> result;
    for (const PItem* node = root->FirstChild; node; node = node->Next) {
        Shown& category = result.emplace_back();
        category.category = as<PCategory>(node)->Caption;
        for (const PItem* child = node->FirstChild; child; child = child->Next) {
            const auto* product = as<PProduct>(child);
            EXPECT_FALSE(product->OnList);
            EXPECT_EQ(product->AmountDen, 0);
            char amount[32];
            std::snprintf(amount, sizeof amount, "%g", product->Amount);
            category.products.push_back(product->Caption + "|" + amount + "|" + product->UnitName);
        }
    }
    return result;
}

std::vector<Shown> imported(const std::string& text)
{
    return shown(readGroceryImport(text, "Imported").get());
}

TEST(GroceryImport, ReadsCategoriesAndProductLines)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<Shown> expected;
    };
    const Case cases[] = {
        {"only the header", "#Import2002#\r\n", {}},
        {"a category", "#Import2002#\r\n#cat#Dairy\r\n", {{"Dairy", {}}}},
        {"a fourth field is left out",
         "#Import2002#\r\n#cat#Dairy\r\nMilk\t2\tl\textra\r\n",
         {{"Dairy", {"Milk|2|l"}}}},
        {"no unit", "#Import2002#\r\n#cat#Dairy\r\nMilk\t2\r\n", {{"Dairy", {"Milk|2|"}}}},
        {"an amount that is no number", "#Import2002#\r\n#cat#Dairy\r\nMilk\ttwo\tl\r\n", {{"Dairy", {"Milk|1|l"}}}},
        {"no amount", "#Import2002#\r\n#cat#Dairy\r\nMilk\r\n", {{"Dairy", {"Milk|1|"}}}},
        {"amounts out of range",
         "#Import2002#\r\n#cat#D\r\nA\t-2\r\nB\t1e9\r\nC\tnan\r\n",
         {{"D", {"A|1|", "B|1e+06|", "C|1|"}}}},
        {"a point or a comma",
         "#Import2002#\r\n#cat#D\r\nA\t1.5\tkg\r\nB\t2,25\tkg\r\n",
         {{"D", {"A|1.5|kg", "B|2.25|kg"}}}},
        {"a last line without its end", "#Import2002#\r\n#cat#D\r\nEggs\t6\tpcs", {{"D", {"Eggs|6|pcs"}}}},
        {"LF line ends", "#Import2002#\n#cat#D\nEggs\t6\tpcs\n", {{"D", {"Eggs|6|pcs"}}}},
        {"CR line ends", "#Import2002#\r#cat#D\rEggs\t6\tpcs\r", {{"D", {"Eggs|6|pcs"}}}},
        {"blank lines and nameless products are skipped",
         "#Import2002#\r\n\r\n#cat#D\r\n   \r\n\r\n\t3\tkg\r\nEggs\t6\r\n\r\n",
         {{"D", {"Eggs|6|"}}}},
        {"#cat# counts only at the start", "#Import2002#\r\n#cat#D\r\nSee #cat#X\t2\r\n", {{"D", {"See #cat#X|2|"}}}},
        {"products before the first category",
         "#Import2002#\r\nSalt\t1\tkg\r\n#cat#D\r\nEggs\t6\r\n",
         {{"Imported", {"Salt|1|kg"}}, {"D", {"Eggs|6|"}}}},
        {"a category without a name", "#Import2002#\r\n#cat# \r\nSalt\r\n", {{"Imported", {"Salt|1|"}}}},
        {"blanks around names and units",
         "#Import2002#\r\n#cat# Dairy \r\n Milk \t 2 \t l \r\n",
         {{"Dairy", {"Milk|2|l"}}}},
        {"every category line a new category", "#Import2002#\r\n#cat#D\r\n#cat#D\r\n", {{"D", {}}, {"D", {}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imported(c.text), c.expected) << c.what;
}

TEST(GroceryImport, NamesAreCutTo50Characters)
{
    const std::string long60(60, 'x');
    const auto root = readGroceryImport("#Import2002#\r\n#cat#" + long60 + "\r\n" + long60 + "\t1\r\n", "Imported");
    EXPECT_EQ(as<PCategory>(root->FirstChild)->Caption, std::string(50, 'x'));
    EXPECT_EQ(as<PProduct>(root->FirstChild->FirstChild)->Caption, std::string(50, 'x'));
}

TEST(GroceryImport, RefusesAnythingButTheHeaderFirst)
{
    for (const char* text : {"", "\r\n#Import2002#\r\n", "#import2002#\r\n", "#Import2002# \r\n", "#Import2003#"})
        EXPECT_THROW(readGroceryImport(text, "Imported"), ImportHeaderError) << text;
    EXPECT_NO_THROW(readGroceryImport("#Import2002#", "Imported"));
}

TEST(GroceryImport, AppendsAfterTheParentsChildrenEveryTime)
{
    auto groceries = newRoot();
    auto* store = add<PStore>(groceries.get(), "Market");
    add<PCategory>(store, "Dairy");
    const std::string file = "#Import2002#\r\n#cat#Dairy\r\nMilk\t2\tl\r\n";
    appendImport(store, readGroceryImport(file, "Imported"));
    appendImport(store, readGroceryImport(file, "Imported"));

    std::vector<std::string> names;
    for (const PItem* node = store->FirstChild; node; node = node->Next) {
        names.push_back(as<PCategory>(node)->Caption);
        EXPECT_EQ(node->Parent, store);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Dairy", "Dairy", "Dairy"})) << "no merge by name";
    EXPECT_EQ(store->LastChild->Prev, store->FirstChild->Next);
    EXPECT_EQ(as<PProduct>(store->LastChild->FirstChild)->Caption, "Milk");
    EXPECT_EQ(store->LastChild->FirstChild->Parent, store->LastChild);
}

} // namespace
} // namespace listrel

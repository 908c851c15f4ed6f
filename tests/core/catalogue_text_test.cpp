// SPDX-License-Identifier: GPL-3.0-or-later
#include "grocery/catalogue_text.h"

#include "model/item_tree.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace listrel {
namespace {

std::vector<std::string> captions(const PItem* parent)
{
    std::vector<std::string> result;
    for (const PItem* child = parent->FirstChild; child; child = child->Next) {
        if (const auto* cat = dynamic_cast<const PCat*>(child))
            result.push_back(cat->Caption);
        else if (const auto* product = as<PProduct>(child))
            result.push_back(product->Caption);
        else if (const auto* unit = as<PUnit>(child))
            result.push_back(unit->Caption);
    }
    return result;
}

TEST(CatalogueText, BuildsStoresCategoriesProductsAndPickLists)
{
    const Database db = parseCatalogue("\xEF\xBB\xBF# a comment\n"
                                       "unit l\r\n"
                                       "\n"
                                       "  unit   g  \n"
                                       "manner chopped\n"
                                       "meal Breakfast\n"
                                       "store Supermarket\n"
                                       "category Dairy\n"
                                       "product Milk | 1 | l | 0.99\n"
                                       "product Butter|250|g\n"
                                       "category Bread\n"
                                       "store Farmers' Market\n"
                                       "category Fruit\n"
                                       "product Apples | 1 1/2 | kg | 2.49");
    EXPECT_EQ(captions(db.UnitList.get()), (std::vector<std::string>{"l", "g"}));
    EXPECT_EQ(captions(db.MannerList.get()), std::vector<std::string>{"chopped"});
    EXPECT_EQ(captions(db.MealList.get()), std::vector<std::string>{"Breakfast"});
    EXPECT_EQ(db.RecipeTree->FirstChild, nullptr);
    EXPECT_EQ(db.EventTree->FirstChild, nullptr);

    const PItem* supermarket = db.GroceryTree->FirstChild;
    ASSERT_NE(as<PStore>(supermarket), nullptr);
    EXPECT_EQ(captions(db.GroceryTree.get()), (std::vector<std::string>{"Supermarket", "Farmers' Market"}));
    EXPECT_EQ(captions(supermarket), (std::vector<std::string>{"Dairy", "Bread"}));
    EXPECT_EQ(captions(supermarket->FirstChild), (std::vector<std::string>{"Milk", "Butter"}));

    const auto* milk = as<PProduct>(supermarket->FirstChild->FirstChild);
    EXPECT_EQ(milk->amount(), 1.0f);
    EXPECT_EQ(milk->UnitName, "l");
    EXPECT_EQ(milk->Price, 0.99f);
    const auto* butter = as<PProduct>(milk->Next);
    EXPECT_EQ(butter->amount(), 250.0f);
    EXPECT_EQ(butter->Price, 0.0f) << "the price may be left out";
    const auto* apples = as<PProduct>(supermarket->Next->FirstChild->FirstChild);
    EXPECT_EQ(apples->UnitName, "kg");
    EXPECT_EQ(apples->amount(), 1.5f);
}

TEST(CatalogueText, AmountsAreDecimalsFractionsOrBoth)
{
    struct Case {
        const char* amount;
        float whole;
        uint16_t num;
        uint16_t den;
    };
    const Case cases[] = {
        {"2", 2, 0, 0},     {"0.75", 0.75f, 0, 0}, {"1/3", 0, 1, 3},
        {"1 1/2", 1, 1, 2}, {"2  3/4", 2, 3, 4},   {"0/65535", 0, 0, 65535},
    };
    for (const Case& c : cases) {
        const Database db = parseCatalogue(std::string("store S\ncategory C\nproduct P | ") + c.amount + " | g");
        const auto* product = as<PProduct>(db.GroceryTree->FirstChild->FirstChild->FirstChild);
        ASSERT_NE(product, nullptr) << c.amount;
        EXPECT_EQ(product->Amount, c.whole) << c.amount;
        EXPECT_EQ(product->AmountNum, c.num) << c.amount;
        EXPECT_EQ(product->AmountDen, c.den) << c.amount;
    }
}

TEST(CatalogueText, TextsBecomeWindows1252)
{
    const Database db = parseCatalogue("store Caf\xC3\xA9\ncategory \xE2\x82\xAC"
                                       "1 deals\nunit \xC2\xBD cup");
    const auto* store = as<PStore>(db.GroceryTree->FirstChild);
    EXPECT_EQ(store->Caption, "Caf\xE9");
    EXPECT_EQ(as<PCategory>(store->FirstChild)->Caption,
              "\x80"
              "1 deals");
    EXPECT_EQ(as<PUnit>(db.UnitList->FirstChild)->Caption, "\xBD cup");
}

TEST(CatalogueText, RecipesLinkTheirIngredientsToTheProductsListedBefore)
{
    const Database db = parseCatalogue("store Supermarket\n"
                                       "category Pasta\n"
                                       "product Spaghetti | 1 | 500 g | 1.19\n"
                                       "product Cr\xC3\xA8me fra\xC3\xAE"
                                       "che | 1 | 200 g\n"
                                       "recipecategory Main dishes\n"
                                       "recipe Spaghetti with cream | 4 | 25\n"
                                       "ingredient Spaghetti | 500 | g\n"
                                       "ingredient Cr\xC3\xA8me fra\xC3\xAE"
                                       "che | 1/2 | 200 g | cold\n"
                                       "step Boil the spaghetti.\n"
                                       "step Stir in the cream.\n"
                                       "recipe Plain spaghetti | 2\n"
                                       "recipecategory Desserts\n");
    const auto* mains = as<PRecipeCat>(db.RecipeTree->FirstChild);
    ASSERT_NE(mains, nullptr);
    EXPECT_EQ(mains->Caption, "Main dishes");
    EXPECT_EQ(as<PRecipeCat>(mains->Next)->Caption, "Desserts");
    const auto* recipe = as<PRecipe>(mains->FirstChild);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->Servings, 4);
    EXPECT_DOUBLE_EQ(recipe->PrepTime * 1440, 25);
    EXPECT_EQ(recipe->Instructions, "Boil the spaghetti.\r\nStir in the cream.");
    const auto* spaghetti = as<PIngredient>(recipe->FirstChild);
    ASSERT_NE(spaghetti, nullptr);
    EXPECT_EQ(spaghetti->Product, db.GroceryTree->FirstChild->FirstChild->FirstChild);
    EXPECT_FLOAT_EQ(spaghetti->amount(), 125) << "kept per serving";
    EXPECT_EQ(spaghetti->UnitName, "g");
    EXPECT_TRUE(spaghetti->Checked);
    const auto* cream = as<PIngredient>(spaghetti->Next);
    EXPECT_EQ(cream->Product->Caption,
              "Cr\xE8me fra\xEE"
              "che");
    EXPECT_FLOAT_EQ(cream->amount(), 0.125f);
    EXPECT_EQ(cream->Manner, "cold");
    EXPECT_EQ(as<PRecipe>(recipe->Next)->PrepTime, 0) << "the minutes may be left out";
}

TEST(CatalogueText, MalformedLineIsRefusedWithItsNumber)
{
    const std::string goodStart = "# starter\nstore S\ncategory C\n\nproduct P | 1 | g\n";
    const int goodLines = 5;
    const std::pair<std::string, std::string> cases[] = {
        {"shop S", "unknown keyword \"shop\""},
        {"store", "store name missing"},
        {"product Q | 1", "a product needs NAME | AMOUNT | UNIT"},
        {"product Q | 1 | g | 2 | 3", "a product needs NAME | AMOUNT | UNIT"},
        {" | 1 | g", "unknown keyword \"|\""},
        {"product | 1 | g", "product name missing"},
        {"product Q | one | g", "amount \"one\" is not a number of 0 or more"},
        {"product Q | -1 | g", "amount \"-1\" is not a number"},
        {"product Q | -0 | g", "amount \"-0\" is not a number"},
        {"product Q | inf | g", "amount \"inf\" is not a number"},
        {"product Q | 1/0 | g", "denominator must not be 0"},
        {"product Q | 1/70000 | g", "amount \"1/70000\" is not a number of 0 or more"},
        {"product Q | -1 1/2 | g", "amount \"-1 1/2\" is not a number"},
        {"product Q | 1 | ", "unit missing"},
        {"product Q | 1 | g | free", "price \"free\" is not a number"},
        {"product Q | 1 | g | -0.5", "price \"-0.5\" is not a number of 0 or more"},
        {"unit \xE2\x86\x92", "unit name \"\xE2\x86\x92\" has a character Windows-1252 cannot hold"},
        {"meal \xFF\xFE", "has a character Windows-1252 cannot hold"},
        {"recipe R | 2", "recipe before the first recipe category"},
        {"ingredient P | 1 | g", "ingredient before the first recipe"},
        {"step Stir.", "step before the first recipe"},
        {"recipecategory R\nrecipe R | 0", "servings \"0\" is not a whole number from 1 to 65535"},
        {"recipecategory R\nrecipe R | 2 | 1440", "minutes \"1440\" is not a whole number from 0 to 1439"},
        {"recipecategory R\nrecipe R", "a recipe needs NAME | SERVINGS"},
        {"recipecategory R\nrecipe R | 2\ningredient Q | 1 | g", "no product \"Q\" before this line"},
        {"recipecategory R\nrecipe R | 2\ningredient P | x | g", "amount \"x\" is not a number"},
        {"recipecategory R\nrecipe R | 2\ningredient P | 1", "an ingredient needs PRODUCT | AMOUNT | UNIT"},
    };
    for (const auto& [line, reason] : cases) {
        try {
            parseCatalogue(goodStart + line + "\nstore T\n");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const CatalogueError& e) {
            // A case of several lines fails on its last.
            EXPECT_EQ(e.line(), goodLines + 1 + std::count(line.begin(), line.end(), '\n')) << line;
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

TEST(CatalogueText, EntriesNeedTheirContainer)
{
    const std::pair<std::string, int> cases[] = {
        {"category C", 1},
        {"product P | 1 | g", 1},
        {"store S\nproduct P | 1 | g", 2},
        {"store S\ncategory C\nstore T\nproduct P | 1 | g", 4},
    };
    for (const auto& [source, line] : cases) {
        try {
            parseCatalogue(source);
            ADD_FAILURE() << "accepted: " << source;
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.line(), line) << source;
        }
    }
}

} // namespace
} // namespace listrel

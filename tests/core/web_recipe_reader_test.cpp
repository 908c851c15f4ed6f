// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/web_recipe_reader.h"
#include "io/files.h"
#include "model/item_tree.h"
#include "text/text_codec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace listrel {
namespace {

std::string pagePath(const char* name)
{
    return std::string(LISTREL_WEB_PAGES) + '/' + name;
}

std::string page(const char* name)
{
    return readWholeFile(QString::fromStdString(pagePath(name)));
}

std::string cp1252(const char* utf8)
{
    return toCp1252(QString::fromUtf8(utf8));
}

struct RecipeCase {
    const char* category;
    const char* name;
    uint16_t servings;
    // The products' names, each after a "|".
    const char* products;
    // Minutes; energy (kcal), fat, carbohydrates and protein per serving.
    int minutes;
    uint16_t nutrition[4];
    const char* instructions;
};

struct PageCase {
    const char* file;
    std::vector<RecipeCase> recipes;
    size_t skipped;
    std::vector<std::string> pictures;
};

std::string productsOf(const PRecipe& recipe)
{
    std::string products;
    for (const PItem* node = recipe.FirstChild; node; node = node->Next)
        products.append("|").append(as<PIngredient>(node)->ProductNameText);
    return products;
}

std::vector<const PRecipe*> recipesOf(const PItem& root)
{
    std::vector<const PRecipe*> recipes;
    walkForest(root.FirstChild, [&](const PItem* node) {
        if (const auto* recipe = as<PRecipe>(node)) {
            recipes.push_back(recipe);
            return false;
        }
        return true;
    });
    return recipes;
}

TEST(WebRecipeReader, ReadsEachFormOfPage)
{
    const PageCase cases[] = {
        {"single_object.html",
         {{"Breakfast",
           "Lemon Ricotta Pancakes",
           4,
           "|all-purpose flour|sugar|whole milk|ricotta cheese|eggs|Zest of 1 lemon",
           75,
           {320, 12, 41, 14},
           "Whisk the flour and sugar.\r\nStir in the milk, ricotta and yolks.\r\nFold in the beaten whites and bake "
           "on "
           "a hot griddle.\r\n\r\nSource: https://kitchen.example/recipes/lemon-ricotta-pancakes"}},
         0,
         {"https://kitchen.example/images/pancakes-1200.jpg"}},
        {"array.html",
         {{"Main Course",
           "Weeknight Chili",
           6,
           "|ground beef|diced tomatoes|garlic|salt",
           60,
           {0, 0, 0, 0},
           "Brown the beef.\r\nAdd the tomatoes and garlic.\r\nSimmer for 45 minutes.\r\n\r\nSource: "
           "https://chili.example/weeknight-chili"}},
         0,
         {}},
        {"graph.html",
         {{"Imported",
           "Chewy Oat Cookies",
           24,
           "|butter|rolled oats|baking soda",
           40,
           {0, 0, 0, 0},
           "For the dough:\r\nDough\r\nCream the butter.\r\nStir in the oats and soda.\r\nBaking\r\nBake at 180 °C for "
           "12 minutes.\r\n\r\nSource: https://cookies.example/oat-cookies/"}},
         0,
         {"https://cookies.example/img/oat.webp"}},
        {"nested.html",
         {{"Beilage",
           "Schwäbischer Kartoffelsalat",
           4,
           "|Kartoffeln|Öl|Schnittlauch|Salz|Brühe|Gewürzgurken",
           50,
           {0, 0, 0, 0},
           "Kartoffeln kochen und pellen.\r\nIn Scheiben schneiden.\r\nMit der warmen Brühe mischen.\r\n\r\nSource: "
           "https://kochen.example/kartoffelsalat"}},
         0,
         {}},
        {"faulty.html",
         {{"Imported",
           "Mac & Cheese Deluxe",
           4,
           "|elbow macaroni|shredded cheddar – sharp|butter",
           0,
           {0, 0, 0, 0},
           "Boil the macaroni.\r\nMelt the butter & stir in the cheese.\r\nBake until golden."}},
         0,
         {}},
        {"several.html",
         {{"Imported",
           "Tomato Soup",
           1,
           "|tomatoes|onion",
           0,
           {0, 0, 0, 0},
           "Cook and blend.\r\n\r\nSource: https://soups.example/three-soups"},
          {"Soup",
           "Pea Soup",
           1,
           "|frozen peas|stock",
           0,
           {0, 0, 0, 0},
           "Simmer and blend.\r\n\r\nSource: https://soups.example/three-soups"}},
         1,
         {}},
        {"microdata.html",
         {{"Baking",
           "Banana Bread",
           1,
           "|ripe bananas|melted butter|sugar|flour",
           70,
           {240, 9, 0, 0},
           "Mix the bananas and butter.\r\nStir in the sugar and flour.\r\nBake for 60 minutes.\r\n\r\nSource: "
           "https://bake.example/banana-bread"}},
         0,
         {"https://bake.example/photos/banana-bread.jpg"}},
        {"duplicate.html", {{"Imported", "Green Salad", 1, "|lettuce|vinaigrette", 0, {0, 0, 0, 0}, "Toss."}}, 0, {}},
        {"windows_1252.html",
         {{"Imported", "Crème brûlée", 6, "|crème fraîche|egg yolks|sugar", 0, {0, 0, 0, 0}, "Bake in a bain-marie."}},
         0,
         {}},
        {"none.html", {}, 0, {}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.file);
        const WebRecipeImport read = readWebRecipes(page(c.file), "Imported");
        const std::vector<const PRecipe*> recipes = recipesOf(*read.recipes);
        ASSERT_EQ(recipes.size(), c.recipes.size());
        EXPECT_EQ(read.report.recipesRead, static_cast<int64_t>(c.recipes.size()));
        EXPECT_EQ(read.report.skipped.size(), c.skipped);
        for (size_t i = 0; i < recipes.size(); ++i) {
            const PRecipe& recipe = *recipes[i];
            const RecipeCase& expected = c.recipes[i];
            EXPECT_EQ(as<PRecipeCat>(recipe.Parent)->Caption, cp1252(expected.category));
            EXPECT_EQ(recipe.Caption, cp1252(expected.name));
            EXPECT_EQ(recipe.Servings, expected.servings);
            EXPECT_EQ(productsOf(recipe), cp1252(expected.products));
            EXPECT_EQ(std::lround(recipe.PrepTime * 24 * 60), expected.minutes);
            EXPECT_EQ(recipe.Energy, expected.nutrition[0]);
            EXPECT_EQ(recipe.Fat, expected.nutrition[1]);
            EXPECT_EQ(recipe.Carbo, expected.nutrition[2]);
            EXPECT_EQ(recipe.Proteines, expected.nutrition[3]);
            EXPECT_EQ(recipe.Instructions, cp1252(expected.instructions));
            for (const PItem* node = recipe.FirstChild; node; node = node->Next)
                EXPECT_TRUE(as<PIngredient>(node)->Checked);
        }
        std::vector<std::string> pictures;
        for (const WebRecipePicture& picture : read.pictures)
            pictures.push_back(picture.address);
        EXPECT_EQ(pictures, c.pictures);
    }
}

TEST(WebRecipeReader, KeepsAmountsPerServingAndCountsReplacedCharacters)
{
    const WebRecipeImport read = readWebRecipes(page("single_object.html"), "Imported");
    const PRecipe& recipe = *recipesOf(*read.recipes).front();
    const auto* flour = as<PIngredient>(recipe.FirstChild);
    EXPECT_FLOAT_EQ(flour->Amount, 1.5f / 4);
    EXPECT_EQ(flour->UnitName, "cup");
    const auto* ricotta = as<PIngredient>(recipe.FirstChild->Next->Next->Next);
    EXPECT_EQ(ricotta->Manner, "whole milk");
    // "⅓" is not in the code page: written "1/3" and counted.
    EXPECT_EQ(read.report.recipesWithReplacements, 1);
    EXPECT_EQ(read.report.ingredientsRead, 6);
}

TEST(WebRecipeReader, NamesTheAddressItWasFetchedFrom)
{
    const WebRecipeImport read =
        readWebRecipes(page("single_object.html"), "Imported", QStringLiteral("https://mirror.example/a/b.html"));
    const PRecipe& recipe = *recipesOf(*read.recipes).front();
    EXPECT_TRUE(recipe.Instructions.ends_with("\r\n\r\nSource: https://mirror.example/a/b.html"));
    ASSERT_EQ(read.pictures.size(), 1u);
    EXPECT_EQ(read.pictures.front().address, "https://mirror.example/images/pancakes-1200.jpg");
}

TEST(WebRecipeReader, CutsLongNamesAndResetsValuesBeyondTheirRange)
{
    const std::string name(80, 'n');
    const std::string json = R"(<script type="application/ld+json">{"@type":"Recipe","name":")" + name
        + R"(","recipeYield":"70000","totalTime":"P2D","nutrition":{"calories":"99999999"},)"
          R"("recipeIngredient":["2000000 g flour"]}</script>)";
    const WebRecipeImport read = readWebRecipes(json, "Imported");
    const PRecipe& recipe = *recipesOf(*read.recipes).front();
    EXPECT_EQ(recipe.Caption, std::string(50, 'n'));
    EXPECT_EQ(recipe.Servings, 1);
    EXPECT_EQ(recipe.PrepTime, 0);
    EXPECT_EQ(recipe.Energy, 0);
    EXPECT_EQ(as<PIngredient>(recipe.FirstChild)->Amount, 0);
    EXPECT_EQ(read.report.valuesReset, 4);
}

// A page nested thousands deep costs the HTML5 parser quadratic time; its microdata is not read.
TEST(WebRecipeReader, LeavesTheMicrodataOfAPageNestedBeyondAnyRealOne)
{
    const auto nestedPage = [](int depth) {
        std::string page = "<html><body>";
        for (int level = 0; level < depth; ++level)
            page += "<div>";
        return page + "<div itemscope itemtype=\"https://schema.org/Recipe\"><h1 itemprop=\"name\">Deep</h1></div>";
    };
    EXPECT_EQ(readWebRecipes(nestedPage(990), "Imported").report.recipesRead, 1);
    EXPECT_EQ(readWebRecipes(nestedPage(1000), "Imported").report.recipesRead, 0);
}

TEST(WebRecipeReader, TakesThePictureASavedPageKeptBesideIt)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/web-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("pancakes.html"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(pagePath("single_object.html")), saved));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pancakes_files")));
    QFile picture(folder.filePath(QStringLiteral("pancakes_files/pancakes-1200.jpg")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();

    // A picture's path is kept when the recipe's field holds it.
    ASSERT_LE(picture.fileName().size(), 69);

    const WebRecipeImport read = loadWebRecipes(saved, "Imported");
    const PRecipe& recipe = *recipesOf(*read.recipes).front();
    EXPECT_EQ(recipe.PictureFile, picture.fileName().toStdString());
    ASSERT_EQ(read.pictures.size(), 1u);
    EXPECT_EQ(read.pictures.front().saved, WebRecipePicture::Saved::Found);
    EXPECT_EQ(read.pictures.front().file, picture.fileName());
}

// A saved page naming its picture relative to itself: only a file within the
// folder saved with it is taken, whatever the path says or a link leads to.
TEST(WebRecipeReader, TakesARelativePictureOnlyFromTheFolderSavedWithThePage)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/web-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    QDir top(folder.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("page/Soup_files/img")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("page/other")));
    for (const char* name : {"secret.jpg", "page/beside.jpg", "page/other/dish.jpg", "page/Soup_files/dish.jpg",
                             "page/Soup_files/img/dish%20one.jpg", "page/Soup_files/img/dish one.jpg"}) {
        QFile file(top.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(top.filePath(QStringLiteral("secret.jpg")),
                            top.filePath(QStringLiteral("page/Soup_files/link.jpg"))));
    using Saved = WebRecipePicture::Saved;
    struct Case {
        const char* image;
        Saved saved;
        const char* file;
    };
    const Case cases[] = {
        {"Soup_files/dish.jpg", Saved::Found, "page/Soup_files/dish.jpg"},
        {"./Soup_files/dish.jpg?w=600#top", Saved::Found, "page/Soup_files/dish.jpg"},
        {"Soup_files/img/dish%20one.jpg", Saved::Found, "page/Soup_files/img/dish one.jpg"},
        {"Soup_files/missing.jpg", Saved::NotThere, nullptr},
        {"../secret.jpg", Saved::Outside, nullptr},
        {"Soup_files/../../secret.jpg", Saved::Outside, nullptr},
        {"Soup_files/img/../dish.jpg", Saved::Outside, nullptr},
        {"beside.jpg", Saved::Outside, nullptr},
        {"other/dish.jpg", Saved::Outside, nullptr},
        {"Soup_files/link.jpg", Saved::Outside, nullptr},
        {"/etc/hostname", Saved::Outside, nullptr},
        {"file:///etc/hostname", Saved::Outside, nullptr},
        {"//cdn.example/dish.jpg", Saved::Outside, nullptr},
    };
    const QString page = top.filePath(QStringLiteral("page/Soup.html"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        writeFileAtomically(page,
                            std::string(R"(<script type="application/ld+json">{"@type":"Recipe","name":"Soup",)")
                                + R"("recipeIngredient":["1 l water"],"image":")" + c.image + R"("}</script>)");
        const WebRecipeImport read = loadWebRecipes(page, "Imported");
        ASSERT_EQ(read.pictures.size(), 1u);
        EXPECT_EQ(read.pictures.front().address, c.image);
        EXPECT_EQ(read.pictures.front().saved, c.saved);
        const QString expected = c.file ? top.filePath(QLatin1String(c.file)) : QString();
        EXPECT_EQ(read.pictures.front().file, expected);
    }
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/page_scripts.h"
#include "exchange/schema_recipe.h"
#include "exchange/tolerant_json.h"
#include "text/html_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace listrel {
namespace {

TEST(PageScripts, FindsJsonLdScriptsAndTheAddressWithoutATree)
{
    const std::string page = "<html><head><!-- <script type=\"application/ld+json\">{\"hidden\":1}</script> -->"
                             "<script>var a = '<script type=\"application/ld+json\">';</script>"
                             "<META PROPERTY=\"og:url\" CONTENT=\"https://og.example/\">"
                             "<link href='https://canonical.example/r' rel=canonical>"
                             "<script type = application/ld+json >{\"a\":1}</SCRIPT >"
                             "<script data-x=\"1\" type=\"Application/LD+JSON\">[2]</script>"
                             "<script type=\"application/ld+json\">{\"cut\":";
    const PageScripts scripts = scanPage(page);
    ASSERT_EQ(scripts.jsonLd.size(), 3u);
    EXPECT_EQ(scripts.jsonLd[0], "{\"a\":1}");
    EXPECT_EQ(scripts.jsonLd[1], "[2]");
    EXPECT_EQ(scripts.jsonLd[2], "{\"cut\":");
    EXPECT_EQ(page.substr(scripts.jsonLdOffsets[1], 3), "[2]");
    EXPECT_EQ(scripts.canonicalAddress, "https://canonical.example/r");
    EXPECT_FALSE(scripts.hasMicrodata);
    EXPECT_EQ(scanPage("<meta property=og:url content=https://og.example/x><p itemscope>").canonicalAddress,
              "https://og.example/x");
    EXPECT_TRUE(scanPage("<p itemscope>").hasMicrodata);
    EXPECT_EQ(
        scanPage("<html><body><div><p>a<p>b<ul><li>c<li><b>d</b></ul><br><img src=x></div></body></html>").nesting, 5);
    for (const char* broken : {"", "<", "<script", "<script type=", "<script type=\"application/ld+json", "<!--",
                               "<link rel=canonical href="})
        EXPECT_TRUE(scanPage(broken).jsonLd.empty()) << broken;
}

TEST(TolerantJson, ReadsWhatPagesWrite)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": 1})", R"({"a":1})"},
        {"<!-- {\"a\": 1} -->", R"({"a":1})"},
        {"//<![CDATA[\n{\"a\": 1}\n//]]>", R"({"a":1})"},
        {"{\"a\": [1, 2,], \"b\": {\"c\": 3,},}", R"({"a":[1,2],"b":{"c":3}})"},
        {"{\"a\": 1 // one\n, /* two */ \"b\": \"x//y\"}", R"({"a":1,"b":"x//y"})"},
        {"{\"a\": \"line\nbreak\ttab\"}", R"({"a":"line\nbreak\ttab"})"},
        {R"({"a": "it\'s"})", R"({"a":"it's"})"},
        {R"({"a": 1}{"b": 2})", R"([{"a":1},{"b":2}])"},
        {R"({"a": 1}, {"b": 2},)", R"([{"a":1},{"b":2}])"},
        {"{\"a\": \"Cr\xE8me\"}", R"({"a":"Crème"})"},
    };
    for (const auto& [script, json] : cases) {
        const QJsonValue value = readTolerantJson(script);
        const QByteArray written = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                                   : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
        EXPECT_EQ(written.toStdString(), json) << script;
    }
    for (const char* broken : {"", "{", "{name: 1}", "\"open", "}}}", "[1 2]"})
        EXPECT_TRUE(readTolerantJson(broken).isUndefined()) << broken;
}

TEST(HtmlText, DecodesReferencesAndLeavesOutTags)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Mac &amp; Cheese", "Mac & Cheese"},
        {"It&#39;s &#x2019;good&#8217;", "It's \u2019good\u2019"},
        {"&frac12; cup &ndash; &eacute;&nbsp;x", "\u00BD cup \u2013 \u00E9\u00A0x"},
        {"don&amp;#8217;t", "don\u2019t"},
        {"&#146;quoted&#148;", "\u2019quoted\u201D"},
        {"&unknown; &amp &#0; &#xD800;", "&unknown; &amp &#0; &#xD800;"},
        {"<p>One</p><p>Two<br/>Three</p>", "\nOne\n\nTwo\nThree\n"},
        {"<b>bold</b> <a href=\"x\">link</a>", "bold link"},
        {"&lt;em&gt;shown&lt;/em&gt;", "shown"},
        {"1 < 2 and 3 <4", "1 < 2 and 3 <4"},
        {"cut <span", "cut "},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(htmlToText(QString::fromUtf8(html)), QString::fromUtf8(text)) << html;
    EXPECT_EQ(simplifiedLine(u" a \u00A0 b\n c "), QStringLiteral("a b c"));
}

TEST(SchemaRecipe, ReadsIsoDurations)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"PT30M", 30},
        {"PT1H30M", 90},
        {"P0DT1H", 60},
        {"P1DT2H", 26 * 60},
        {"PT0.5H", 30},
        {"PT90S", 1.5},
        {"pt1h", 60},
        {"P0Y0M0DT0H45M0.000S", 45},
        {"P30M", 30},
        {"PT", std::nullopt},
        {"30 minutes", std::nullopt},
        {"PT1H30", std::nullopt},
        {"PTXM", std::nullopt},
        {"", std::nullopt},
        {"P1X", std::nullopt},
    };
    for (const auto& [text, minutes] : cases) {
        const std::optional<double> read = isoDurationMinutes(QString::fromUtf8(text));
        ASSERT_EQ(read.has_value(), minutes.has_value()) << text;
        if (minutes) {
            EXPECT_DOUBLE_EQ(*read, *minutes) << text;
        }
    }
}

QJsonValue json(const char* text)
{
    return readTolerantJson(text);
}

TEST(SchemaRecipe, FindsRecipesInEveryShape)
{
    const std::pair<const char*, int> cases[] = {
        {R"({"@type":"Recipe","name":"a"})", 1},
        {R"([{"@type":"WebSite"},{"@type":"Recipe"}])", 1},
        {R"({"@graph":[{"@type":"Recipe"},{"@type":"Person"},{"@type":"Recipe"}]})", 2},
        {R"({"@type":["NewsArticle","Recipe"]})", 1},
        {R"({"@type":"http://schema.org/Recipe"})", 1},
        {R"({"@type":"schema:Recipe"})", 1},
        {R"({"@type":"WebPage","mainEntity":{"@type":"Recipe"}})", 1},
        {R"({"@type":"ItemList","itemListElement":[{"item":{"@type":"Recipe"}},{"item":{"@type":"Recipe"}}]})", 2},
        {R"({"@type":"Article","name":"Recipe"})", 0},
        {R"({"@type":"Recipes"})", 0},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(findSchemaRecipes(json(text)).size(), static_cast<size_t>(count)) << text;
}

// The earlier vocabulary of recipes (data-vocabulary.org), which old pages still write as microdata.
TEST(SchemaRecipe, ReadsTheOlderNames)
{
    const SchemaRecipe read = readSchemaRecipe(json(R"({"@type": ["http://data-vocabulary.org/Recipe"],
        "name": "Old", "ingredient": ["1 egg", "salt"], "instructions": "Boil.", "yield": "2",
        "image": {"@id": "https://x.example/#primaryimage"}})")
                                                   .toObject());
    EXPECT_EQ(read.ingredients, QStringList({QStringLiteral("1 egg"), QStringLiteral("salt")}));
    EXPECT_EQ(read.instructions, QStringList({QStringLiteral("Boil.")}));
    EXPECT_EQ(read.yields, QStringList({QStringLiteral("2")}));
    // A node of the page's data is no picture.
    EXPECT_TRUE(read.image.isEmpty());
}

TEST(SchemaRecipe, ReadsTheFieldsInTheirForms)
{
    const SchemaRecipe read = readSchemaRecipe(json(R"({
        "@type": "Recipe", "headline": "  A  <b>head</b>line ",
        "ingredients": "1 egg\n2 cups milk",
        "recipeInstructions": {"@type": "ItemList", "itemListElement": [
            "First.", {"@type": "HowToStep", "name": "Second."}, {"@type": "HowToStep", "name": "Heat", "text": "Third."},
            {"@type": "HowToStep", "text": "Fourth.", "itemListElement": [{"@type": "HowToTip", "text": "A tip."}]}]},
        "recipeYield": [{"@value": "12"}, "Makes 12"],
        "cookTime": "PT20M",
        "recipeCategory": "Cake, Dessert",
        "nutrition": {"calories": "1000 kJ", "fatContent": 3.4, "carbohydrateContent": "12,6 g"},
        "image": [{"@type": "ImageObject", "contentUrl": "/a.jpg"}, "/b.jpg"],
        "mainEntityOfPage": "https://x.example/r"})")
                                                   .toObject());
    EXPECT_EQ(read.name, QStringLiteral("A headline"));
    EXPECT_EQ(read.ingredients, QStringList({QStringLiteral("1 egg"), QStringLiteral("2 cups milk")}));
    EXPECT_EQ(read.instructions,
              QStringList({QStringLiteral("First."), QStringLiteral("Second."), QStringLiteral("Third."),
                           QStringLiteral("Fourth."), QStringLiteral("A tip.")}));
    EXPECT_EQ(read.yields, QStringList({QStringLiteral("12"), QStringLiteral("Makes 12")}));
    EXPECT_EQ(read.minutes, 20);
    EXPECT_EQ(read.category, QStringLiteral("Cake"));
    ASSERT_TRUE(read.energy.has_value());
    EXPECT_NEAR(*read.energy, 1000 / 4.184, 1e-9);
    EXPECT_EQ(read.fat, 3.4);
    EXPECT_EQ(read.carbohydrates, 12.6);
    EXPECT_FALSE(read.protein.has_value());
    EXPECT_EQ(read.image, QStringLiteral("/a.jpg"));
    EXPECT_EQ(read.address, QStringLiteral("https://x.example/r"));
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mealmaster_summary.h"

#include "exchange/imported_text.h"
#include "exchange/mealmaster_reader.h"
#include "io/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace listrel {
namespace {

using test::importSummary;

// Lines joined with `end`, each one ended by it.
std::string lines(std::initializer_list<std::string> parts, std::string_view end = "\r\n")
{
    std::string text;
    for (const std::string& part : parts)
        text.append(part).append(end);
    return text;
}

// A line of two ingredient columns, the right one from index 41.
std::string twoColumns(std::string left, std::string_view right)
{
    left.resize(41, ' ');
    return left.append(right);
}

// A recipe of the classic layout with another start line and end line.
std::string classic(const std::string& start, const std::string& end)
{
    return lines({start, "", "      Title: Leek Soup", " Categories: Soups, Vegetables", "      Yield: 4 servings", "",
                  "      2    leeks", "      1 l  water", "    1/2 ts salt", "", "  Slice the leeks.",
                  "  Boil them in the water.", "", end});
}

const std::string ClassicSummary = "[Soups]\n"
                                   "Leek Soup (4)\n"
                                   "  0.5||leeks\n"
                                   "  0.25|l|water\n"
                                   "  0.125|tsp|salt\n"
                                   "  >   Slice the leeks.\n"
                                   "  >   Boil them in the water.\n";

const std::string Start805 = "---------- Recipe via Meal-Master (tm) v8.05";

struct Dialect {
    std::string name;
    std::string text;
    std::string yields;
};

void PrintTo(const Dialect& dialect, std::ostream* out)
{
    *out << dialect.name;
}

class MealMasterDialect : public testing::TestWithParam<Dialect> {};

TEST_P(MealMasterDialect, Yields)
{
    EXPECT_EQ(importSummary(readMealMaster(GetParam().text, "Imported")), GetParam().yields);
}

// One fixture per form that MealMaster files written by the format's many
// writers take, each with what it must give.
INSTANTIATE_TEST_SUITE_P(
    StartAndEndLines, MealMasterDialect,
    testing::Values(
        Dialect{"DashesV805", classic(Start805, "-----"), ClassicSummary},
        Dialect{"MmmmmV802", classic("MMMMM----- Recipe via Meal-Master (tm) v8.02", "MMMMM"), ClassicSummary},
        Dialect{"ExtractedFromDatabaseEndingInARowOfDashes",
                classic("------------- Recipe Extracted from Meal-Master (tm) Database --------------",
                        std::string(72, '-')),
                ClassicSummary},
        Dialect{"ExportedByAnotherProgram",
                classic("----- Exported by SomeProgram v3.1 [Meal-Master Export Format] -----", "-----"),
                ClassicSummary},
        Dialect{"MmmmmExportedByAnotherProgram",
                classic("MMMMM----------------Meal-Master recipe exported by SomeProgram", "MMMMM"), ClassicSummary},
        Dialect{"MealMasterInAnyLetterCase", classic("---------- recipe via MEAL-MASTER (tm) v8.05", "-----"),
                ClassicSummary},
        Dialect{"LfOnly",
                [] {
                    std::string text = classic(Start805, "-----");
                    std::erase(text, '\r');
                    return text;
                }(),
                ClassicSummary},
        Dialect{"CrOnly",
                [] {
                    std::string text = classic(Start805, "-----");
                    std::erase(text, '\n');
                    return text;
                }(),
                ClassicSummary},
        Dialect{"NoEndLineAtTheEndOfTheText", classic(Start805, "") + "\r\n\r\n", ClassicSummary},
        Dialect{"NoEndLineBeforeTheNextStart",
                lines({Start805, "", "      Title: One", " Categories: X", "      Yield: 1", "", "      1    a", "",
                       "  Do.", "MMMMM----- Recipe via Meal-Master (tm) v8.02", "", "      Title: Two",
                       " Categories: X", "      Yield: 1", "", "      1    b", "", "  Do again.", "MMMMM"}),
                "[X]\nOne (1)\n  1||a\n  >   Do.\nTwo (1)\n  1||b\n  >   Do again.\n"},
        Dialect{"TextBetweenRecipes",
                "From: someone@example.org\r\nSubject: two recipes\r\n\r\n"
                "=== The Cooking Board === Message 12 of 40 ===\r\n-----\r\n\f\r\n"
                    + lines({"MMMMM----- Recipe via Meal-Master (tm) v8.02", "", "      Title: First", " Categories: A",
                             "      Yield: 1 loaf", "", "      3 c  flour", "", "  Knead.", "", "MMMMM"})
                    + "\r\nSome words between the recipes.\r\n-- \r\nA signature\r\n\f\r\n\r\n"
                    + lines({Start805, "", "      Title: Second", " Categories: a", "      Yield: 2", "",
                             "      1    egg", "", "  Beat.", "", "-----"})
                    + "\r\nTitle: not a recipe\r\n",
                "[A]\nFirst (1)\n  3|cup|flour\n  >   Knead.\nSecond (2)\n  0.5||egg\n  >   Beat.\n"}),
    [](const testing::TestParamInfo<Dialect>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Headers, MealMasterDialect,
    testing::Values(
        Dialect{
            "FieldsInAnyOrderAndIndentation",
            lines({"MMMMM----- Recipe via Meal-Master (tm) v8.02", "", "    Servings: 6", "Categories: Breads, Quick",
                   "         Title: Corn bread", "", "      2 c  cornmeal", "", "  Bake.", "MMMMM"}),
            "[Breads]\nCorn bread (6)\n  0.333333|cup|cornmeal\n  >   Bake.\n"},
        Dialect{"CategoriesNoneBlankOrOverTwoLines",
                lines({Start805,
                       "",
                       "      Title: Plain",
                       " Categories: None",
                       "      Yield: 1",
                       "",
                       "      1    a",
                       "-----",
                       Start805,
                       "",
                       "      Title: Blank",
                       " Categories:",
                       "      Yield: 1",
                       "",
                       "      1    b",
                       "-----",
                       Start805,
                       "",
                       "      Title: Chili",
                       " Categories: Main dish, Meats,",
                       "             Beef, Crockpot",
                       "      Yield: 1",
                       "",
                       "      1    c",
                       "-----"}),
                "[Imported]\nPlain (1)\n  1||a\nBlank (1)\n  1||b\n[Main dish]\nChili (1)\n  1||c\n"},
        Dialect{"YieldsAndServings",
                lines({Start805, "", "      Title: Loaf",  "      Yield: 1 loaf",  "", "      1    a", "-----",
                       Start805, "", "      Title: Range", "   Servings: 4 to 6",  "", "      4    b", "-----",
                       Start805, "", "      Title: Words", "      Yield: about 6", "", "      1    c", "-----",
                       Start805, "", "      Title: Zero",  "      Yield: 0",       "", "      1    d", "-----",
                       Start805, "", "      Title: Huge",  "   Servings: 99999",   "", "      1    e", "-----"}),
                "[Imported]\nLoaf (1)\n  1||a\nRange (4)\n  1||b\nWords (1)\n  1||c\nZero (1)\n  1||d\nHuge (1)\n"
                "  1||e\n! reset 1\n"},
        Dialect{"NoCategoryAndNoYield",
                lines({Start805, "", "      Title: Toast", "", "      1    bread", "", "  Toast it.", "-----"}),
                "[Imported]\nToast (1)\n  1||bread\n  >   Toast it.\n"},
        // The header's fields end at the first blank line after the title.
        Dialect{"FieldsAfterTheHeader",
                lines({Start805, "", "      Title: Tea", "", "", " Categories: not the category", "", "-----"}),
                "[Imported]\nTea (1)\n  >  Categories: not the category\n"},
        Dialect{"LongNamesAreCut",
                lines({Start805, "", "      Title: " + std::string(60, 'T'), " Categories: " + std::string(55, 'C'), "",
                       "      1    a", "-----"}),
                "[" + std::string(50, 'C') + "]\n" + std::string(50, 'T') + " (1)\n  1||a\n"}),
    [](const testing::TestParamInfo<Dialect>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Ingredients, MealMasterDialect,
    testing::Values(
        // Headings become instruction lines: an ingredient always names a product.
        Dialect{
            "HeadingsOfBothFamilies",
            lines({"MMMMM----- Recipe via Meal-Master (tm) v8.02", " ", "      Title: Pasta with Sauce",
                   " Categories: Main dish", "   Servings:  2", " ", "    200 g  spaghetti", "-----SAUCE-----",
                   "      1 c  tomatoes", "MMMMM------TOPPING------", "      2 T  basil",
                   "-----------Dry Ingredients-----------", "      1 t  salt", " ", "  Cook and serve.", " ", "MMMMM"}),
            "[Main dish]\nPasta with Sauce (2)\n  100|g|spaghetti\n  0.5|cup|tomatoes\n  1|tbsp|basil\n"
            "  0.5|tsp|salt\n  > SAUCE\n  > TOPPING\n  > Dry Ingredients\n  >   Cook and serve.\n"},
        Dialect{"TwoColumnsFromIndex41WithContinuations",
                lines({"MMMMM----- Recipe via Meal-Master (tm) v8.02", "", "      Title: Cake", " Categories: Baking",
                       "      Yield: 1", "", twoColumns("      2 c  flour", "      1 c  sugar"),
                       twoColumns("      3    eggs, beaten", "    1/2 c  butter, soft"),
                       twoColumns("           -lightly", "           -and creamy"),
                       twoColumns("", "           -at room temperature"), twoColumns("      1 ts vanilla", ""), "",
                       "  Mix and bake.", "MMMMM"}),
                "[Baking]\nCake (1)\n  2|cup|flour\n  1|cup|sugar\n  3||eggs, beaten lightly\n"
                "  0.5|cup|butter, soft and creamy at room temperature\n  1|tsp|vanilla\n  >   Mix and bake.\n"},
        Dialect{"ContinuationOfOneColumn",
                lines({Start805, "", "      Title: Salad", " Categories: Salads", "      Yield: 1", "",
                       "      1    red onion, thinly", "           -sliced", "      2 tb olive oil", "", "  Toss.",
                       "-----"}),
                "[Salads]\nSalad (1)\n  1||red onion, thinly sliced\n  2|tbsp|olive oil\n  >   Toss.\n"},
        Dialect{"LooseColumnsAndUnitWords",
                lines({Start805, "", "      Title: Muffins", " Categories: Baking", "      Yield: 1", "",
                       "      1  c a, or", "    3/4    c. granulated sugar", "1 tsp. baking soda", "2 Tbsp butter",
                       "3 cups flour", "8 ounces cheddar", "1 lb. ground beef", "  2    fl. oz. milk",
                       "      1    can of tomatoes", "      2    clove garlic", "", "  Bake.", "-----"}),
                "[Baking]\nMuffins (1)\n  1|cup|a, or\n  0.75|cup|granulated sugar\n  1|tsp|baking soda\n"
                "  2|tbsp|butter\n  3|cup|flour\n  8|oz|cheddar\n  1|lb|ground beef\n  2|fl oz|milk\n"
                "  1|can|tomatoes\n  2||clove garlic\n  >   Bake.\n"},
        Dialect{"PreparationAfterASemicolon",
                lines({Start805, "", "      Title: Fried eggs", " Categories: Breakfast", "      Yield: 1", "",
                       "      3    Eggs; separated", "      2 tb Oil; for frying, or", "           -butter",
                       "      1 pn Salt;", "", "  Fry.", "-----"}),
                "[Breakfast]\nFried eggs (1)\n  3||Eggs|separated\n  2|tbsp|Oil|for frying, or butter\n"
                "  1|pinch|Salt\n  >   Fry.\n"},
        Dialect{"AmountsOfEveryForm",
                lines({Start805, "", "      Title: Amounts", " Categories: Sweets", "      Yield: 2", "",
                       "      3 c  whole", "    1.5 c  decimal point", "    1,5 l  decimal comma",
                       "    1/4 c  fraction", "  1 1/3 c  mixed", "    1-2    range", " 2 to 3    range in words",
                       "     1\xBD c  code page half", "           empty", "", "  Stir.", "-----"}),
                "[Sweets]\nAmounts (2)\n  1.5|cup|whole\n  0.75|cup|decimal point\n  0.75|l|decimal comma\n"
                "  0.125|cup|fraction\n  0.666667|cup|mixed\n  0.5||range\n  1||range in words\n"
                "  0.75|cup|code page half\n  0||empty\n  >   Stir.\n"},
        Dialect{"IngredientsAfterInstructions",
                lines({"MMMMM----- Recipe via Meal-Master (tm) v8.02", "", "      Title: Pie", " Categories: Baking",
                       "      Yield: 1", "", "      2 c  flour", "", "  Make the crust.", "",
                       "MMMMM-------------------------FILLING------------------------", "      3    apples", "",
                       "  Fill and bake.", "", "MMMMM"}),
                "[Baking]\nPie (1)\n  2|cup|flour\n  3||apples\n  >   Make the crust.\n  > \n  > FILLING\n"
                "  >   Fill and bake.\n"},
        Dialect{"ListInTheInstructions",
                lines({Start805, "", "      Title: Rice", " Categories: Sides", "      Yield: 1", "", "      1 c  rice",
                       "           -long grain", "", "  - Rinse the rice.", "  - Boil it.", "-----"}),
                "[Sides]\nRice (1)\n  1|cup|rice long grain\n  >   - Rinse the rice.\n  >   - Boil it.\n"},
        Dialect{"HeadingBeforeNotesKeepsThemInstructions",
                lines({Start805, "", "      Title: Stew", " Categories: Stews", "      Yield: 1", "",
                       "      2    potatoes", "", "  Stew.", "-----NOTES-----", "  Good with bread.", "-----"}),
                "[Stews]\nStew (1)\n  2||potatoes\n  >   Stew.\n  > NOTES\n  >   Good with bread.\n"}),
    [](const testing::TestParamInfo<Dialect>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Instructions, MealMasterDialect,
    testing::Values(
        // Two blank lines after the header: no ingredients, the text is the instructions.
        Dialect{"NoIngredients",
                lines({Start805, "", "      Title: Tea", " Categories: Drinks", "      Yield: 1", "", "", "Boil water.",
                       "", "Pour it on the leaves.", "", "-----"}),
                "[Drinks]\nTea (1)\n  > Boil water.\n  > \n  > Pour it on the leaves.\n"},
        Dialect{"DashesInsideAnInstructionLine",
                lines({Start805, "", "      Title: Dough", " Categories: Baking", "      Yield: 1", "",
                       "      1 kg flour", "", "  Rest it ----- an hour.", "  Use MMMMM brand butter.", "-----"}),
                "[Baking]\nDough (1)\n  1|kg|flour\n  >   Rest it ----- an hour.\n  >   Use MMMMM brand butter.\n"},
        Dialect{"MarkersTheWriterKeptWithABlank",
                lines({Start805, "", "      Title: Layers", "      Yield: 1", "", "      1 kg flour", "", "First",
                       " -----", " MMMMM---SECOND---", "", "-----"}),
                "[Imported]\nLayers (1)\n  1|kg|flour\n  > First\n  > -----\n  > MMMMM---SECOND---\n"}),
    [](const testing::TestParamInfo<Dialect>& info) { return info.param.name; });

// A damaged recipe is left out and told, with its line; the rest is read.
INSTANTIATE_TEST_SUITE_P(
    Damage, MealMasterDialect,
    testing::Values(Dialect{"NoTitle",
                            lines({Start805, "", "      Title: Good", "", "      1    a", "-----", Start805, "",
                                   " Categories: Lost", "  The title line went missing.", "      1    b", "-----",
                                   Start805, "", "      Title: Also good", "", "      1    c", "-----"}),
                            "[Imported]\nGood (1)\n  1||a\nAlso good (1)\n  1||c\n"
                            "! skipped at line 7: The title line went missing. (no title)\n"},
                    Dialect{"EmptyTitleAtTheEnd", lines({Start805, "", "      Title:", "", "      1    a"}),
                            "! skipped at line 1: " + Start805 + " (no title)\n"},
                    Dialect{"BinaryBytes",
                            lines({Start805, "", "      Title: Broken", "", std::string("  1 \0\0\x01\x02 c  dust", 16),
                                   "-----", Start805, "", "      Title: Whole", "", "      1    a", "-----"}),
                            "[Imported]\nWhole (1)\n  1||a\n! skipped at line 1: Broken (binary)\n"},
                    Dialect{"TitleWithoutStartLine", lines({"      Title: Not a recipe", "      1 c  nothing"}), ""},
                    Dialect{"NoRecipeAtAll", "Just a letter.\nNothing to cook.\n", ""}, Dialect{"Empty", "", ""}),
    [](const testing::TestParamInfo<Dialect>& info) { return info.param.name; });

const std::string Utf8Recipe =
    lines({Start805, "",
           "      Title: Pierogi \xC5\x81\xC3\xB3"
           "dzkie",
           "", "      1\xE2\x85\x93 c  m\xC4\x85ka", "    \xC2\xBD    jajko", "-----", Start805, "",
           "      Title: Cr\xC3\xA8me", "", "      1    cr\xC3\xA8me", "-----"});

// Characters the code page lacks become their closest text and are counted
// by recipe; "1⅓" keeps its blank.
TEST(MealMasterReader, ReadsUtf8WithTheClosestTextOfWhatTheCodePageLacks)
{
    const MealMasterImport read = readMealMaster(Utf8Recipe, "Imported");
    EXPECT_EQ(read.report.encoding, TextEncoding::Utf8);
    EXPECT_EQ(importSummary(read),
              "[Imported]\nPierogi L\xF3"
              "dzkie (1)\n  1.33333|cup|maka\n  0.5||jajko\n"
              "Cr\xE8me (1)\n  1||cr\xE8me\n! replaced in 1\n");
}

TEST(MealMasterReader, ReadsEveryEncodingTheDecoderKnows)
{
    const std::string recipe = lines({Start805, "",
                                      "      Title: Cr\xE8me br\xFBl\xE9"
                                      "e",
                                      "", "      \xBD l  cr\xE8me", "-----"});
    const std::string expected = "[Imported]\nCr\xE8me br\xFBl\xE9"
                                 "e (1)\n  0.5|l|cr\xE8me\n";
    EXPECT_EQ(importSummary(readMealMaster(recipe, "Imported")), expected) << "Windows-1252 as it is";

    const QString unicode = QString::fromLatin1(recipe.data(), static_cast<qsizetype>(recipe.size()));
    const QByteArray utf8 = "\xEF\xBB\xBF" + unicode.toUtf8();
    EXPECT_EQ(importSummary(readMealMaster(std::string_view(utf8.data(), utf8.size()), "Imported")), expected)
        << "UTF-8 with a byte-order mark";
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : unicode)
        utf16.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    const MealMasterImport fromUtf16 = readMealMaster(std::string_view(utf16.data(), utf16.size()), "Imported");
    EXPECT_EQ(importSummary(fromUtf16), expected) << "UTF-16 by its byte-order mark";
    EXPECT_EQ(fromUtf16.report.encoding, TextEncoding::Utf16);

    // Code page 437 only on request: "è" is 0x8A there, "½" 0xAB, "û" 0x96, "é" 0x82.
    const std::string dos = lines({Start805, "",
                                   "      Title: Cr\x8Ame br\x96l\x82"
                                   "e",
                                   "", "      \xAB l  cr\x8Ame", "-----"});
    EXPECT_EQ(importSummary(readMealMaster(dos, "Imported", TextEncoding::Cp437)), expected);
    EXPECT_NE(importSummary(readMealMaster(dos, "Imported")), expected) << "taken for Windows-1252 by default";
}

TEST(MealMasterReader, PastedTextIsReadLikeAFile)
{
    const MealMasterImport read = readPastedMealMaster(QString::fromUtf8(Utf8Recipe.c_str()), "Imported");
    EXPECT_EQ(importSummary(read), importSummary(readMealMaster(Utf8Recipe, "Imported")));
    EXPECT_EQ(read.report.recipesRead, 2);
}

TEST(MealMasterReader, MatchesCategoriesIgnoringCase)
{
    const MealMasterImport read = readMealMaster(
        lines({Start805, "", "      Title: One", " Categories: MAIN DISH, Meat", "", "      1    a", "-----", Start805,
               "", "      Title: Other", " Categories: Main dish", "", "      1    b", "-----"}),
        "Imported");
    EXPECT_EQ(importSummary(read), "[MAIN DISH]\nOne (1)\n  1||a\nOther (1)\n  1||b\n");
    EXPECT_EQ(read.report.recipesRead, 2);
}

TEST(MealMasterReader, LoadsFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("utf8.mmf");
    std::ofstream(path.toStdString(), std::ios::binary) << Utf8Recipe;
    EXPECT_EQ(importSummary(loadMealMaster(path, "Imported")), importSummary(readMealMaster(Utf8Recipe, "Imported")));
    EXPECT_THROW(loadMealMaster(dir.filePath("none.mmf"), "Imported"), FileOpenError);
}

TEST(ImportedText, NamesItsEncodings)
{
    for (const TextEncoding encoding : {TextEncoding::Detect, TextEncoding::Utf8, TextEncoding::Utf16,
                                        TextEncoding::Windows1252, TextEncoding::Cp437})
        EXPECT_EQ(encodingNamed(encodingKey(encoding)), encoding);
    EXPECT_EQ(encodingNamed("latin-1"), std::nullopt);
}

} // namespace
} // namespace listrel

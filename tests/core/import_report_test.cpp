// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/properties.h"
#include "exchange/import_report.h"
#include "exchange/mealmaster_reader.h"
#include "io/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace listrel {
namespace {

// The shipped English texts of the messages the report is made of.
void loadTexts(PProperties& props)
{
    // Each line pairs a message id with its text. The report functions fill %1 to %3, as the
    // expected strings below show.
    props.Language.load("Listrel 2002\r\n[English]1000000\r\n"
                        "1024231 Recipes read: %1\r\n"
                        "1024232 Damaged recipes left out: %1\r\n"
                        "1024233 Recipes with replaced characters: %1\r\n"
                        "1024234 Values reset: %1\r\n"
                        "1024235 Products added to the catalogue: %1\r\n"
                        "1024236 Ingredients left out: %1\r\n"
                        "1024237 Recipes left out of the import\r\n"
                        "1024238 Line %1: %2 (%3)\r\n"
                        "1024239 it has no title\r\n"
                        "1024240 it holds characters that are not text\r\n"
                        "1024245 DOS (code page 437)\r\n");
}

const std::string Damaged = std::string("---------- Recipe via Meal-Master (tm) v8.05\r\n\r\n"
                                        "      Title: Cr\xE8me %1\r\n\r\n      1 c  cream\r\n-----\r\n"
                                        "---------- Recipe via Meal-Master (tm) v8.05\r\n\r\n"
                                        "  Categories: none\r\n  The title went missing.\r\n-----\r\n"
                                        "---------- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: Broken\r\n"
                                        "\r\n")
    + std::string("  1 c \0\0\r\n", 10) + "-----\r\n";

TEST(ImportReport, TellsWhatWasReadLeftOutAndMade)
{
    PProperties props;
    loadTexts(props);
    const MealMasterImport read = readMealMaster(Damaged, "Imported");
    ImportMergeResult merged;
    merged.productsMade = 3;
    // Only the first recipe is read. The two damaged ones count as left out, and lines whose count
    // is zero are not shown.
    EXPECT_EQ(importSummary(merged, &read.report, props.texts()).toStdString(),
              "Recipes read: 1\r\nDamaged recipes left out: 2\r\nProducts added to the catalogue: 3");
    merged.ingredientsLeftOut = 2;
    // With no reading report, only the merge counts appear.
    EXPECT_EQ(importSummary(merged, nullptr, props.texts()).toStdString(),
              "Products added to the catalogue: 3\r\nIngredients left out: 2")
        << "a recipe exchange file has no reading to tell of";
}

// A name holding "%1" stays as it is.
TEST(ImportReport, ListsTheSkippedRecipesAsAWindowsTextFile)
{
    PProperties props;
    loadTexts(props);
    std::vector<SkippedRecipe> skipped = readMealMaster(Damaged, "Imported").report.skipped;
    skipped.push_back({"Cr\xE8me %1", 99, SkippedRecipe::Reason::NoTitle});
    const std::string expected = "Recipes left out of the import\r\n"
                                 "Line 7: The title went missing. (it has no title)\r\n"
                                 "Line 12: Broken (it holds characters that are not text)\r\n"
                                 "Line 99: Cr\xE8me %1 (it has no title)\r\n";
    EXPECT_EQ(skippedRecipesText(skipped, props.texts()), expected);

    QTemporaryDir dir;
    saveSkippedRecipes(dir.filePath("skipped.txt"), skipped, props.texts());
    EXPECT_EQ(readWholeFile(dir.filePath("skipped.txt")), expected);
    // Writing into a directory that does not exist throws rather than failing silently.
    EXPECT_THROW(saveSkippedRecipes(dir.filePath("missing/skipped.txt"), skipped, props.texts()), FileWriteError);
}

TEST(ImportReport, NamesTheEncodings)
{
    PProperties props;
    loadTexts(props);
    EXPECT_EQ(encodingName(TextEncoding::Cp437, props.texts()), "DOS (code page 437)");
}

} // namespace
} // namespace listrel

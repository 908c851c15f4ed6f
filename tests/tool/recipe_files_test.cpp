// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_files.h"
#include "tool_run.h"

#include "exchange/recipe_files.h"
#include "exchange/recipe_ticks.h"

#include <gtest/gtest.h>

namespace listrel::tool::test {
namespace {

const std::string TwoRecipes = "Some mail text first.\n"
                               "MMMMM----- Recipe via Meal-Master (tm) v8.02\n"
                               "\n"
                               "      Title: Pancakes\n"
                               " Categories: Breakfast, Quick\n"
                               "   Servings:  4\n"
                               "\n"
                               "      2 c  flour\n"
                               "  1 1/2 c  milk\n"
                               "\n"
                               "  Whisk and fry.\n"
                               "\n"
                               "MMMMM\n"
                               "---------- Recipe via Meal-Master (tm) v8.05\n"
                               "\n"
                               "      Title: Tea\n"
                               "\n"
                               "      1 c  water\n"
                               "-----\n";

TEST(RecipeFilesTool, DumpsMealMasterTextAsTheRecipeTreeOfAnExchangeFile)
{
    Folder folder;
    writeBytes(folder.file("two.mmf"), TwoRecipes);
    const ToolRun dump = runToolWith({"dump", folder.path("two.mmf")});
    ASSERT_EQ(dump.exitCode, Success) << dump.err;
    EXPECT_NE(dump.out.find("\"name\": \"RecipeTree\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"Caption\": \"Breakfast\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"Caption\": \"Imported\""), std::string::npos) << "Tea names no category";
    EXPECT_NE(dump.out.find("\"Amount\": 0.375, \"AmountNum\": 0, \"AmountDen\": 0, \"Checked\": true, "
                            "\"UnitName\": \"cup\", \"Manner\": \"\", \"CategoryNameText\": \"\", "
                            "\"ProductNameText\": \"milk\""),
              std::string::npos)
        << dump.out;
    EXPECT_NE(dump.out.find("\"report\": {\"recipesRead\": 2, \"skipped\": [], \"recipesWithReplacements\": 0, "
                            "\"valuesReset\": 0, \"encoding\": \"windows-1252\"}"),
              std::string::npos)
        << dump.out;

    const ToolRun check = runToolWith({"check", folder.path("two.mmf")});
    EXPECT_EQ(check.exitCode, Success);
    EXPECT_EQ(check.out, folder.path("two.mmf") + ": MealMaster text, RecipeTree 7 nodes, 2 recipes read\n");
}

// A damaged recipe is left out and listed with its line; the others are read.
TEST(RecipeFilesTool, CheckListsTheRecipesLeftOut)
{
    Folder folder;
    writeBytes(folder.file("damaged.mmf"),
               "---------- Recipe via Meal-Master (tm) v8.05\n\n Categories: Lost\n  No title here.\n-----\n"
                   + TwoRecipes + "MMMMM----- Recipe via Meal-Master\n\n      Title: Broken\n\n"
                   + std::string("  1 c \0\0\n", 9) + "MMMMM\n");
    const ToolRun check = runToolWith({"check", folder.path("damaged.mmf")});
    EXPECT_EQ(check.exitCode, Success) << check.err;
    const std::string path = folder.path("damaged.mmf");
    EXPECT_EQ(check.out,
              path + ": MealMaster text, RecipeTree 7 nodes, 2 recipes read, 2 left out\n" + path
                  + ":1: recipe \"No title here.\" left out (no title)\n" + path
                  + ":25: recipe \"Broken\" left out (binary data)\n");

    const ToolRun convert = runToolWith({"convert", path, folder.path("kept.rdat")});
    EXPECT_EQ(convert.exitCode, Success);
    EXPECT_NE(convert.out.find(":1: recipe \"No title here.\" left out"), std::string::npos) << convert.out;
}

// Code page 437 is never guessed: the user names it.
TEST(RecipeFilesTool, ReadsMealMasterTextInTheEncodingNamed)
{
    Folder folder;
    writeBytes(folder.file("dos.mmf"),
               "---------- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: Cr\x8Ame br\x96l\x82"
               "e\r\n"
               "\r\n      1 c  cr\x8Ame\r\n-----\r\n");
    const ToolRun dos = runToolWith({"dump", folder.path("dos.mmf"), "--encoding", "cp437"});
    ASSERT_EQ(dos.exitCode, Success) << dos.err;
    EXPECT_NE(dos.out.find("\"Caption\": \"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                           "e\""),
              std::string::npos)
        << dos.out;
    EXPECT_NE(dos.out.find("\"encoding\": \"cp437\""), std::string::npos);

    const ToolRun unknown = runToolWith({"check", folder.path("dos.mmf"), "--encoding", "ebcdic"});
    EXPECT_EQ(unknown.exitCode, WrongUsage);
    EXPECT_NE(unknown.err.find("unknown encoding \"ebcdic\""), std::string::npos);
    const ToolRun notText = runToolWith({"check", folder.path("dos.mmf"), "--as", "database", "--encoding", "utf-8"});
    EXPECT_EQ(notText.exitCode, WrongUsage);
    EXPECT_NE(notText.err.find("--encoding applies to MealMaster text only"), std::string::npos);
}

TEST(RecipeFilesTool, TextWithoutARecipeFailsTheCheck)
{
    Folder folder;
    writeBytes(folder.file("letter.txt"), "      Title: a title alone\n");
    const ToolRun check = runToolWith({"check", folder.path("letter.txt"), "--as", "mealmaster"});
    EXPECT_EQ(check.exitCode, Failure);
    EXPECT_EQ(check.err,
              "listrel-tool: " + folder.path("letter.txt")
                  + ": cannot read: not a file of this kind (it holds no MealMaster recipe)\n");
}

TEST(RecipeFilesTool, ConvertsBothWaysAndTheRecipesStayTheSame)
{
    Folder folder;
    writeBytes(folder.file("a.mmf"), TwoRecipes);
    ASSERT_EQ(runToolWith({"convert", folder.path("a.mmf"), folder.path("b.rdat")}).exitCode, Success);
    ASSERT_EQ(runToolWith({"convert", folder.path("b.rdat"), folder.path("c.mmf")}).exitCode, Success);
    ASSERT_EQ(runToolWith({"convert", folder.path("c.mmf"), folder.path("d.mmf")}).exitCode, Success);

    // MealMaster text's dump ends with what reading it found; the trees are the same.
    const auto trees = [](std::string dump) {
        const size_t report = dump.find(", \"report\": ");
        return report == std::string::npos ? dump : dump.substr(0, report) + "}\n";
    };
    const std::string dumped = trees(runToolWith({"dump", folder.path("a.mmf")}).out);
    EXPECT_EQ(runToolWith({"dump", folder.path("b.rdat")}).out, dumped);
    EXPECT_EQ(trees(runToolWith({"dump", folder.path("c.mmf")}).out), dumped);
    EXPECT_EQ(readBytes(folder.file("d.mmf")), readBytes(folder.file("c.mmf")));
}

// An exchange file exported from a database converts to one with the same
// dump: the names travel although the copy links no product.
TEST(RecipeFilesTool, AnExportedExchangeFileConvertsToTheSameRecipes)
{
    Folder folder;
    Database db = sampleKitchen();
    tickRecipesNamed(db.RecipeTree.get(), {});
    saveTickedRecipes(folder.file("export.rdat"), db.RecipeTree.get(), RecipeFileFormat::RecipeExchange);

    ASSERT_EQ(runToolWith({"convert", folder.path("export.rdat"), folder.path("copy.rdat")}).exitCode, Success);
    EXPECT_EQ(runToolWith({"dump", folder.path("copy.rdat")}).out,
              runToolWith({"dump", folder.path("export.rdat")}).out);
}

TEST(RecipeFilesTool, ConvertTakesOnlyRecipeFiles)
{
    Folder folder;
    writeBytes(folder.file("a.mmf"), TwoRecipes);
    const ToolRun run = runToolWith({"convert", folder.path("a.mmf"), folder.path("a.txt")});
    EXPECT_EQ(run.exitCode, WrongUsage);
    EXPECT_NE(run.err.find("convert writes .mmf and .rdat files"), std::string::npos);
    EXPECT_FALSE(QFile::exists(folder.file("a.txt")));

    writeBytes(folder.file("b.txt"), TwoRecipes);
    const ToolRun fromText = runToolWith({"convert", folder.path("b.txt"), folder.path("b.mmf")});
    EXPECT_EQ(fromText.exitCode, WrongUsage);
    EXPECT_NE(fromText.err.find("convert reads .mmf, .rdat, .html and .htm files"), std::string::npos);
    EXPECT_FALSE(QFile::exists(folder.file("b.mmf")));
}

} // namespace
} // namespace listrel::tool::test

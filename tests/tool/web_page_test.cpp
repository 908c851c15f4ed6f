// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_run.h"

#include <QFile>

#include <gtest/gtest.h>

namespace listrel::tool::test {
namespace {

std::string webPage(const char* name)
{
    return std::string(LISTREL_WEB_PAGES) + '/' + name;
}

TEST(WebPageTool, DumpsTheRecipesOfAPageAsARecipeTree)
{
    const ToolRun dump = runToolWith({"dump", webPage("several.html")});
    ASSERT_EQ(dump.exitCode, Success) << dump.err;
    EXPECT_NE(dump.out.find("\"name\": \"RecipeTree\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"Caption\": \"Tomato Soup\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"Caption\": \"Soup\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"Amount\": 500, \"AmountNum\": 0, \"AmountDen\": 0, \"Checked\": true, "
                            "\"UnitName\": \"g\", \"Manner\": \"\", \"CategoryNameText\": \"\", "
                            "\"ProductNameText\": \"frozen peas\""),
              std::string::npos)
        << dump.out;
    EXPECT_NE(dump.out.find("\"report\": {\"recipesRead\": 2, \"skipped\": [{\"line\": 3, \"name\": \"1 leek\", "
                            "\"reason\": \"no title\"}]"),
              std::string::npos)
        << dump.out;

    const ToolRun check = runToolWith({"check", webPage("several.html")});
    EXPECT_EQ(check.exitCode, Success);
    EXPECT_NE(check.out.find("web page, RecipeTree 8 nodes, 2 recipes read, 1 left out"), std::string::npos)
        << check.out;
}

TEST(WebPageTool, ConvertsAPageToBothRecipeFiles)
{
    Folder folder;
    // The extension in any letter case, and the short one.
    writeBytes(folder.file("Chili.HTM"), readBytes(QString::fromStdString(webPage("array.html"))));
    for (const char* target : {"chili.mmf", "chili.rdat"}) {
        const std::string out = folder.path(target);
        const ToolRun convert = runToolWith({"convert", folder.path("Chili.HTM"), out});
        ASSERT_EQ(convert.exitCode, Success) << convert.err;
        const ToolRun dump = runToolWith({"dump", out});
        ASSERT_EQ(dump.exitCode, Success) << dump.err;
        EXPECT_NE(dump.out.find("\"Caption\": \"Weeknight Chili\""), std::string::npos) << target;
        EXPECT_NE(dump.out.find("\"ProductNameText\": \"diced tomatoes\""), std::string::npos) << target;
        EXPECT_NE(dump.out.find("Source: https://chili.example/weeknight-chili"), std::string::npos) << target;
    }
}

TEST(WebPageTool, APageWithoutARecipeFailsSayingSo)
{
    Folder folder;
    const std::string out = folder.path("none.rdat");
    for (const auto& args : {std::vector<std::string>{"dump", webPage("none.html")},
                             std::vector<std::string>{"check", webPage("none.html")},
                             std::vector<std::string>{"convert", webPage("none.html"), out}}) {
        std::ostringstream stdOut;
        std::ostringstream stdErr;
        EXPECT_EQ(runTool(args, stdOut, stdErr), Failure) << args.front();
        EXPECT_NE(stdErr.str().find("none.html: cannot read: not a file of this kind (it holds no recipe"),
                  std::string::npos)
            << stdErr.str();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

} // namespace
} // namespace listrel::tool::test

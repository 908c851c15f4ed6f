// SPDX-License-Identifier: GPL-3.0-or-later
#include "grocery/list_document.h"
#include "sample_files.h"
#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <limits>
#include <utility>

#include <gtest/gtest.h>

namespace listrel::tool::test {
namespace {

std::string nodes(int64_t count)
{
    return std::to_string(count) + (count == 1 ? " node" : " nodes");
}

TEST(Check, ReadableDatabaseGivesOneLineOfCounts)
{
    QTemporaryDir dir;
    Database db = sampleKitchen();
    const QString path = dir.filePath("database.dat");
    writeBytes(path, writeDatabase(db));

    const ToolRun check = runToolWith({"check", pathOf(path)});
    EXPECT_EQ(check.exitCode, Success);
    EXPECT_EQ(check.err, "");
    EXPECT_EQ(check.out,
              pathOf(path) + ": version " + std::to_string(FileVersion) + ", GroceryTree "
                  + nodes(countNodes(db.GroceryTree->FirstChild, false)) + ", RecipeTree "
                  + nodes(countNodes(db.RecipeTree->FirstChild, false)) + ", EventTree "
                  + nodes(countNodes(db.EventTree->FirstChild, false)) + ", UnitList "
                  + nodes(countNodes(db.UnitList->FirstChild, false)) + ", MannerList " + nodes(0) + ", MealList "
                  + nodes(0) + "\n");
}

TEST(Check, TellsHowManyValuesTheProgramWouldReset)
{
    QTemporaryDir dir;
    Database db = Database::empty();
    auto* category = emplaceChild<PCategory>(db.GroceryTree.get());
    auto* milk = emplaceChild<PProduct>(category);
    milk->Amount = 222.5f;
    milk->Price = 333.5f;
    std::string bytes = writeDatabase(db);
    // A negative amount and an infinite price, where the writer put harmless ones.
    for (const auto& [harmless, hostile] :
         {std::pair{222.5f, -5.0f}, std::pair{333.5f, std::numeric_limits<float>::infinity()}}) {
        const std::string from(reinterpret_cast<const char*>(&harmless), sizeof(float));
        bytes.replace(bytes.find(from), sizeof(float), reinterpret_cast<const char*>(&hostile), sizeof(float));
    }
    const QString path = dir.filePath("odd.dat");
    writeBytes(path, bytes);

    const ToolRun check = runToolWith({"check", pathOf(path)});
    EXPECT_EQ(check.exitCode, Success);
    EXPECT_NE(check.out.find(", 2 values out of range reset\n"), std::string::npos) << check.out;
}

TEST(Check, AMealMasterQuantityBeyondTheLimitIsReset)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.mmf");
    writeBytes(path,
               "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: Big Soup\r\n"
               " Categories: Soups\r\n   Servings: 1\r\n\r\n9999999 g  water\r\n\r\nMMMMM\r\n");
    const ToolRun check = runToolWith({"check", pathOf(path)});
    EXPECT_EQ(check.exitCode, Success);
    EXPECT_NE(check.out.find(", 1 value out of range reset\n"), std::string::npos) << check.out;
}

TEST(Check, UnreadableFilesFailWithTheReason)
{
    QTemporaryDir dir;
    Database db = sampleKitchen();
    const std::string good = writeDatabase(db);
    ByteWriter otherVersion;
    otherVersion.i32(FileVersion - 1);
    struct Case {
        const char* name;
        std::optional<std::string> bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"missing.dat", std::nullopt, "cannot open: there is no such file or folder"},
        {"folder.dat", std::nullopt, "cannot open: it is a folder, not a file"},
        {"other.dat", otherVersion.bytes() + good.substr(4),
         "cannot read: written by another version of the program (file version " + std::to_string(FileVersion - 1)
             + ")"},
        {"truncated.dat", good.substr(0, good.size() - 3), "cannot read: damaged content"},
        {"short.dat", good.substr(0, 2), "cannot read: damaged content"},
        {"garbage.glx", std::string("\xD2\x07\0\0\x01\0\0\0\x63", 9), "cannot read: damaged content"},
        // Random bytes hold no version: damage, not a file of another version.
        {"noise.GLX", std::string("\x8b\x1f\xe4\x9c\x01\x77\x42\x00\x13\x37", 10), "cannot read: damaged content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        if (c.bytes)
            writeBytes(path, *c.bytes);
        if (QString(c.name) == "folder.dat")
            QDir(dir.path()).mkdir(c.name);
        const ToolRun check = runToolWith({"check", pathOf(path)});
        EXPECT_EQ(check.exitCode, Failure);
        EXPECT_EQ(check.out, "");
        EXPECT_TRUE(check.err.starts_with("listrel-tool: " + pathOf(path) + ": " + c.reason)) << check.err;
    }
}

TEST(Check, KindsGoByTheExtensionInAnyLetterCaseAndTheImportIsOne)
{
    QTemporaryDir dir;
    const QString list = dir.filePath("LIST.GLX");
    Database db = sampleKitchen();
    as<PProduct>(db.GroceryTree->FirstChild->FirstChild->FirstChild)->OnList = true;
    writeBytes(list, writeListDocument(db.GroceryTree.get()));
    const ToolRun checkList = runToolWith({"check", pathOf(list)});
    EXPECT_EQ(checkList.exitCode, Success) << checkList.err;
    EXPECT_TRUE(checkList.out.starts_with(pathOf(list) + ": version 2002, GroceryTree ")) << checkList.out;

    const QString import = dir.filePath("Shopping.Txt");
    writeBytes(import, "#Import2002#\r\n#cat#Dairy\r\nMilk\t2\tl\r\n");
    const ToolRun checkImport = runToolWith({"check", pathOf(import)});
    EXPECT_EQ(checkImport.exitCode, Success) << checkImport.err;
    EXPECT_EQ(checkImport.out, pathOf(import) + ": grocery list import, GroceryTree 2 nodes\n");

    writeBytes(import, "Dear diary,\r\n");
    const ToolRun notAnImport = runToolWith({"check", pathOf(import)});
    EXPECT_EQ(notAnImport.exitCode, Failure);
    EXPECT_EQ(notAnImport.err,
              "listrel-tool: " + pathOf(import)
                  + ": cannot read: not a file of this kind (it does not start with #Import2002#)\n");
}

TEST(Check, WhatIsNoFileIsRefusedAtOnceSayingWhat)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.glx");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0); // no writer: opening must not wait
    const QString loop = dir.filePath("loop.rdat");
    ASSERT_TRUE(QFile::link(loop, loop));
    const std::pair<QString, std::string> cases[] = {
        {fifo, "cannot open: it is a pipe, not a file"},
        {loop, "cannot open: its symbolic links lead in a circle"},
        {"/dev/zero", "cannot open: it is a device, not a file"},
    };
    for (const auto& [path, reason] : cases) {
        const ToolRun check = runToolWith({"check", pathOf(path), "--as", "list"});
        EXPECT_EQ(check.exitCode, Failure);
        EXPECT_EQ(check.err, "listrel-tool: " + pathOf(path) + ": " + reason + "\n");
    }
}

} // namespace
} // namespace listrel::tool::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree_builders.h"

#include "io/content_hash.h"
#include "io/database_file.h"
#include "io/files.h"
#include "model/byte_stream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;

// Two stores, a recipe category with one recipe of two ingredients, three units.
Database smallKitchen()
{
    Database db = Database::empty();
    auto* dairy = add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Dairy");
    auto* milk = addProduct(dairy, "Milk");
    auto* eggs = addProduct(add<PCategory>(add<PStore>(db.GroceryTree.get(), "Farm"), "Eggs"), "Eggs");
    auto* recipe = add<PRecipe>(add<PRecipeCat>(db.RecipeTree.get(), "Breakfast"), "Pancakes");
    addIngredient(recipe, milk);
    addIngredient(recipe, eggs);
    for (const char* unit : {"g", "l", "piece"})
        add<PUnit>(db.UnitList.get(), unit);
    return db;
}

TEST(DatabaseFile, EmptyDatabaseIs28Bytes)
{
    Database db = Database::empty();
    const std::string bytes = writeDatabase(db);
    ASSERT_EQ(bytes.size(), 28u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xD2\x07\0\0", 4));
    EXPECT_EQ(bytes.substr(4), std::string(24, '\0'));
}

TEST(DatabaseFile, SaveAndLoadKeepShapeAndIngredientLinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("database.dat");
    Database db = smallKitchen();
    saveDatabaseFile(path, db);
    EXPECT_FALSE(QFile::exists(path + ".tmp"));

    Database loaded = loadDatabaseFile(path);
    const auto* market = as<PStore>(loaded.GroceryTree->FirstChild);
    ASSERT_NE(market, nullptr);
    const auto* farm = as<PStore>(market->Next);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->Caption, "Farm");
    const auto* recipe = as<PRecipe>(loaded.RecipeTree->FirstChild->FirstChild);
    ASSERT_NE(recipe, nullptr);
    const auto* first = as<PIngredient>(recipe->FirstChild);
    const auto* second = as<PIngredient>(first->Next);
    EXPECT_EQ(first->Product, market->FirstChild->FirstChild);
    EXPECT_EQ(second->Product, farm->FirstChild->FirstChild);
    EXPECT_EQ(loaded.EventTree->FirstChild, nullptr);
    EXPECT_EQ(countNodes(loaded.UnitList->FirstChild, false), 3);

    EXPECT_EQ(writeDatabase(loaded), readWholeFile(path)) << "a second save writes the same bytes";
}

TEST(DatabaseFile, ALargeDatabaseIsHandedOnInPiecesOfTheSameBytes)
{
    Database db = smallKitchen();
    auto* pantry = add<PCategory>(add<PStore>(db.GroceryTree.get(), "Wholesale"), "Pantry");
    for (int i = 0; i < 40000; ++i)
        addProduct(pantry, "Product number " + std::to_string(i));

    std::vector<std::string> pieces;
    writeDatabase(db, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    ASSERT_GT(pieces.size(), 1u);
    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_LT(piece.size(), (size_t{1} << 20) + 4096) << "a piece is cut where a record ends past 1 MB";
        joined += piece;
    }
    EXPECT_EQ(joined, writeDatabase(db));
}

TEST(DatabaseFile, TheHashOfTheBytesIsTheSameHoweverTheyAreCut)
{
    std::string bytes;
    for (int i = 0; bytes.size() < 300'000; ++i)
        bytes += "record " + std::to_string(i) + ";";
    const size_t whole = contentHash(bytes);
    for (const size_t cut : {size_t{1}, size_t{1000}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{200'000}}) {
        ContentHash pieces;
        for (size_t at = 0; at < bytes.size(); at += cut)
            pieces.add(std::string_view(bytes).substr(at, cut));
        EXPECT_EQ(pieces.value(), whole) << cut;
    }
    EXPECT_NE(contentHash(bytes.substr(1)), whole);
    bytes[150'000] ^= 1;
    EXPECT_NE(contentHash(bytes), whole);
}

TEST(DatabaseFile, WrongVersionIsReportedWithTheNumber)
{
    try {
        readDatabase(std::string("\x01\0\0\0", 4) + std::string(24, '\0'));
        FAIL() << "no exception";
    } catch (const WrongVersionError& e) {
        EXPECT_EQ(e.version(), 1);
    }
}

TEST(DatabaseFile, TruncatedDatabaseIsAReadError)
{
    Database db = smallKitchen();
    const std::string bytes = writeDatabase(db);
    for (size_t length = 4; length < bytes.size(); ++length)
        EXPECT_THROW(readDatabase(std::string_view(bytes).substr(0, length)), StreamReadError) << length;
    EXPECT_THROW(readDatabase(std::string_view(bytes).substr(0, 2)), StreamReadError);
}

TEST(DatabaseFile, MissingAndUnopenableFilesAreTold)
{
    QTemporaryDir dir;
    try {
        loadDatabaseFile(dir.filePath("database.dat"));
        FAIL() << "no exception";
    } catch (const FileOpenError& e) {
        EXPECT_TRUE(e.missing());
    }
    try {
        loadDatabaseFile(dir.path()); // a folder cannot be opened as a file
        FAIL() << "no exception";
    } catch (const FileOpenError& e) {
        EXPECT_FALSE(e.missing());
    }
}

TEST(DatabaseFile, FailedSaveLeavesThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("database.dat");
    Database db = smallKitchen();
    saveDatabaseFile(path, db);
    const std::string before = readWholeFile(path);

    // An ingredient that lost its product cannot be written: the save fails as a whole.
    as<PIngredient>(db.RecipeTree->FirstChild->FirstChild->FirstChild)->Product = nullptr;
    EXPECT_THROW(saveDatabaseFile(path, db), std::logic_error);
    EXPECT_EQ(readWholeFile(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"database.dat"});

    Database sound = smallKitchen();
    EXPECT_THROW(saveDatabaseFile(dir.filePath("missing/database.dat"), sound), FileWriteError);
}

} // namespace
} // namespace listrel

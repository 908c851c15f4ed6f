// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_folders.h"
#include "io/file_error_message.h"
#include "io/files.h"
#include "message_texts.h"
#include "text/text_codec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::loadMessageIds;
using test::text;

void writeFile(const QString& path, const std::string& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    writeFileAtomically(path, bytes);
}

TEST(ProgramFolders, ShippedFilesBesideTheExecutableOrInShareListrel)
{
    struct Case {
        const char* name;
        bool besideExecutable;
        bool inShare;
        const char* expected;
    };
    const Case cases[] = {
        {"a build", true, false, "bin/"},
        {"an install", false, true, "share/listrel/"},
        {"a build wins", true, true, "bin/"},
        {"none: the executable's folder reports it", false, false, "bin/"},
    };
    for (const Case& c : cases) {
        QTemporaryDir prefix;
        QDir(prefix.path()).mkpath(QStringLiteral("bin"));
        if (c.besideExecutable)
            writeFile(prefix.filePath(QStringLiteral("bin/language.lng")), "x");
        if (c.inShare)
            writeFile(prefix.filePath(QStringLiteral("share/listrel/language.lng")), "x");
        EXPECT_EQ(findProgramDir(prefix.filePath(QStringLiteral("bin"))), prefix.path() + "/" + c.expected) << c.name;
    }
}

TEST(ProgramFiles, ShippedFilesInTheProgramFolderTheUsersInTheDataFolder)
{
    PProperties props;
    props.ProgramDir = "/usr/share/listrel/";
    props.DataDir = "/home/ann/.local/share/Brenvik/Listrel/";
    EXPECT_EQ(props.languageFile(), "/usr/share/listrel/language.lng");
    EXPECT_EQ(props.helpIndexFile(), "/usr/share/listrel/help/index.html");
    EXPECT_EQ(props.starterDatabaseFile(), "/usr/share/listrel/starter.dat");
    EXPECT_EQ(props.databaseFile(), "/home/ann/.local/share/Brenvik/Listrel/database.dat");
    EXPECT_EQ(props.keptListFile(), "/home/ann/.local/share/Brenvik/Listrel/database.kept.glx");

    props.CommandLineDatabase = "/tmp/trial/week.2.dat";
    EXPECT_EQ(props.databaseFile(), "/tmp/trial/week.2.dat");
    EXPECT_EQ(props.keptListFile(), "/tmp/trial/week.2.kept.glx");
}

// Imported pictures are named relative to the database's folder, so that the
// short picture field holds their names wherever the folder is.
TEST(ProgramFiles, PicturesOfImportsBesideTheDatabase)
{
    PProperties props;
    props.DataDir = "/home/ann/.local/share/Brenvik/Listrel/";
    EXPECT_EQ(picturesFolder(props), "/home/ann/.local/share/Brenvik/Listrel/pictures/");
    EXPECT_EQ(pictureField("recipe-1.jpg"), "pictures/recipe-1.jpg");
    EXPECT_EQ(pictureFilePath(props, "pictures/recipe-1.jpg"),
              "/home/ann/.local/share/Brenvik/Listrel/pictures/recipe-1.jpg");
    EXPECT_EQ(pictureFilePath(props, "/home/ann/Pictures/soup.png"), "/home/ann/Pictures/soup.png");
    EXPECT_EQ(pictureFilePath(props, ""), "");

    props.CommandLineDatabase = "/tmp/trial/week.2.dat";
    EXPECT_EQ(picturesFolder(props), "/tmp/trial/pictures/");
    EXPECT_EQ(pictureFilePath(props, "pictures/recipe-1.jpg"), "/tmp/trial/pictures/recipe-1.jpg");
}

// A prefix with the executable's folder and the shipped starter database,
// and the program's state pointing at them and at a data folder not made yet.
class FirstStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        loadMessageIds(props);
        props.ProgramDir = prefix.filePath(QStringLiteral("share/listrel/"));
        props.DataDir = prefix.filePath(QStringLiteral("home/.local/share/Brenvik/Listrel/"));
        writeFile(props.starterDatabaseFile(), Starter);
        QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    }

    QString bin() const { return prefix.filePath(QStringLiteral("bin")); }
    std::string database() const { return readWholeFile(props.databaseFile()); }

    const std::string Starter = "starter catalogue";
    QTemporaryDir prefix;
    PProperties props;
};

TEST_F(FirstStart, CopiesTheStarterDatabaseOnce)
{
    EXPECT_EQ(prepareDataFolder(props, bin()), std::nullopt);
    EXPECT_EQ(database(), Starter);
    EXPECT_EQ(readWholeFile(props.starterDatabaseFile()), Starter);

    // A database lost from a data folder that was there is not replaced:
    // the load reports it.
    QFile::remove(props.databaseFile());
    EXPECT_EQ(prepareDataFolder(props, bin()), std::nullopt);
    EXPECT_FALSE(QFile::exists(props.databaseFile()));
}

TEST_F(FirstStart, AdoptsTheDatabaseOfAnOlderVersionOnceAndKeepsIt)
{
    for (const char* olderFolder : {"bin", "lib/listrel"}) {
        QDir(props.DataDir).removeRecursively();
        const QString older = prefix.filePath(QString::fromLatin1(olderFolder) + "/database.dat");
        writeFile(older, "the user's own data");

        EXPECT_EQ(prepareDataFolder(props, bin()), std::nullopt);
        EXPECT_EQ(database(), "the user's own data") << olderFolder;
        EXPECT_EQ(readWholeFile(older), "the user's own data") << "the older file stays";

        writeFileAtomically(props.databaseFile(), "changed since");
        EXPECT_EQ(prepareDataFolder(props, bin()), std::nullopt);
        EXPECT_EQ(database(), "changed since") << "adopted only once";
        QFile::remove(older);
    }
}

TEST_F(FirstStart, ADatabaseOnTheCommandLineLeavesTheDataFolderAlone)
{
    props.CommandLineDatabase = prefix.filePath(QStringLiteral("week.dat"));
    EXPECT_EQ(prepareDataFolder(props, bin()), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(props.DataDir));
    EXPECT_FALSE(QFileInfo::exists(props.CommandLineDatabase));
}

TEST_F(FirstStart, WithoutAStarterTheDataFolderStaysEmpty)
{
    QFile::remove(props.starterDatabaseFile());
    EXPECT_EQ(prepareDataFolder(props, bin()), std::nullopt);
    EXPECT_TRUE(QFileInfo(props.DataDir).isDir());
    EXPECT_FALSE(QFile::exists(props.databaseFile()));
}

TEST_F(FirstStart, FailuresSayWhatHappenedAndTheNextStartIsAFirstStartAgain)
{
    const QString blocked = prefix.filePath(QStringLiteral("blocked"));
    writeFile(blocked, "x");
    PProperties nowhere;
    loadMessageIds(nowhere);
    // A file where the data folder's parent should be, and where the data folder itself should be.
    for (const QString& dataDir : {blocked + "/Listrel/", blocked + "/"}) {
        nowhere.DataDir = dataDir;
        const auto error = prepareDataFolder(nowhere, bin());
        ASSERT_TRUE(error) << dataDir.toStdString();
        EXPECT_EQ(error->action(), FileAction::MakeFolder);
        EXPECT_EQ(error->fault(), FileFault::NotAFolder) << error->what();
        EXPECT_EQ(fileErrorMessage(*error, nowhere.texts()),
                  fromCp1252(text(msg::FolderCannotMake)) + dataDir + "\r\n\r\n"
                      + fromCp1252(text(msg::FaultNotAFolder)));
    }

    // A starter that cannot be read.
    QFile::remove(props.starterDatabaseFile());
    QDir().mkpath(props.starterDatabaseFile());
    const auto error = prepareDataFolder(props, bin());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path(), props.starterDatabaseFile());
    EXPECT_EQ(error->fault(), FileFault::IsFolder);
    EXPECT_FALSE(QFileInfo::exists(props.DataDir));
    QDir().rmdir(props.starterDatabaseFile());
    writeFile(props.starterDatabaseFile(), Starter);
    EXPECT_EQ(prepareDataFolder(props, bin()), std::nullopt);
    EXPECT_EQ(database(), Starter);
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backups.h"
#include "app/session_saver.h"
#include "app/startup.h"
#include "grocery/list_document.h"
#include "io/file_error_message.h"
#include "io/file_names.h"
#include "io/file_stamp.h"
#include "io/files.h"
#include "message_texts.h"
#include "text/text_codec.h"
#include "tree_builders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using test::loadMessageIds;
using test::text;

const QDateTime Now(QDate(2026, 3, 14), QTime(9, 26, 53));

// A data folder and a catalogue of a store with milk on the list and eggs not.
class Session : public ::testing::Test {
protected:
    void SetUp() override
    {
        start(props);
        auto* dairy = add<PCategory>(add<PStore>(props.Trees.GroceryTree.get(), "Market"), "Dairy");
        milk = addProduct(dairy, "Milk", true);
        milk->Amount = 3;
        milk->UnitName = "l";
        addProduct(dairy, "Eggs");
        props.SaveDatabaseOnExit = true;
    }

    void start(PProperties& state) const
    {
        loadMessageIds(state);
        state.DataDir = data.path() + "/";
    }

    // The state of the next start, its database loaded.
    PProperties& restart(bool keepOnList = true)
    {
        next = std::make_unique<PProperties>();
        start(*next);
        next->settings.KeepOnList = keepOnList;
        EXPECT_EQ(loadDatabase(*next), std::nullopt);
        return *next;
    }

    // The next start's dairy category, the kept list restored.
    const PItem* restoredDairy(bool keepOnList = true)
    {
        EXPECT_EQ(restoreKeptList(restart(keepOnList), Now).error, std::nullopt);
        return next->Trees.GroceryTree->FirstChild->FirstChild;
    }

    QTemporaryDir data;
    PProperties props;
    std::unique_ptr<PProperties> next;
    PProduct* milk = nullptr;
};

TEST_F(Session, KeepsTheListBesideADatabaseThatStoresNone)
{
    ASSERT_TRUE(saveSession(props).empty());
    EXPECT_TRUE(QFile::exists(props.keptListFile()));
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files), (QStringList{"database.dat", "database.kept.glx"}));

    EXPECT_FALSE(listHoldsProducts(restart().Trees.GroceryTree.get())) << "the database stores no list";

    const PItem* dairy = restoredDairy();
    const auto* restored = as<PProduct>(dairy->FirstChild);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Caption, "Milk");
    EXPECT_TRUE(restored->OnList);
    EXPECT_EQ(restored->Amount, 3);
    EXPECT_EQ(restored->UnitName, "l");
    EXPECT_FALSE(as<PProduct>(restored->Next)->OnList);
    EXPECT_EQ(restored->Next->Next, nullptr) << "nothing is added twice";
}

TEST_F(Session, WithoutKeepingTheListNoneIsWrittenOrRestored)
{
    ASSERT_TRUE(saveSession(props).empty());
    EXPECT_FALSE(as<PProduct>(restoredDairy(false)->FirstChild)->OnList) << "a kept list is not restored";

    props.settings.KeepOnList = false;
    ASSERT_TRUE(saveSession(props).empty());
    EXPECT_FALSE(QFile::exists(props.keptListFile())) << "it would come back once the setting is on again";
    EXPECT_FALSE(as<PProduct>(restoredDairy()->FirstChild)->OnList);
}

TEST_F(Session, NothingIsWrittenAfterAFailedLoad)
{
    const std::string damaged("\xD2\x07\0\0\x09\0\0\0\x99", 9);
    writeFileAtomically(props.databaseFile(), damaged);
    writeFileAtomically(props.keptListFile(), "an older list");
    PProperties failed;
    start(failed);
    failed.settings.KeepOnList = true;
    const auto error = loadDatabase(failed);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->fault(), FileFault::Damaged);
    EXPECT_EQ(error->kind(), FileKind::Database);
    EXPECT_EQ(error->path(), failed.databaseFile());

    EXPECT_TRUE(saveSession(failed).empty());
    EXPECT_EQ(readWholeFile(failed.databaseFile()), damaged);
    EXPECT_EQ(readWholeFile(failed.keptListFile()), "an older list");
}

TEST_F(Session, AnUnreadableKeptListIsReportedAndLeavesTheListAsItIs)
{
    ASSERT_TRUE(saveSession(props).empty());
    const std::pair<std::string, FileFault> cases[] = {
        {std::string("\x01\0\0\0", 4), FileFault::WrongVersion},
        {std::string("\xD2\x07\0\0\x09\0\0\0\x99", 9), FileFault::Damaged},
        {std::string("\xD2\x07\xFF\x7F", 4), FileFault::Damaged},
    };
    int second = 0;
    for (const auto& [bytes, fault] : cases) {
        writeFileAtomically(props.keptListFile(), bytes);
        PProperties& state = restart();
        const QDateTime now = Now.addSecs(++second);
        const KeptListRestore restore = restoreKeptList(state, now);
        const auto& error = restore.error;
        ASSERT_TRUE(error);
        // Moved aside with the time in its name, so that the next save cannot replace it.
        EXPECT_EQ(restore.setAsideTo, data.path() + "/database.kept.unreadable-" + fileTimeMark(now) + ".glx");
        EXPECT_EQ(readWholeFile(restore.setAsideTo), bytes);
        EXPECT_FALSE(QFile::exists(props.keptListFile()));
        EXPECT_EQ(error->fault(), fault) << error->what();
        EXPECT_EQ(error->path(), props.keptListFile());
        EXPECT_EQ(fileErrorMessage(*error, state.texts()),
                  fromCp1252(text(msg::FileCannotOpen)) + props.keptListFile() + "\r\n\r\n"
                      + (fault == FileFault::Damaged ? fromCp1252(text(msg::FaultDamaged))
                                                     : fromCp1252(text(msg::FaultWrongVersion)) + " 1"));
        EXPECT_FALSE(listHoldsProducts(state.Trees.GroceryTree.get()));
        // The next save keeps this run's list and leaves the one set aside alone.
        ASSERT_TRUE(saveSession(state).empty());
        EXPECT_TRUE(QFile::exists(props.keptListFile()));
        EXPECT_EQ(readWholeFile(restore.setAsideTo), bytes);
    }
}

TEST_F(Session, WriteFailuresNameEachFile)
{
    // A database that cannot be written does not keep the list from being kept.
    QDir().mkpath(props.databaseFile());
    auto errors = saveSession(props);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].path(), props.databaseFile());
    EXPECT_EQ(errors[0].fault(), FileFault::IsFolder);
    EXPECT_TRUE(QFile::exists(props.keptListFile()));

    props.DataDir = data.filePath("missing/");
    errors = saveSession(props);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(fileErrorMessage(errors, props.texts()),
              fromCp1252(text(msg::FileCannotWrite)) + props.keptListFile() + "\r\n\r\n"
                  + fromCp1252(text(msg::FaultMissing)) + "\r\n\r\n" + fromCp1252(text(msg::FileCannotWrite))
                  + props.databaseFile() + "\r\n\r\n" + fromCp1252(text(msg::FaultMissing)));
}

TEST_F(Session, ADatabaseOnTheCommandLineKeepsItsOwnList)
{
    props.CommandLineDatabase = data.filePath("trial/week.dat");
    QDir().mkpath(data.filePath("trial"));
    ASSERT_TRUE(saveSession(props).empty());
    EXPECT_EQ(QDir(data.filePath("trial")).entryList(QDir::Files), (QStringList{"week.dat", "week.kept.glx"}));
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(Session, SaverWritesOnlyWhatChangedSinceTheLastSave)
{
    SessionSaver saver(props);
    saver.remember();
    EXPECT_TRUE(saver.saveIfChanged(Now).errors.empty());
    EXPECT_FALSE(QFile::exists(props.databaseFile())) << "nothing changed since it was remembered";

    milk->Amount = 4;
    EXPECT_TRUE(saver.saveIfChanged(Now).errors.empty());
    const FileStamp saved = stampOf(props.databaseFile());
    ASSERT_TRUE(saved.exists);
    EXPECT_TRUE(saver.saveIfChanged(Now).errors.empty());
    EXPECT_EQ(stampOf(props.databaseFile()), saved) << "saved already";

    addProduct(milk->Parent, "Butter");
    props.SaveDatabaseOnExit = false;
    EXPECT_TRUE(saver.saveIfChanged(Now).errors.empty());
    EXPECT_EQ(stampOf(props.databaseFile()), saved) << "never after a failed load";

    props.SaveDatabaseOnExit = true;
    props.settings.KeepOnList = true;
    ASSERT_TRUE(QFile::remove(props.keptListFile()));
    ASSERT_TRUE(QDir(data.path()).mkdir("database.kept.glx"));
    EXPECT_FALSE(saver.saveIfChanged(Now).errors.empty()) << "a failure is told";
    ASSERT_TRUE(QDir(data.path()).rmdir("database.kept.glx"));
    EXPECT_TRUE(saver.saveIfChanged(Now).errors.empty()) << "and tried again";
    EXPECT_TRUE(QFile::exists(props.keptListFile()));
}

TEST_F(Session, AfterALoadOnlyADatabaseThatWouldBeWrittenOtherwiseIsSaved)
{
    // As the program wrote it: nothing to save until something changes.
    ASSERT_TRUE(saveSession(props).empty());
    const FileStamp written = stampOf(props.databaseFile());
    PProperties& loaded = restart();
    ASSERT_TRUE(loaded.LoadedDatabaseHash.has_value());
    SessionSaver saver(loaded);
    saver.remember();
    EXPECT_FALSE(loaded.LoadedDatabaseHash.has_value()) << "taken once";
    EXPECT_TRUE(saver.saveIfChanged(Now).errors.empty());
    EXPECT_EQ(stampOf(props.databaseFile()), written);
    as<PProduct>(loaded.Trees.GroceryTree->FirstChild->FirstChild->FirstChild)->Amount = 5;
    EXPECT_TRUE(saver.saveIfChanged(Now).errors.empty());
    EXPECT_NE(stampOf(props.databaseFile()), written);

    // Bytes the program would write otherwise (here a price beyond its range, reset at the load): saved once.
    milk->Price = 7;
    std::string bytes = writeDatabase(props.Trees);
    const float tooDear = 1e12f;
    const size_t price = bytes.find(std::string_view(reinterpret_cast<const char*>(&milk->Price), sizeof(float)));
    ASSERT_NE(price, std::string::npos);
    bytes.replace(price, sizeof(float), reinterpret_cast<const char*>(&tooDear), sizeof(float));
    writeFileAtomically(props.databaseFile(), bytes);
    PProperties& mended = restart();
    SessionSaver mender(mended);
    mender.remember();
    const FileStamp damaged = stampOf(props.databaseFile());
    EXPECT_TRUE(mender.saveIfChanged(Now).errors.empty());
    const FileStamp saved = stampOf(props.databaseFile());
    EXPECT_NE(saved, damaged) << "the mended values are written";
    EXPECT_TRUE(mender.saveIfChanged(Now).errors.empty());
    EXPECT_EQ(stampOf(props.databaseFile()), saved) << "once";
}

TEST_F(Session, ADatabaseChangedByAnotherProgramIsKeptAndTheSessionGoesBesideIt)
{
    SessionSaver saver(props);
    ASSERT_TRUE(saver.saveIfChanged(Now).errors.empty());
    ASSERT_TRUE(saver.saveIfChanged(Now).conflictCopy.isEmpty());

    // Another program (a restore, a sync tool) puts a database of its own in place.
    Database theirs = Database::empty();
    addProduct(add<PCategory>(theirs.GroceryTree.get(), "Theirs"), "Bread");
    saveDatabaseFile(props.databaseFile(), theirs);
    const std::string theirBytes = readWholeFile(props.databaseFile());

    milk->Amount = 7;
    const SessionSave save = saver.saveIfChanged(Now);
    EXPECT_TRUE(save.errors.empty());
    const QString copy = data.path() + "/database.conflict-" + fileTimeMark(Now) + ".dat";
    EXPECT_EQ(save.conflictCopy, copy);
    EXPECT_EQ(readWholeFile(props.databaseFile()), theirBytes) << "the other program's file stays";
    EXPECT_EQ(as<PProduct>(loadDatabaseFile(copy).GroceryTree->FirstChild->FirstChild->FirstChild)->Amount, 7);

    // Later saves go to the copy, and the conflict is told once.
    milk->Amount = 8;
    const SessionSave later = saver.saveIfChanged(Now.addSecs(60));
    EXPECT_TRUE(later.errors.empty());
    EXPECT_TRUE(later.conflictCopy.isEmpty());
    EXPECT_EQ(saver.target(), copy);
    EXPECT_EQ(readWholeFile(props.databaseFile()), theirBytes);
    EXPECT_EQ(as<PProduct>(loadDatabaseFile(copy).GroceryTree->FirstChild->FirstChild->FirstChild)->Amount, 8);
}

TEST_F(Session, TheFirstSaveOfEachDayKeepsTheDatabaseAsItWasAndTheNewestFourteenStay)
{
    SessionSaver saver(props);
    ASSERT_TRUE(saver.saveIfChanged(Now).errors.empty());
    EXPECT_TRUE(listBackups(props.databaseFile()).empty()) << "no database on disk before the first save";

    QDateTime day = Now;
    for (int i = 1; i <= 20; ++i) {
        const std::string before = readWholeFile(props.databaseFile());
        day = day.addDays(1);
        milk->Amount = static_cast<float>(i);
        SessionSave save = saver.saveIfChanged(day);
        ASSERT_TRUE(save.errors.empty());
        ASSERT_FALSE(save.backupError);
        const QString backup = backupFolder(props.databaseFile()) + "database-" + day.toString("yyyy-MM-dd") + ".dat";
        EXPECT_EQ(readWholeFile(backup), before) << "the database as it was before the day's first save";

        milk->Amount = 100.0f + static_cast<float>(i);
        ASSERT_TRUE(saver.saveIfChanged(day.addSecs(60)).errors.empty());
        EXPECT_EQ(readWholeFile(backup), before) << "only the first save of a day";
    }
    const std::vector<BackupFile> backups = listBackups(props.databaseFile());
    ASSERT_EQ(backups.size(), BackupsKept);
    EXPECT_EQ(backups.front().taken.date(), day.date()) << "newest first";
    EXPECT_EQ(backups.back().taken.date(), day.date().addDays(1 - static_cast<int>(BackupsKept)));
}

TEST_F(Session, RestoringABackupKeepsWhatTheProgramHeldAsABackupToo)
{
    SessionSaver saver(props);
    ASSERT_TRUE(saver.saveIfChanged(Now).errors.empty());
    milk->Amount = 9;
    ASSERT_TRUE(saver.saveIfChanged(Now.addDays(1)).errors.empty());
    const std::vector<BackupFile> backups = listBackups(props.databaseFile());
    ASSERT_EQ(backups.size(), 1u);
    const auto contents = backupContents(backups[0].path);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->products, 2u);
    EXPECT_EQ(contents->recipes, 0u);

    addProduct(milk->Parent, "Butter");
    const QString kept = restoreBackup(props.databaseFile(), backups[0].path, props.Trees, Now.addDays(2));
    EXPECT_EQ(readWholeFile(props.databaseFile()), readWholeFile(backups[0].path));
    EXPECT_EQ(backupContents(kept)->products, 3u) << "the database the program held, Butter and all";
    EXPECT_EQ(listBackups(props.databaseFile()).size(), 2u);

    // A backup that cannot be read replaces nothing.
    writeFileAtomically(backups[0].path, "not a database");
    const std::string current = readWholeFile(props.databaseFile());
    EXPECT_THROW(restoreBackup(props.databaseFile(), backups[0].path, props.Trees, Now.addDays(3)), FileError);
    EXPECT_EQ(readWholeFile(props.databaseFile()), current);
    EXPECT_FALSE(backupContents(backups[0].path));
}

} // namespace
} // namespace listrel

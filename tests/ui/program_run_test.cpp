// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"

#include "core/random_bytes.h"
#include "grocery/list_document.h"
#include "io/database_file.h"
#include "io/files.h"
#include "model/item_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The real program, started as a user starts it (offscreen, with a home of
// its own), and ended by SIGTERM as a logout ends it: what it tells and the
// status it ends with.

namespace listrel {
namespace {

const QString BuiltProgram = QStringLiteral(LISTREL_PROGRAM_DIR "/listrel");

class RealProgram : public testing::Test {
protected:
    // Starts `program` with `arguments`; its standard error is kept.
    void start(const QString& program, const QStringList& arguments = {})
    {
        QProcessEnvironment environment;
        environment.insert("PATH", "/usr/bin:/bin");
        environment.insert("HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    // Waits until `ready` holds, while the program runs.
    bool waitWhileRunning(const std::function<bool()>& ready)
    {
        return QTest::qWaitFor([&] { return ready() || process.state() == QProcess::NotRunning; }, 30000) && ready();
    }

    // Ends the program as a logout does; its exit status.
    int terminate()
    {
        process.terminate();
        EXPECT_TRUE(process.waitForFinished(30000)) << "the program ended on SIGTERM";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return process.exitCode();
    }

    QString settingsFile() const { return home.filePath(".config/Brenvik/Listrel.ini"); }

    QTemporaryDir home;
    QProcess process;
};

TEST_F(RealProgram, ALanguageFileThatCannotServeGivesOneMessageAndAFailureStatus)
{
    const std::string noise = test::randomBytes(512, 2002);
    const std::pair<const char*, std::string> cases[] = {
        {"wrong version", "Listrel 2001 language file\r\n[English]1000000\r\n1001046 Note\r\n"},
        {"header only", "Listrel 2002 language file\r\n"},
        {"empty", ""},
        {"random bytes", noise},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // A copy of the program beside the language file it finds first.
        QTemporaryDir bin;
        ASSERT_TRUE(QFile::copy(BuiltProgram, bin.filePath("listrel")));
        writeFileAtomically(bin.filePath("language.lng"), bytes);
        start(bin.filePath("listrel"));
        QString told;
        const auto messageShown = [&] {
            told += QString::fromLocal8Bit(process.readAllStandardError());
            return told.contains("The language file " + bin.filePath("language.lng"));
        };
        ASSERT_TRUE(waitWhileRunning(messageShown)) << told.toStdString();
        EXPECT_NE(terminate(), 0);
        told += QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(told.count("The language file"), 1) << "one message: " << told.toStdString();
    }
}

TEST_F(RealProgram, ADatabaseThatCannotBeReadEndsWithAFailureStatusAndStaysAsItWas)
{
    const QString database = home.filePath("damaged.dat");
    writeFileAtomically(database,
                        "\x7f"
                        "ELF, not a database");
    start(BuiltProgram, {"--database", database});
    // The settings are read right before the database, whose message then waits.
    ASSERT_TRUE(waitWhileRunning([&] { return QFileInfo::exists(settingsFile()); }));
    EXPECT_EQ(terminate(), 1);
    EXPECT_EQ(readWholeFile(database),
              "\x7f"
              "ELF, not a database");
}

TEST_F(RealProgram, AListNamedInCapitalLettersOpens)
{
    Database db = Database::empty();
    auto* dairy = test::add<PCategory>(test::add<PStore>(db.GroceryTree.get(), "Market"), "Dairy");
    test::addProduct(dairy, "Milk");
    const QString database = home.filePath("kitchen.dat");
    saveDatabaseFile(database, db);
    as<PProduct>(dairy->FirstChild)->OnList = true;
    const QString list = home.filePath("LIST.GLX");
    saveListDocument(list, db.GroceryTree.get());

    start(BuiltProgram, {"--database", database, list});
    ASSERT_TRUE(waitWhileRunning([&] { return QFileInfo::exists(settingsFile()); }));
    // The window is up a moment later; the list opens as soon as it shows.
    QTest::qWait(2000);
    EXPECT_EQ(terminate(), 0) << process.readAllStandardError().toStdString();

    // The shutdown keeps the list beside the database, and a list holds only
    // what is on it: Milk, which only the opened list put there.
    const auto kept = loadListDocument(home.filePath("kitchen.kept.glx"));
    const auto* milk = as<PProduct>(kept->FirstChild->FirstChild->FirstChild);
    ASSERT_NE(milk, nullptr);
    EXPECT_EQ(milk->Caption, "Milk");
}

TEST_F(RealProgram, ASettingChangedAtTheStartOutlivesAKill)
{
    Database db = Database::empty();
    const QString database = home.filePath("kitchen.dat");
    saveDatabaseFile(database, db);
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile()).path()));
        settings.setValue("timestr", "zzzz");
        settings.setValue("decimals", 1);
    }
    start(BuiltProgram, {"--database", database});
    // A time format that shows no hours is replaced by the default and
    // written back at once, while the program runs on (its notice waits).
    const auto corrected = [&] {
        return QSettings(settingsFile(), QSettings::IniFormat).value("timestr").toString() == "hh:mm";
    };
    ASSERT_TRUE(waitWhileRunning(corrected));
    process.kill();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << "killed, not ended";
    QSettings kept(settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(kept.status(), QSettings::NoError);
    EXPECT_EQ(kept.value("timestr").toString(), "hh:mm");
    EXPECT_EQ(kept.value("decimals").toInt(), 1) << "the other settings are kept as they were";
}

// A kitchen database with milk in it, and a list document with milk on it.
struct Kitchen {
    QString database;
    QString list;
};

Kitchen makeKitchen(const QTemporaryDir& home)
{
    Database db = Database::empty();
    auto* dairy = test::add<PCategory>(test::add<PStore>(db.GroceryTree.get(), "Market"), "Dairy");
    test::addProduct(dairy, "Milk");
    const Kitchen kitchen{home.filePath("kitchen.dat"), home.filePath("milk.glx")};
    saveDatabaseFile(kitchen.database, db);
    as<PProduct>(dairy->FirstChild)->OnList = true;
    saveListDocument(kitchen.list, db.GroceryTree.get());
    return kitchen;
}

TEST_F(RealProgram, ASecondCopyOnTheSameDatabaseSaysWhoHasItAndHandsItsDocumentOver)
{
    const Kitchen kitchen = makeKitchen(home);
    start(BuiltProgram, {"--database", kitchen.database});
    ASSERT_TRUE(waitWhileRunning([&] { return QFileInfo::exists(kitchen.database + ".lock"); }));

    QProcess second;
    second.setProcessEnvironment(process.processEnvironment());
    second.start(BuiltProgram, {"--database", kitchen.database});
    QString told;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            told += QString::fromLocal8Bit(second.readAllStandardError());
            return told.contains("is already open in another copy of the program");
        },
        30000))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString("(process %1)").arg(process.processId()))) << told.toStdString();
    second.terminate();
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_NE(second.exitCode(), 0);

    // A document named to a second start opens in the first, and the second ends at once.
    QTest::qWait(2000);
    second.start(BuiltProgram, {"--database", kitchen.database, kitchen.list});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    QTest::qWait(1000);
    EXPECT_EQ(terminate(), 0);
    const auto kept = loadListDocument(home.filePath("kitchen.kept.glx"));
    EXPECT_EQ(as<PProduct>(kept->FirstChild->FirstChild->FirstChild)->Caption, "Milk") << "the first copy opened it";
}

TEST_F(RealProgram, ADatabaseReplacedWhileTheProgramRunsIsKeptAndTheProgramSavesBesideIt)
{
    const Kitchen kitchen = makeKitchen(home);
    start(BuiltProgram, {"--database", kitchen.database, kitchen.list});
    // The settings are read right before the database.
    ASSERT_TRUE(waitWhileRunning([&] { return QFileInfo::exists(settingsFile()); }));
    QTest::qWait(1000);
    // Another program puts its own database in place of the one the program read.
    Database theirs = Database::empty();
    test::addProduct(test::add<PCategory>(theirs.GroceryTree.get(), "Bakery"), "Bread");
    saveDatabaseFile(kitchen.database, theirs);
    const std::string theirBytes = readWholeFile(kitchen.database);
    QTest::qWait(3000);

    // The shutdown finds the change, saves beside it and says so (a box that the next SIGTERM closes).
    process.terminate();
    const auto conflictCopies = [&] { return QDir(home.path()).entryList({"kitchen.conflict-*.dat"}, QDir::Files); };
    ASSERT_TRUE(waitWhileRunning([&] { return !conflictCopies().isEmpty(); }));
    if (process.state() != QProcess::NotRunning)
        process.terminate();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(readWholeFile(kitchen.database), theirBytes) << "the other program's database stays";
    const Database ours = loadDatabaseFile(home.filePath(conflictCopies().front()));
    EXPECT_EQ(as<PProduct>(ours.GroceryTree->FirstChild->FirstChild->FirstChild)->Caption, "Milk");
}

} // namespace
} // namespace listrel

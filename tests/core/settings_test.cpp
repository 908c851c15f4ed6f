// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/files.h"
#include "settings/ini_text.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/window_layout.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace listrel {
namespace {

struct MemorySecrets : SecretStore {
    std::map<std::string, std::string, std::less<>> kept;
    bool available = true;
    std::optional<std::string> read(std::string_view name) override
    {
        const auto it = kept.find(name);
        return available && it != kept.end() ? std::optional(it->second) : std::nullopt;
    }
    bool write(std::string_view name, std::string_view secret) override
    {
        if (available)
            kept[std::string(name)] = secret;
        return available;
    }
};

// A settings file in a folder of its own, prepared and looked into with
// QSettings, which is how earlier versions of the program wrote it.
class SettingsFileTest : public testing::Test {
protected:
    // The file as it was left, read as the program reads it at the start.
    void prepare(const std::map<QString, QVariant>& values)
    {
        {
            QSettings prepared(path, QSettings::IniFormat);
            prepared.clear();
            for (const auto& [key, value] : values)
                prepared.setValue(key, value);
        }
        ASSERT_EQ(settings.read(), std::nullopt);
    }

    // A value as QSettings reads it once the settings are written. QSettings
    // keeps what it read of a file while its size and time stay the same, so
    // two writes of equal length within one tick would show the first: each
    // look goes through a copy of its own.
    QVariant stored(const QString& key)
    {
        EXPECT_EQ(settings.write(), std::nullopt);
        const QString copy = dir.filePath(QString("look-%1.ini").arg(++looks));
        EXPECT_TRUE(QFile::copy(path, copy));
        const QSettings file(copy, QSettings::IniFormat);
        EXPECT_EQ(file.status(), QSettings::NoError);
        return file.value(key);
    }

    QTemporaryDir dir;
    int looks = 0;
    const QString path = dir.filePath("Brenvik/Listrel.ini");
    SettingsFile settings{path};
    SettingsStore& main = settings.main();
    SettingsStore& windowStyle = settings.windowStyle();
    MemorySecrets secrets;
};

TEST_F(SettingsFileTest, FirstLoadCreatesEveryValueWithItsDefault)
{
    ASSERT_EQ(settings.read(), std::nullopt) << "no file is no fault";
    const SettingsLoad load = loadSettings(main, secrets);
    EXPECT_TRUE(load.reset.empty());
    EXPECT_TRUE(settings.changed());
    const std::map<QString, QVariant> expected = {
        {"emailf", ""},
        {"emailt", ""},
        {"server", ""},
        {"musername", ""},
        {"datestr", "ddd dd.mm.yy"},
        {"timestr", "hh:mm"},
        {"decimals", 2},
        {"digits", 13},
        {"AddtoList", 1},
        {"vertical_view", 1},
        {"EntireList", 0},
        {"CriticsShow", 0},
        {"Coupons", 1},
        {"Prices", 1},
        {"Health", 1},
        {"old_events", 1},
        {"keeponlist", 1},
        {"alphabeticalgl", 0},
        {"alphabeticalrec", 0},
        {"promptrec2list", 1},
        {"promptdatimport", 1},
        {"importencoding", "auto"},
        {"calendarview", 0},
        {"calendarday", ""},
        {"mailport", 25},
        {"mailsecurity", 0},
        {"mailcertserver", ""},
        {"mailcertificate", ""},
    };
    for (const auto& [name, value] : expected) {
        const QVariant found = stored(name);
        ASSERT_TRUE(found.isValid()) << name.toStdString();
        EXPECT_EQ(found.toString(), value.toString()) << name.toStdString();
    }
    EXPECT_EQ(settingRules().size(), expected.size()) << "every value of the table is created";
    EXPECT_FALSE(stored("password").isValid());
    EXPECT_EQ(readLanguageOffset(main), 1000000);
    EXPECT_EQ(stored("language").toInt(), 1000000);
    EXPECT_EQ(load.settings.DateFormat, "ddd dd.mm.yy");
    EXPECT_TRUE(load.settings.AddToList);
    EXPECT_FALSE(load.settings.EntireList);
}

struct HostileValue {
    const char* name;
    QVariant value;
    // The value taken instead, as the settings file stores it back.
    QVariant taken;
};

TEST_F(SettingsFileTest, ValuesThatCannotBeUsedTakeTheirDefaultAndAreReported)
{
    const HostileValue cases[] = {
        {"digits", "thirteen", 13},
        {"decimals", -5, 2},
        {"mailport", 70000, 25},
        {"CriticsShow", -1, 0},
        {"timestr", "zzzz", "hh:mm"},             // shows no hour
        {"timestr", "nn:ss", "hh:mm"},            // minutes and seconds only
        {"datestr", "mm.yy", "ddd dd.mm.yy"},     // no day
        {"datestr", "dddd yyyy", "ddd dd.mm.yy"}, // a day's name is no day
        {"datestr", "", "ddd dd.mm.yy"},
        {"Prices", "yes", 1},
        {"mailsecurity", 3, -1}, // unknown: not chosen, never "none"
        {"mailsecurity", "TLS", -1},
        {"mailcertificate", QString(63, QLatin1Char('a')), ""}, // one digit short of a SHA-256
        {"mailcertificate", QString(64, QLatin1Char('g')), ""},
        {"importencoding", "ebcdic", "auto"},
        {"calendarview", 3, 0},
        {"calendarday", "2026-02-30", ""}, // no such day
        {"calendarday", "13.12.2026", ""},
    };
    for (const HostileValue& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value.toString().toStdString());
        prepare({{c.name, c.value}, {"server", "mail.example.com"}});
        const SettingsLoad load = loadSettings(main, secrets);
        EXPECT_EQ(load.reset, std::vector<std::string_view>{c.name});
        EXPECT_EQ(stored(c.name).toString(), c.taken.toString()) << "the file holds what is used";
        EXPECT_EQ(load.settings.MailServer, "mail.example.com") << "the other values stay";
    }
}

TEST_F(SettingsFileTest, UsableValuesAreTakenAsStored)
{
    prepare({
        {"Prices", 0},
        {"alphabeticalgl", 7}, // any number but 0 is on
        {"datestr", "dd-mm-yy"},
        {"timestr", "hh:mm am/pm"},
        {"mailport", 65535},
        {"mailsecurity", 2},
        {"mailcertserver", "smtp.example.com:587"},
        {"mailcertificate", QString(32, QLatin1Char('a')) + QString(32, QLatin1Char('F'))},
        {"importencoding", "cp437"},
        {"calendarview", 2},
        {"calendarday", "2028-02-29"},
        {"language", "Klingon"},
    });
    const SettingsLoad load = loadSettings(main, secrets);
    EXPECT_TRUE(load.reset.empty());
    EXPECT_FALSE(load.settings.ShowPrices);
    EXPECT_TRUE(load.settings.AlphabeticalGrocery);
    EXPECT_EQ(load.settings.DateFormat, "dd-mm-yy");
    EXPECT_EQ(load.settings.TimeFormat, "hh:mm am/pm");
    EXPECT_EQ(load.settings.MailPort, 65535);
    EXPECT_EQ(load.settings.MailSecurity, static_cast<int32_t>(MailSecurityChoice::Tls));
    EXPECT_EQ(load.settings.MailCertificateServer, "smtp.example.com:587");
    EXPECT_EQ(load.settings.MailCertificate, std::string(32, 'a') + std::string(32, 'F'));
    EXPECT_EQ(load.settings.ImportEncoding, "cp437");
    EXPECT_EQ(load.settings.CalendarView, static_cast<int32_t>(CalendarViewChoice::Month));
    EXPECT_EQ(load.settings.CalendarDay, "2028-02-29");
    EXPECT_EQ(readLanguageOffset(main), 1000000) << "a language that is no number is the default";
}

TEST_F(SettingsFileTest, SaveWritesEveryValueAtOnceAndKeepsThePasswordOutOfTheFile)
{
    ASSERT_EQ(settings.read(), std::nullopt);
    Settings preferences;
    preferences.MailServer = "smtp.example.com";
    preferences.MailPassword = "s3cret";
    preferences.KeepOnList = false;
    preferences.Digits = 8;
    preferences.MailPort = 465;
    preferences.MailSecurity = static_cast<int32_t>(MailSecurityChoice::Tls);
    ASSERT_EQ(saveSettings(settings, preferences, 2000000), std::nullopt);
    EXPECT_FALSE(settings.changed());

    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("server").toString(), "smtp.example.com");
    EXPECT_EQ(file.value("mailport").toInt(), 465);
    EXPECT_EQ(file.value("mailsecurity").toInt(), 2);
    EXPECT_EQ(file.value("keeponlist").toInt(), 0);
    EXPECT_EQ(file.value("digits").toInt(), 8);
    EXPECT_EQ(file.value("language").toInt(), 2000000);
    EXPECT_FALSE(file.contains("password"));

    SettingsFile again(path);
    ASSERT_EQ(again.read(), std::nullopt);
    EXPECT_EQ(loadSettings(again.main(), secrets).settings.MailServer, "smtp.example.com");
}

TEST_F(SettingsFileTest, APasswordFoundInTheFileMovesToTheKeychainWhenItCan)
{
    prepare({{"password", QString::fromUtf8("alt-geheim-\u00e4")}});
    secrets.available = false;
    EXPECT_EQ(loadSettings(main, secrets).settings.MailPassword, "alt-geheim-\u00e4") << "as UTF-8";
    EXPECT_TRUE(stored("password").isValid()) << "kept where it was while no keychain takes it";

    secrets.available = true;
    EXPECT_EQ(loadSettings(main, secrets).settings.MailPassword, "alt-geheim-\u00e4");
    EXPECT_EQ(secrets.kept.at("password"), "alt-geheim-\u00e4");
    EXPECT_FALSE(stored("password").isValid());
}

TEST_F(SettingsFileTest, ValuesTheProgramDoesNotKnowAreKept)
{
    prepare({{"future_setting", "on, off; maybe"}, {"Other/Group/deep key", 5}});
    loadSettings(main, secrets);
    EXPECT_EQ(stored("future_setting").toString(), "on, off; maybe");
    EXPECT_EQ(stored("Other/Group/deep key").toInt(), 5);
}

TEST(IniText, EveryTextReadsBackThroughQSettingsAsItWas)
{
    const QString texts[] = {
        "",
        "plain",
        " leading and trailing ",
        "a, b, c",
        "semi;colon",
        "key=value",
        "\"quoted\" and \\backslash\\",
        "@Variant(not a variant)",
        "@",
        "line\nbreak\r\nand\ttab",
        QString("\x01") + "F and \x1F" + "a",
        QString::fromUtf8("caf\u00e9 \u20ac \U0001F600 \u4e2d"),
        "#not a comment",
        "[not a section]",
    };
    std::map<QString, QString> values;
    int index = 0;
    for (const QString& text : texts)
        values["text" + QString::number(index++)] = text;
    values["General/inGroup"] = "a group named General";
    values["WindowStyle/Width"] = "640";
    values["odd key %/x"] = "5";
    values[QString::fromUtf8("k\u00e9y")] = "accented";

    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    writeFileAtomically(path, iniText(values));
    const QSettings file(path, QSettings::IniFormat);
    ASSERT_EQ(file.status(), QSettings::NoError) << iniText(values);
    EXPECT_EQ(file.allKeys().size(), static_cast<qsizetype>(values.size())) << iniText(values);
    for (const auto& [key, value] : values) {
        EXPECT_EQ(file.value(key).userType(), QMetaType::QString) << key.toStdString();
        EXPECT_EQ(file.value(key).toString(), value) << key.toStdString() << " in\n" << iniText(values);
    }
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsToldAndNotReplaced)
{
    ASSERT_TRUE(QDir().mkpath(path)) << "a folder where the file should be";
    const auto readError = settings.read();
    ASSERT_TRUE(readError);
    EXPECT_EQ(readError->fault(), FileFault::IsFolder);
    EXPECT_EQ(readError->path(), path);
    loadSettings(main, secrets);
    const auto writeError = settings.write();
    ASSERT_TRUE(writeError);
    EXPECT_EQ(writeError->action(), FileAction::Write);
    EXPECT_EQ(writeError->fault(), FileFault::IsFolder);
    EXPECT_TRUE(QFileInfo(path).isDir());
    ASSERT_TRUE(QDir().rmdir(path));

    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(settings.read()->fault(), FileFault::IsPipe) << "read without waiting for a writer";
    EXPECT_EQ(settings.write()->fault(), FileFault::IsPipe);
    ASSERT_TRUE(QFile::remove(path));

    writeFileAtomically(path, std::string("\x8F\x00\xFF\x13 random", 12));
    const auto damaged = settings.read();
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->fault(), FileFault::Damaged);
    loadSettings(main, secrets);
    EXPECT_EQ(stored("digits").toInt(), 13) << "a damaged file is replaced by what the program uses";
}

TEST_F(SettingsFileTest, AFailedWriteSaysWhy)
{
    const QString blocked = dir.filePath("blocked");
    writeFileAtomically(blocked, "a file, not a folder");
    SettingsFile nowhere(blocked + "/Listrel.ini");
    ASSERT_EQ(nowhere.read(), std::nullopt);
    const auto error = saveSettings(nowhere, Settings(), 1000000);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->fault(), FileFault::NotAFolder);
    EXPECT_TRUE(nowhere.changed()) << "still to be written";
}

WindowLayout designedLayout()
{
    WindowLayout designed;
    designed.BColumns = {150, 60, 72, 60, 19, 40, 40, 40, 40};
    designed.KColumns = designed.BColumns;
    designed.EColumns = {80, 100, 100, 200};
    return designed;
}

TEST_F(SettingsFileTest, FirstLayoutLoadCreatesTheDefaultsAndDesignedWidths)
{
    const WindowLayout layout = loadWindowLayout(windowStyle, designedLayout());
    const std::map<QString, int> expected = {
        {"Width", 640},     {"Height", 452},    {"Top", 10},        {"Left", 10},
        {"WindowState", 1}, {"Splitter1", 160}, {"Splitter2", 245}, {"Splitter3", 220},
        {"BColumn0", 150},  {"KColumn4", 19},   {"EColumn3", 200},  {"BColumn8", 40},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(stored("WindowStyle/" + name).toInt(), value) << name.toStdString();
    EXPECT_FALSE(stored("WindowStyle/BColumn9").isValid());
    EXPECT_EQ(layout.WindowState, 1);
    EXPECT_EQ(layout.EColumns, designedLayout().EColumns);
}

TEST(WindowLayoutFirstStart, TheWindowTakesMostOfTheScreenCentred)
{
    const struct {
        QRect screen;
        QRect window;
    } cases[] = {
        {QRect(0, 0, 1600, 1000), QRect(80, 50, 1440, 900)},
        {QRect(1920, 30, 1280, 994), QRect(1984, 80, 1152, 894)}, // a second screen below a panel
        {QRect(0, 0, 300, 200), QRect(-10, -20, 320, 240)},       // smaller than the least window
    };
    for (const auto& c : cases) {
        WindowLayout designed;
        fitFirstStart(designed, c.screen, false);
        EXPECT_EQ(QRect(designed.Left, designed.Top, designed.Width, designed.Height), c.window);
    }
    WindowLayout unknown;
    fitFirstStart(unknown, QRect(), true);
    EXPECT_EQ(unknown.Width, WindowLayout().Width) << "no screen known: as designed";
}

TEST(WindowLayoutFirstStart, TheCatalogueBesideTheListShowsEveryColumn)
{
    const struct {
        bool verticalView;
        std::vector<int32_t> columns;
        int32_t catalogue;
    } cases[] = {
        {true, {130, 52, 60, 60, 60}, 386},                       // every column and the frame
        {true, {900, 900}, (1440 - 160) / 2},                     // never more than half of what the tree leaves
        {true, {50}, WindowLayout().Splitter2},                   // a designed pane that is wide enough stays
        {false, {130, 52, 60, 60, 60}, WindowLayout().Splitter2}, // the list below: a height
    };
    for (const auto& c : cases) {
        WindowLayout designed;
        designed.BColumns = c.columns;
        fitFirstStart(designed, QRect(0, 0, 1600, 1000), c.verticalView);
        EXPECT_EQ(designed.Splitter2, c.catalogue);
    }
}

TEST_F(SettingsFileTest, UnusableSizesFallBackToTheDesignedOnes)
{
    prepare({
        {"WindowStyle/Width", -300},
        {"WindowStyle/Splitter1", "wide"},
        {"WindowStyle/BColumn2", 0},
        {"WindowStyle/Top", -20}, // a position left of or above the screen is allowed
        {"WindowStyle/KColumn0", 333},
    });
    const WindowLayout layout = loadWindowLayout(windowStyle, designedLayout());
    EXPECT_EQ(layout.Width, 640);
    EXPECT_EQ(layout.Splitter1, 160);
    EXPECT_EQ(layout.BColumns[2], 72);
    EXPECT_EQ(layout.Top, -20);
    EXPECT_EQ(layout.KColumns[0], 333);
}

TEST_F(SettingsFileTest, SavedWindowStateFollowsHowTheWindowWasLeft)
{
    WindowLayout current = designedLayout();
    current.Width = 1000;
    current.Height = 700;

    saveWindowLayout(windowStyle, current, WindowShow::Normal);
    EXPECT_EQ(stored("WindowStyle/WindowState").toInt(), 0);
    EXPECT_EQ(stored("WindowStyle/Width").toInt(), 1000);

    saveWindowLayout(windowStyle, current, WindowShow::Maximised);
    EXPECT_EQ(stored("WindowStyle/WindowState").toInt(), 1);
    EXPECT_EQ(stored("WindowStyle/Width").toInt(), 1000) << "the size it returns to";
    EXPECT_EQ(stored("WindowStyle/Height").toInt(), 700);

    windowStyle.writeInteger("WindowState", 0);
    current.Height = 1050;
    saveWindowLayout(windowStyle, current, WindowShow::Minimised);
    EXPECT_EQ(stored("WindowStyle/WindowState").toInt(), 0);
    EXPECT_EQ(stored("WindowStyle/Height").toInt(), 1050);
    EXPECT_EQ(stored("WindowStyle/EColumn3").toInt(), 200);
}

// Whether the window opens wholly on `screen` at a size the user can work
// with, every pane of its splitters and every column visible in it.
void expectUsable(const WindowLayout& layout, const QRect& screen, bool verticalView)
{
    const QRect normal(layout.Left, layout.Top, layout.Width, layout.Height);
    EXPECT_TRUE(screen.contains(normal)) << "the normal window lies on the screen";
    EXPECT_GE(layout.Width, MinimumWindowWidth);
    EXPECT_GE(layout.Height, MinimumWindowHeight);
    const QSize window = layout.WindowState == 1 ? screen.size() : normal.size();
    for (const int32_t pane : {layout.Splitter1, layout.Splitter2, layout.Splitter3})
        EXPECT_GE(pane, MinimumPaneSize);
    if (verticalView)
        EXPECT_LE(layout.Splitter1 + layout.Splitter2, window.width() - MinimumPaneSize);
    else
        EXPECT_LE(layout.Splitter2, window.height() - MinimumPaneSize);
    EXPECT_LE(layout.Splitter3, window.width() - MinimumPaneSize);
    for (const auto* widths : {&layout.BColumns, &layout.KColumns, &layout.EColumns, &layout.RColumns})
        for (const int32_t width : *widths)
            EXPECT_TRUE(width >= 1 && width <= window.width()) << width;
}

TEST_F(SettingsFileTest, HostileLayoutsBecomeUsableOnTheScreenAndAreNotWrittenBack)
{
    const std::vector<std::map<QString, int>> hostile = {
        {{"WindowState", 0}, {"Width", 99999999}, {"Height", 2147483647}},
        {{"WindowState", 0}, {"Top", -10000}, {"Left", -10000}},
        {{"WindowState", 0}, {"Top", 100000}, {"Left", 2147483647}},
        {{"WindowState", 0}, {"Width", 1}, {"Height", 1}},
        {{"WindowState", 0}, {"Width", 500}, {"Splitter1", 2147483647}, {"Splitter2", 2147483647}},
        {{"WindowState", 1}, {"Splitter1", 5000}, {"Splitter3", 2147483647}, {"Width", 99999}},
        {{"WindowState", 7}, {"Splitter1", 1}, {"Splitter2", 1}, {"Splitter3", 1}},
        {{"BColumn0", 2147483647}, {"KColumn3", 99999}, {"EColumn1", 5000}},
    };
    const QRect screens[] = {QRect(0, 0, 1280, 1024), QRect(1920, 24, 1024, 744)}; // the second beside the first
    for (const QRect& screen : screens) {
        for (const bool vertical : {true, false}) {
            for (const auto& values : hostile) {
                SCOPED_TRACE(testing::Message()
                             << "case " << (&values - hostile.data()) << (vertical ? ", vertical" : ", horizontal"));
                std::map<QString, QVariant> prepared;
                for (const auto& [name, value] : values)
                    prepared["WindowStyle/" + name] = value;
                prepare(prepared);
                const WindowLayout loaded = loadWindowLayout(windowStyle, designedLayout());
                const WindowLayout fitted = fitToScreen(loaded, screen, vertical);
                expectUsable(fitted, screen, vertical);

                // What the program saves is what it fitted; the next start needs no repair.
                const bool maximised = fitted.WindowState == 1;
                saveWindowLayout(windowStyle, fitted, maximised ? WindowShow::Maximised : WindowShow::Normal);
                const WindowLayout reread = loadWindowLayout(windowStyle, designedLayout());
                expectUsable(reread, screen, vertical);
            }
        }
    }
}

TEST_F(SettingsFileTest, LayoutThatFitsStaysAsItIs)
{
    WindowLayout stored = designedLayout();
    stored.WindowState = 0;
    stored.Left = 1930;
    stored.Top = 40;
    stored.Width = 1000;
    stored.Splitter1 = 300;
    stored.Splitter2 = 600;
    const WindowLayout fitted = fitToScreen(stored, QRect(1920, 24, 1024, 744), true);
    EXPECT_EQ(fitted.Left, 1930);
    EXPECT_EQ(fitted.Top, 40);
    EXPECT_EQ(fitted.Width, 1000);
    EXPECT_EQ(fitted.Height, 452);
    EXPECT_EQ(fitted.Splitter1, 300);
    EXPECT_EQ(fitted.Splitter2, 600);
    EXPECT_EQ(fitted.BColumns, stored.BColumns);

    const WindowLayout tooFarRight = fitToScreen(stored, QRect(0, 0, 1280, 1024), true);
    EXPECT_EQ(tooFarRight.Left, 280) << "moved just far enough to show the whole window";
    EXPECT_EQ(tooFarRight.Width, 1000);
    EXPECT_EQ(fitToScreen(stored, QRect(), true).Left, 1930) << "no screen known, nothing to fit";
}

} // namespace
} // namespace listrel

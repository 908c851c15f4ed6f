#include "settings/settings.h"
#include "settings/window_layout.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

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

class SettingsFile : public testing::Test {
protected:
    QTemporaryDir dir;
    QSettings file{dir.filePath("Listrel.ini"), QSettings::IniFormat};
    QSettingsStore main{file, {}};
    QSettingsStore windowStyle{file, "WindowStyle"};
    MemorySecrets secrets;
};

TEST_F(SettingsFile, FirstLoadCreatesEveryValueWithItsDefault)
{
    const Settings settings = loadSettings(main, secrets);
    const std::map<QString, QVariant> expected = {
        {"emailf", ""}, {"emailt", ""}, {"server", ""}, {"musername", ""}, {"datestr", "ddd dd.mm.yy"},
        {"timestr", "hh:mm"}, {"decimals", 2}, {"digits", 13}, {"AddtoList", 1}, {"vertical_view", 1},
        {"EntireList", 0}, {"CriticsShow", 0}, {"Coupons", 1}, {"Prices", 1}, {"Health", 1}, {"old_events", 1},
        {"keeponlist", 1}, {"alphabeticalgl", 0}, {"alphabeticalrec", 0}, {"promptrec2list", 1},
        {"promptdatimport", 1},
    };
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(file.contains(name)) << name.toStdString();
        EXPECT_EQ(file.value(name).toString(), value.toString()) << name.toStdString();
    }
    EXPECT_FALSE(file.contains("password"));
    EXPECT_EQ(readLanguageOffset(main), 1000000);
    EXPECT_EQ(file.value("language").toInt(), 1000000);
    EXPECT_EQ(settings.DateFormat, "ddd dd.mm.yy");
    EXPECT_TRUE(settings.AddToList);
    EXPECT_FALSE(settings.EntireList);
}

TEST_F(SettingsFile, StoredValuesWinAndWrongOnesFallBack)
{
    file.setValue("Prices", 0);
    file.setValue("alphabeticalgl", 7);  // any number but 0 is on
    file.setValue("digits", "thirteen"); // not a number
    file.setValue("decimals", -5);       // not one of the choices
    file.setValue("datestr", "dd-mm-yy");
    file.setValue("language", "Klingon");
    const Settings settings = loadSettings(main, secrets);
    EXPECT_FALSE(settings.ShowPrices);
    EXPECT_TRUE(settings.AlphabeticalGrocery);
    EXPECT_EQ(settings.Digits, 13);
    EXPECT_EQ(settings.Decimals, 2);
    EXPECT_EQ(settings.DateFormat, "dd-mm-yy");
    EXPECT_EQ(readLanguageOffset(main), 1000000);
}

TEST_F(SettingsFile, SaveWritesEveryValueAndKeepsThePasswordOutOfTheFile)
{
    Settings settings;
    settings.MailServer = "smtp.example.com";
    settings.MailPassword = "s3cret";
    settings.KeepOnList = false;
    settings.Digits = 8;
    EXPECT_TRUE(saveSettings(main, secrets, settings, 2000000));
    EXPECT_EQ(file.value("server").toString(), "smtp.example.com");
    EXPECT_EQ(file.value("keeponlist").toInt(), 0);
    EXPECT_EQ(file.value("digits").toInt(), 8);
    EXPECT_EQ(file.value("language").toInt(), 2000000);
    EXPECT_FALSE(file.contains("password"));
    EXPECT_EQ(secrets.kept.at("password"), "s3cret");
    EXPECT_EQ(loadSettings(main, secrets).MailPassword, "s3cret");

    secrets.available = false;
    EXPECT_FALSE(saveSettings(main, secrets, settings, 2000000));
    EXPECT_FALSE(file.contains("password"));
}

TEST_F(SettingsFile, PasswordFoundInTheFileIsTakenAndRemoved)
{
    file.setValue("password", "old");
    EXPECT_EQ(loadSettings(main, secrets).MailPassword, "old");
    EXPECT_FALSE(file.contains("password"));
}

WindowLayout designedLayout()
{
    WindowLayout designed;
    designed.BColumns = {150, 60, 72, 60, 19, 40, 40, 40, 40};
    designed.KColumns = designed.BColumns;
    designed.EColumns = {80, 100, 100, 200};
    return designed;
}

TEST_F(SettingsFile, FirstLayoutLoadCreatesTheDefaultsAndDesignedWidths)
{
    const WindowLayout layout = loadWindowLayout(windowStyle, designedLayout());
    const std::map<QString, int> expected = {
        {"Width", 640}, {"Height", 452}, {"Top", 10}, {"Left", 10}, {"WindowState", 1}, {"Splitter1", 160},
        {"Splitter2", 245}, {"Splitter3", 220}, {"BColumn0", 150}, {"KColumn4", 19}, {"EColumn3", 200},
        {"BColumn8", 40},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(file.value("WindowStyle/" + name).toInt(), value) << name.toStdString();
    EXPECT_FALSE(file.contains("WindowStyle/BColumn9"));
    EXPECT_EQ(layout.WindowState, 1);
    EXPECT_EQ(layout.EColumns, designedLayout().EColumns);
}

TEST_F(SettingsFile, UnusableSizesFallBackToTheDesignedOnes)
{
    file.setValue("WindowStyle/Width", -300);
    file.setValue("WindowStyle/Splitter1", "wide");
    file.setValue("WindowStyle/BColumn2", 0);
    file.setValue("WindowStyle/Top", -20); // a position left of or above the screen is allowed
    file.setValue("WindowStyle/KColumn0", 333);
    const WindowLayout layout = loadWindowLayout(windowStyle, designedLayout());
    EXPECT_EQ(layout.Width, 640);
    EXPECT_EQ(layout.Splitter1, 160);
    EXPECT_EQ(layout.BColumns[2], 72);
    EXPECT_EQ(layout.Top, -20);
    EXPECT_EQ(layout.KColumns[0], 333);
}

TEST_F(SettingsFile, SavedWindowStateFollowsHowTheWindowWasLeft)
{
    WindowLayout current = designedLayout();
    current.Width = 1000;
    current.Height = 700;

    saveWindowLayout(windowStyle, current, WindowShow::Normal);
    EXPECT_EQ(file.value("WindowStyle/WindowState").toInt(), 0);
    EXPECT_EQ(file.value("WindowStyle/Width").toInt(), 1000);

    saveWindowLayout(windowStyle, current, WindowShow::Maximised);
    EXPECT_EQ(file.value("WindowStyle/WindowState").toInt(), 1);
    EXPECT_EQ(file.value("WindowStyle/Width").toInt(), 640);
    EXPECT_EQ(file.value("WindowStyle/Height").toInt(), 452);

    file.setValue("WindowStyle/WindowState", 0);
    saveWindowLayout(windowStyle, current, WindowShow::Minimised);
    EXPECT_EQ(file.value("WindowStyle/WindowState").toInt(), 0);
    EXPECT_EQ(file.value("WindowStyle/Height").toInt(), 700);
    EXPECT_EQ(file.value("WindowStyle/EColumn3").toInt(), 200);
}

} // namespace
} // namespace listrel

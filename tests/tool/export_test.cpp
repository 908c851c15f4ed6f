// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document_fixture.h"
#include "sample_files.h"
#include "tool_run.h"

#include "exchange/mealmaster_reader.h"
#include "exchange/recipe_exchange.h"
#include "grocery/list_document.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace listrel::tool::test {
namespace {

using listrel::test::html5Report;
using listrel::test::readWith;

// A list file and a database of the sample kitchen, and a folder for what the tool writes.
class ExportTest : public testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Database db = sampleKitchen();
        // Grouped by every locale, each in its own way.
        PProduct* flour = addProduct(db.GroceryTree->FirstChild->FirstChild, "Flour", true);
        flour->Amount = 1500;
        flour->UnitName = "g";
        writeBytes(list, writeListDocument(db.GroceryTree.get()));
        writeBytes(database, writeDatabase(db));
    }

    ToolRun exportTo(const QString& out, std::initializer_list<std::string> args)
    {
        std::vector<std::string> arguments{"export"};
        arguments.insert(arguments.end(), args);
        arguments.push_back(pathOf(out));
        std::ostringstream output, errors;
        const int exitCode = runTool(arguments, output, errors);
        return {exitCode, output.str(), errors.str()};
    }

    QTemporaryDir dir;
    const QString list = dir.filePath("kitchen.glx");
    const QString database = dir.filePath("kitchen.dat");
    const QString out = dir.filePath("out");
};

TEST_F(ExportTest, GroceryListInEveryFormat)
{
    const ToolRun html = exportTo(out, {"html", pathOf(list), "--date", "2026-05-14"});
    ASSERT_EQ(html.exitCode, Success) << html.err;
    const std::string page = readBytes(out);
    EXPECT_NE(page.find("Grocery List of 5/14/26</font></b>"), std::string::npos) << page;
    EXPECT_NE(page.find("\x95   Cr\xE8me fra\xEE"
                        "che \x80</font>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find(">1.00</font>"), std::string::npos)
        << "a list brings no fractions, as when the program opens it";
    EXPECT_EQ(html5Report(page), "clean\n");

    ASSERT_EQ(exportTo(out, {"rtf", pathOf(list)}).exitCode, Success);
    const std::string text = readWith(QStringLiteral("unrtf"), {QStringLiteral("--text")}, readBytes(out));
    EXPECT_NE(text.find("Market"), std::string::npos) << text;
    // unrtf shows a run of blanks as one.
    EXPECT_NE(text.find("\nX 1.00 ml\n"), std::string::npos) << text;

    ASSERT_EQ(exportTo(out, {"txt", pathOf(list)}).exitCode, Success);
    EXPECT_NE(readBytes(out).find("\tMarket\r\n\t\xAF\xAF"), std::string::npos);
}

TEST_F(ExportTest, RecipeAndEventsOfADatabase)
{
    ASSERT_EQ(exportTo(out, {"html", pathOf(database), "--recipe", "Pancakes"}).exitCode, Success);
    const std::string page = readBytes(out);
    EXPECT_NE(page.find("Whisk &quot;well&quot;,<br> then fry \\ flip <br><br></font>"), std::string::npos) << page;
    EXPECT_NE(page.find(">10.00</font>"), std::string::npos) << "four servings of 2.5";
    EXPECT_EQ(html5Report(page), "clean\n");

    ASSERT_EQ(exportTo(out, {"txt", pathOf(database), "--events", "--date", "2024-01-01"}).exitCode, Success);
    EXPECT_EQ(readBytes(out),
              "Events:\r\n" + std::string(92, '\xAF') + "\r\nTue 02.01.24\t12:00\tBreakfast\tPancakes\t\r\n\r\n");
}

TEST_F(ExportTest, EventsAsICalendar)
{
    ASSERT_EQ(exportTo(out, {"ics", pathOf(database), "--events", "--date", "2024-01-01"}).exitCode, Success);
    const std::string file = readBytes(out);
    EXPECT_EQ(listrel::test::icalendarLineReport(file), "clean");
    // The UID follows from the event's fields and must never change from one
    // version to the next, since calendars that imported the file know the
    // event by it: the first 128 bits of the SHA-256 of "23:2024-01-02T12:00:00.000",
    // "9:Breakfast" and "8:Pancakes", and the count of that event.
    EXPECT_EQ(file,
              "BEGIN:VCALENDAR\r\n"
              "VERSION:2.0\r\n"
              "PRODID:-//Brenvik//Tolma Listrel//EN\r\n"
              "BEGIN:VEVENT\r\n"
              "UID:963c7bc2b84a7aeef2150eec7c7f172e-1@tolmalistrel.github.io\r\n"
              "DTSTAMP:20240101T000000Z\r\n"
              "DTSTART:20240102T120000\r\n"
              "DURATION:PT1H\r\n"
              "SUMMARY:Pancakes\r\n"
              "CATEGORIES:Breakfast\r\n"
              "DESCRIPTION:10.00 tbsp Cr\xC3\xA8me fra\xC3\xAE"
              "che \xE2\x82\xAC\\, beaten\\n0.00 Eggs\r\n"
              "END:VEVENT\r\n"
              "END:VCALENDAR\r\n");

    // The same day gives the same bytes; another day changes the stamp and nothing else.
    const QString again = dir.filePath("again.ics");
    ASSERT_EQ(exportTo(again, {"ics", pathOf(database), "--events", "--date", "2024-01-01"}).exitCode, Success);
    EXPECT_EQ(readBytes(again), file);
    ASSERT_EQ(exportTo(again, {"ics", pathOf(database), "--events", "--date", "2024-03-05"}).exitCode, Success);
    std::string restamped = readBytes(again);
    const size_t stamp = restamped.find("DTSTAMP:20240305T000000Z");
    ASSERT_NE(stamp, std::string::npos) << restamped;
    restamped.replace(stamp, 24, "DTSTAMP:20240101T000000Z");
    EXPECT_EQ(restamped, file);
}

TEST_F(ExportTest, PdfAndRecipeFiles)
{
    ASSERT_EQ(exportTo(out, {"pdf", pathOf(list), "--date", "2026-05-14"}).exitCode, Success);
    EXPECT_EQ(readBytes(out).substr(0, 8), "%PDF-1.2");
    ASSERT_EQ(exportTo(out, {"pdf", pathOf(database), "--recipe", "Pancakes"}).exitCode, Success);
    EXPECT_EQ(readBytes(out).substr(0, 8), "%PDF-1.2");

    // Every recipe of the database, or the one named, with its category.
    ASSERT_EQ(exportTo(out, {"mmf", pathOf(database)}).exitCode, Success);
    const MealMasterImport read = readMealMaster(readBytes(out), "none");
    ASSERT_NE(read.recipes->FirstChild, nullptr);
    EXPECT_EQ(as<PRecipe>(read.recipes->FirstChild->FirstChild)->Caption, "Pancakes");
    ASSERT_EQ(exportTo(out, {"rdat", pathOf(database), "--recipe", "Pancakes"}).exitCode, Success);
    const auto exchanged = readRecipeExchange(readBytes(out));
    EXPECT_EQ(as<PRecipeCat>(exchanged->FirstChild)->Caption, "Breakfast");
    EXPECT_EQ(as<PRecipe>(exchanged->FirstChild->FirstChild)->Caption, "Pancakes");

    const ToolRun missing = exportTo(out, {"mmf", pathOf(database), "--recipe", "Waffles"});
    EXPECT_EQ(missing.exitCode, Failure);
    EXPECT_NE(missing.err.find("no recipe is named \"Waffles\""), std::string::npos) << missing.err;
    EXPECT_EQ(exportTo(out, {"rdat", pathOf(list)}).exitCode, WrongUsage) << "recipes come from a database";
}

TEST_F(ExportTest, TheSameDateGivesTheSameBytes)
{
    const QString again = dir.filePath("again");
    for (const char* format : {"html", "rtf", "txt"}) {
        ASSERT_EQ(exportTo(out, {format, pathOf(list), "--date", "2026-05-14"}).exitCode, Success);
        ASSERT_EQ(exportTo(again, {format, pathOf(list), "--date", "2026-05-14"}).exitCode, Success);
        EXPECT_EQ(readBytes(out), readBytes(again)) << format;
    }
}

TEST_F(ExportTest, RefusalsLeaveTheOutputAlone)
{
    Database empty = Database::empty();
    const QString emptyList = dir.filePath("empty.glx");
    writeBytes(emptyList, writeListDocument(empty.GroceryTree.get()));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string reason;
    };
    const Case cases[] = {
        {{"pdf2", pathOf(list)}, WrongUsage, "unknown format \"pdf2\""},
        {{"html", pathOf(database), "--events"}, WrongUsage, "html writes no events"},
        {{"ics", pathOf(list)}, WrongUsage, "ics writes no grocery list"},
        {{"ics", pathOf(database), "--recipe", "Pancakes"}, WrongUsage, "ics writes no recipe"},
        {{"txt", pathOf(database), "--events", "--recipe", "Pancakes"}, WrongUsage, "not both"},
        {{"txt", pathOf(list), "--date", "14.05.2026"}, WrongUsage, "--date needs a date"},
        {{"txt", pathOf(database)}, WrongUsage, "the grocery list comes from a list (.glx)"},
        {{"txt", pathOf(list), "--recipe", "Pancakes"}, WrongUsage, "come from a database (.dat)"},
        {{"rtf", pathOf(database), "--recipe", "Waffles"}, Failure, "no recipe is named \"Waffles\""},
        {{"rtf", pathOf(emptyList)}, Failure, "nothing is on the grocery list"},
    };
    for (const Case& c : cases) {
        writeBytes(out, "previous");
        std::vector<std::string> arguments{"export"};
        arguments.insert(arguments.end(), c.args.begin(), c.args.end());
        arguments.push_back(pathOf(out));
        std::ostringstream output, errors;
        EXPECT_EQ(runTool(arguments, output, errors), c.exitCode) << errors.str();
        EXPECT_NE(errors.str().find(c.reason), std::string::npos) << errors.str();
        EXPECT_EQ(readBytes(out), "previous");
    }
}

struct ProcessRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` with LC_ALL set to `locale`, finding the locales that
// scripts/test-locales compiled (made first when they are not there yet).
ProcessRun runUnderLocale(const QString& locale, const QString& program, const QStringList& arguments)
{
    static const bool localesMade = [] {
        QProcess script;
        script.start(QStringLiteral(LISTREL_TEST_LOCALES_SCRIPT), {QStringLiteral(LISTREL_TEST_LOCALES)});
        return script.waitForFinished(600'000) && script.exitCode() == 0;
    }();
    EXPECT_TRUE(localesMade) << "scripts/test-locales failed";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LOCPATH"), QStringLiteral(LISTREL_TEST_LOCALES));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60'000)) << program.toStdString();
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST_F(ExportTest, TheToolWritesTheSameBytesUnderEveryLocale)
{
    // The locales are real: the C library reads numbers in their ways.
    EXPECT_EQ(runUnderLocale("de_DE.UTF-8", "locale", {"-k", "decimal_point"}).out, "decimal_point=\",\"\n");
    EXPECT_EQ(runUnderLocale("fr_FR.UTF-8", "locale", {"-k", "decimal_point"}).out, "decimal_point=\",\"\n");

    const QString date = QStringLiteral("2026-05-14");
    const QList<QStringList> exports = {
        {"html", list},
        {"pdf", list},
        {"rtf", list},
        {"txt", list},
        {"html", database, "--recipe", "Pancakes"},
        {"pdf", database, "--recipe", "Pancakes"},
        {"txt", database, "--events"},
        {"ics", database, "--events"},
    };
    for (const QStringList& args : exports) {
        std::string first;
        for (const char* locale : {"C", "en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
            const ProcessRun run = runUnderLocale(QString::fromLatin1(locale), QStringLiteral(LISTREL_TOOL),
                                                  QStringList{"export"} + args + QStringList{out, "--date", date});
            ASSERT_EQ(run.exitCode, Success) << locale << ": " << run.err;
            const std::string bytes = readBytes(out);
            if (first.empty())
                first = bytes;
            EXPECT_EQ(bytes, first) << args.join(' ').toStdString() << " under " << locale;
        }
        if (args.first() == "txt" && args.size() == 2) {
            EXPECT_NE(first.find("1,500.00  g"), std::string::npos) << "the default preferences in English: " << first;
        }
        if (args.first() == "txt" && args.last() == "--events") {
            EXPECT_NE(first.find("Tue 02.01.24"), std::string::npos) << first;
        }
        if (args.first() == "ics") {
            EXPECT_NE(first.find("DESCRIPTION:10.00 tbsp"), std::string::npos) << first;
        }
    }
}

} // namespace
} // namespace listrel::tool::test

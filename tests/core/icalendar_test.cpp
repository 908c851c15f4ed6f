// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_fixture.h"
#include "tree_builders.h"

#include "calendar/events.h"
#include "documents/calendar_document.h"
#include "documents/icalendar_writer.h"
#include "io/database_file.h"
#include "model/item_tree.h"
#include "text/text_codec.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

// The events as an iCalendar file, read back by python3-icalendar, with the
// parts of RFC 5545 that reader does not check checked here.

namespace listrel {
namespace {

using namespace std::string_literals;

// The unfolded content lines of a calendar file.
std::vector<std::string> contentLines(const std::string& file)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < file.size();) {
        const size_t end = file.find("\r\n", start);
        const std::string line = file.substr(start, end - start);
        if (line.starts_with(' '))
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// The content lines of a property, in the order they come.
std::vector<std::string> propertyLines(const std::string& file, const std::string& name)
{
    std::vector<std::string> found;
    for (const std::string& line : contentLines(file))
        if (line.starts_with(name + ':') || line.starts_with(name + ';'))
            found.push_back(line);
    return found;
}

// A text value as RFC 5545 reads it: a backslash and the character after it
// are that character, or a line break for n or N.
std::string unescaped(const std::string& value)
{
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
            text += value[i] == 'n' || value[i] == 'N' ? '\n' : value[i];
        } else {
            text += value[i];
        }
    }
    return text;
}

// The recipe of Pancakes (2 servings: 100 g sifted flour and 1 egg a
// serving) and a later recipe of the same name, which no event means.
class ICalendar : public testing::Test {
protected:
    ICalendar()
    {
        PItem* pantry = test::add<PCategory>(grocery.get(), "Pantry");
        PItem* breakfast = test::add<PRecipeCat>(recipes.get(), "Breakfast");
        PRecipe* pancakes = test::add<PRecipe>(breakfast, "Pancakes");
        pancakes->Servings = 2;
        PIngredient* flour = test::addIngredient(pancakes, test::addProduct(pantry, "Flour"));
        flour->Amount = 100;
        flour->UnitName = "g";
        flour->Manner = "sifted; fine";
        test::addIngredient(pancakes, test::addProduct(pantry, "Eggs"))->Amount = 1;
        PRecipe* party = test::add<PRecipe>(test::add<PRecipeCat>(recipes.get(), "Party"), "PANCAKES");
        party->Servings = 20;
        test::addIngredient(party, test::addProduct(pantry, "Sugar"))->Amount = 5;
    }

    PEvent* event(const std::string& text, const std::string& meal, QDate date, QTime time)
    {
        PEvent* event = test::add<PEvent>(events.get(), text);
        event->Meal = meal;
        event->When = eventDateTime(date, time);
        return event;
    }

    std::string exported() const { return toICalendar(calendarDocument(events.get(), recipes.get(), settings)); }

    // The UIDs of the events by their texts (each text once).
    std::map<QString, QString> uidsByText() const
    {
        std::map<QString, QString> uids;
        for (const QJsonValue event : test::icalendarRead(exported())["events"].toArray())
            uids[event["summary"].toString()] = event["uid"].toString();
        return uids;
    }

    std::unique_ptr<PItem> grocery = test::newRoot();
    std::unique_ptr<PItem> recipes = test::newRoot();
    std::unique_ptr<PItem> events = test::newRoot();
    DocumentSettings settings = test::documentTestSettings();
};

// A text of 68 letters, then letters of two and three octets in UTF-8, so
// that the 75 octets of a line end in the middle of one of them wherever
// the lines happen to fold.
std::string longText(size_t lead)
{
    std::string text(lead, 'x');
    for (int i = 0; i < 30; ++i)
        text += "\xE9\x80\xFC"; // é € ü
    return text;
}

TEST_F(ICalendar, HostileTextsReadBackAsTheirTexts)
{
    struct Case {
        std::string text;
        std::string meal;
        QTime time;
        // What the reader gives; the text and the meal themselves where empty.
        QString summary = {};
        QString categories = {};
    };
    const QTime noon(12, 30);
    const Case cases[] = {
        {"Fish, chips; peas \\ vinegar", "Lunch", noon},
        {"Line one\r\nLine two\nthree\rfour", "Din\r\nner", noon, "Line one\nLine two\nthree\nfour", "Din\nner"},
        {"Tab\there\x01"
         "bell\x07 del\x7F unassigned\x81\x8D\x8F\x90\x9D nul\0 end"s,
         "Esc\x1B", noon, "Tab here bell  del  unassigned      nul  end", "Esc "},
        {"Cr\xE8me br\xFBl\xE9\x65 \x80 \x95 \xA0 \xBD \xFF \x8A\x9F", "D\xEEner", noon},
        {longText(67), longText(0), noon},
        {longText(68), longText(1), noon},
        {longText(69), longText(2), noon},
        {std::string(200, 'a'), "", noon},
        {"A meal with a comma", "Lunch, late", noon},
    };
    QDate date(2026, 5, 1);
    for (const Case& c : cases) {
        event(c.text, c.meal, date, c.time);
        date = date.addDays(1);
    }
    const std::string file = exported();
    EXPECT_EQ(test::icalendarLineReport(file), "clean");
    const QJsonObject read = test::icalendarRead(file);
    const QJsonArray readEvents = read["events"].toArray();
    ASSERT_EQ(readEvents.size(), std::size(cases));
    date = QDate(2026, 5, 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const QJsonValue e = readEvents[static_cast<qsizetype>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(e["summary"].toString(), c.summary.isEmpty() ? fromCp1252(c.text) : c.summary);
        if (c.meal.empty())
            EXPECT_TRUE(e["categories"].isNull()) << "no meal, no category";
        else
            EXPECT_EQ(e["categories"].toString(), c.categories.isEmpty() ? fromCp1252(c.meal) : c.categories);
        EXPECT_EQ(e["start"].toString(), date.toString(Qt::ISODate) + "T12:30:00");
        EXPECT_EQ(e["errors"].toArray().size(), 0);
        date = date.addDays(1);
    }
}

TEST_F(ICalendar, TheStrictPartsOfTheFormat)
{
    // The reader unescapes a backslash before n, N, ",", ";" or another
    // backslash as if the backslash were not escaped itself, so these texts
    // are read back here.
    event("C:\\new \\N \\, \\; \\\\ \\", "Lunch, late; a\\b", QDate(2026, 5, 15), QTime(12, 30));
    event(longText(66), "Dinner", QDate(2026, 5, 16), QTime(19, 0));
    const std::string file = exported();
    EXPECT_EQ(test::icalendarLineReport(file), "clean");
    const std::vector<std::string> lines = contentLines(file);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "BEGIN:VCALENDAR");
    EXPECT_EQ(lines[1], "VERSION:2.0");
    EXPECT_EQ(lines[2], "PRODID:-//Brenvik//Tolma Listrel//EN") << "ours, and no program version in it";
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "BEGIN:VEVENT"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "END:VEVENT"), 2);
    const std::string summary = propertyLines(file, "SUMMARY")[0];
    EXPECT_EQ(summary, "SUMMARY:C:\\\\new \\\\N \\\\\\, \\\\\\; \\\\\\\\ \\\\");
    EXPECT_EQ(unescaped(summary.substr(8)), "C:\\new \\N \\, \\; \\\\ \\");
    const std::string categories = propertyLines(file, "CATEGORIES")[0];
    EXPECT_EQ(categories, "CATEGORIES:Lunch\\, late\\; a\\\\b") << "one category";
    EXPECT_EQ(unescaped(categories.substr(11)), "Lunch, late; a\\b");
    EXPECT_EQ(propertyLines(file, "DTSTAMP"), std::vector<std::string>(2, "DTSTAMP:20260514T100000Z"));
    // The line is folded before the character whose second octet would be the 76th.
    const size_t fold = file.find("SUMMARY:" + std::string(66, 'x'));
    ASSERT_NE(fold, std::string::npos);
    EXPECT_EQ(file.substr(fold + 74, 5), "\r\n \xC3\xA9");
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find_first_of("\r\n") == std::string::npos; }));
}

TEST_F(ICalendar, TimesWithoutAZoneDaysWithoutATime)
{
    event("Breakfast at midnight", "", QDate(2026, 5, 15), QTime(0, 0));
    event("No time", "", QDate(2026, 5, 15), NoTimeOfDay);
    event("Seconds kept", "", QDate(2026, 5, 15), QTime(23, 59, 58));
    event("Spring forward", "", QDate(2026, 3, 29), QTime(2, 30));
    event("First day", "", QDate(100, 1, 1), QTime(8, 0));
    const std::string file = exported();
    const QJsonArray read = test::icalendarRead(file)["events"].toArray();
    ASSERT_EQ(read.size(), 5);
    struct Expected {
        const char* summary;
        const char* start;
        bool allDay;
    };
    const Expected expected[] = {
        {"First day", "0100-01-01T08:00:00", false},
        {"Spring forward", "2026-03-29T02:30:00", false},
        {"Breakfast at midnight", "2026-05-15T00:00:00", false},
        {"No time", "2026-05-15", true},
        {"Seconds kept", "2026-05-15T23:59:58", false},
    };
    for (qsizetype i = 0; i < read.size(); ++i) {
        const QJsonValue e = read[i];
        const Expected& x = expected[i];
        EXPECT_EQ(e["summary"].toString(), x.summary);
        EXPECT_EQ(e["start"].toString(), x.start) << x.summary;
        EXPECT_EQ(e["allDay"].toBool(), x.allDay) << x.summary;
        if (x.allDay)
            EXPECT_TRUE(e["duration"].isNull()) << "a day takes the whole day";
        else
            EXPECT_EQ(e["duration"].toDouble(), 3600) << x.summary;
        EXPECT_EQ(e["stamp"].toString(), "2026-05-14T10:00:00+00:00");
    }
    const std::vector<std::string> starts = propertyLines(file, "DTSTART");
    EXPECT_EQ(starts[0], "DTSTART:01000101T080000") << "local time, no zone, no Z";
    EXPECT_EQ(starts[3], "DTSTART;VALUE=DATE:20260515");
}

TEST_F(ICalendar, AnEventNamingARecipeDescribesItsIngredients)
{
    event("pancakes", "Breakfast", QDate(2026, 5, 15), QTime(8, 0));
    event("Leftovers", "Lunch", QDate(2026, 5, 15), QTime(12, 0));
    event("Pancakes", "Dinner", QDate(2026, 5, 16), NoTimeOfDay);
    const QJsonArray read = test::icalendarRead(exported())["events"].toArray();
    ASSERT_EQ(read.size(), 3);
    const QString ingredients = "200.00 g Flour, sifted; fine\n2.00 Eggs";
    EXPECT_EQ(read[0]["description"].toString(), ingredients) << "the first recipe of that name in any letter case";
    EXPECT_TRUE(read[1]["description"].isNull()) << "no recipe, no description";
    EXPECT_EQ(read[2]["description"].toString(), ingredients);
}

TEST_F(ICalendar, DuplicatesGetUidsOfTheirOwn)
{
    for (int i = 0; i < 3; ++i)
        event("Soup", "Lunch", QDate(2026, 5, 15), QTime(12, 0));
    event("Soup", "Lunch", QDate(2026, 5, 15), QTime(12, 1));
    const QJsonArray read = test::icalendarRead(exported())["events"].toArray();
    ASSERT_EQ(read.size(), 4);
    const QString same = read[0]["uid"].toString().section('-', 0, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read[i]["uid"].toString(), same + '-' + QString::number(i + 1) + "@tolmalistrel.github.io");
    EXPECT_FALSE(read[3]["uid"].toString().startsWith(same)) << "a minute later is another event";
}

TEST_F(ICalendar, AnEventKeepsItsUidUntilItIsEdited)
{
    event("Soup", "Lunch", QDate(2026, 5, 15), QTime(12, 0));
    event("Pancakes", "Breakfast", QDate(2026, 5, 16), QTime(8, 0));
    PEvent* salad = event("Salad", "Dinner", QDate(2026, 5, 16), NoTimeOfDay);
    const std::map<QString, QString> before = uidsByText();
    ASSERT_EQ(before.size(), 3u);

    // Another day, another event, another order in the tree, and the database saved and read again.
    settings.now = settings.now.addDays(3);
    event("Stew", "Dinner", QDate(2026, 5, 14), QTime(18, 0));
    insertBefore(detachNode(salad), events->FirstChild);
    Database db = Database::empty();
    db.EventTree = std::move(events);
    events = std::move(readDatabase(writeDatabase(db)).EventTree);
    std::map<QString, QString> after = uidsByText();
    EXPECT_EQ(after.erase("Stew"), 1u);
    EXPECT_EQ(after, before);

    // Any change of the date-time, the meal or the text makes another event of it.
    PEvent* soup = as<PEvent>(events->FirstChild->Next);
    ASSERT_EQ(soup->Caption, "Soup");
    const std::string unedited = exported();
    const std::string caption = soup->Caption;
    const std::string meal = soup->Meal;
    const DateTime when = soup->When;
    const std::function<void(PEvent&)> edits[] = {
        [](PEvent& e) { e.Caption = "Soup "; },
        [](PEvent& e) { e.Meal = "lunch"; },
        [](PEvent& e) { e.When = eventDateTime(QDate(2026, 5, 15), QTime(12, 1)); },
        [](PEvent& e) { e.When = eventDateTime(QDate(2026, 5, 16), QTime(12, 0)); },
    };
    for (const auto& edit : edits) {
        edit(*soup);
        const std::map<QString, QString> edited = uidsByText();
        ASSERT_EQ(edited.size(), 4u);
        EXPECT_NE(edited.at(fromCp1252(soup->Caption)), before.at("Soup")) << soup->Caption << " " << soup->Meal;
        EXPECT_EQ(edited.at("Pancakes"), before.at("Pancakes"));
        EXPECT_EQ(edited.at("Salad"), before.at("Salad"));
        soup->Caption = caption;
        soup->Meal = meal;
        soup->When = when;
    }
    EXPECT_EQ(exported(), unedited) << "undone, the same bytes";
}

TEST_F(ICalendar, ManyEvents)
{
    for (int i = 0; i < 3000; ++i)
        event("Meal " + std::to_string(i % 1000) + ", day " + std::to_string(i % 7), i % 2 ? "Lunch" : "Dinner",
              QDate(2026, 1, 1).addDays(i % 365), i % 3 ? QTime(i % 24, i % 60) : NoTimeOfDay);
    const std::string file = exported();
    EXPECT_EQ(test::icalendarLineReport(file), "clean");
    const QJsonArray read = test::icalendarRead(file)["events"].toArray();
    ASSERT_EQ(read.size(), 3000);
    std::set<QString> uids;
    for (const QJsonValue e : read) {
        uids.insert(e["uid"].toString());
        EXPECT_EQ(e["errors"].toArray().size(), 0);
    }
    EXPECT_EQ(uids.size(), 3000u);
}

TEST_F(ICalendar, WhatTheCalendarListsAndNothingElse)
{
    event("Yesterday", "", settings.today.addDays(-1), QTime(23, 59));
    event("Today", "", settings.today, QTime(8, 0));
    event("Damaged", "", settings.today, QTime(9, 0))->When = std::nan("");
    const QJsonArray all = test::icalendarRead(exported())["events"].toArray();
    ASSERT_EQ(all.size(), 2) << "no date, no calendar entry";
    EXPECT_EQ(all[0]["summary"].toString(), "Yesterday");
    EXPECT_EQ(all[1]["summary"].toString(), "Today");
    settings.showPastEvents = false;
    const QJsonArray shown = test::icalendarRead(exported())["events"].toArray();
    ASSERT_EQ(shown.size(), 1) << "past events hidden as on the calendar page";
    EXPECT_EQ(shown[0]["summary"].toString(), "Today");

    events = test::newRoot();
    const std::string empty = exported();
    EXPECT_EQ(empty, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Brenvik//Tolma Listrel//EN\r\nEND:VCALENDAR\r\n");
    EXPECT_EQ(test::icalendarRead(empty)["version"].toString(), "2.0");
}

} // namespace
} // namespace listrel

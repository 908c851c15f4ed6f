// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/event_changes.h"
#include "calendar/event_grid.h"
#include "calendar/events.h"
#include "text/date_time.h"
#include "tree_builders.h"

#include <gtest/gtest.h>

namespace listrel {
namespace {

const std::vector<Text> Meals = {"Breakfast", "Lunch", "Dinner"};

PEvent* addAt(PItem* root, const std::string& name, QDate date, const Text& meal = {}, QTime time = NoTimeOfDay)
{
    return addEvent(root, {name, meal, date, time});
}

QStringList names(std::span<PEvent* const> events)
{
    QStringList result;
    for (const PEvent* event : events)
        result << QString::fromStdString(event->Caption);
    return result;
}

struct WeekCase {
    QDate day;
    Qt::DayOfWeek firstDay;
    QDate start;
};

TEST(EventGrid, AWeekStartsOnTheLocalesFirstDay)
{
    const WeekCase cases[] = {
        {QDate(2026, 12, 13), Qt::Monday, QDate(2026, 12, 7)},    // a Sunday: the last day of a Monday week
        {QDate(2026, 12, 13), Qt::Sunday, QDate(2026, 12, 13)},   // ... the first of a Sunday week
        {QDate(2026, 12, 12), Qt::Saturday, QDate(2026, 12, 12)}, // a Saturday week, as in Arabic locales
        {QDate(2026, 12, 11), Qt::Saturday, QDate(2026, 12, 5)},
        {QDate(2027, 1, 1), Qt::Monday, QDate(2026, 12, 28)}, // across the turn of the year
        {QDate(100, 1, 1), Qt::Monday, QDate(99, 12, 28)},    // the first day held is a Friday
    };
    for (const WeekCase& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(weekOf(c.day, c.firstDay), (ShownDays{c.start, 7}));
    }
    EXPECT_EQ(weekOf(QDate(2026, 12, 7), QLocale(QLocale::German).firstDayOfWeek()).first, QDate(2026, 12, 7));
    EXPECT_EQ(weekOf(QDate(2026, 12, 7), QLocale(QLocale::English, QLocale::UnitedStates).firstDayOfWeek()).first,
              QDate(2026, 12, 6));
}

struct MonthCase {
    QDate day;
    Qt::DayOfWeek firstDay;
    QDate start;
    int weeks;
};

TEST(EventGrid, AMonthTakesTheWholeWeeksThatHoldIt)
{
    const MonthCase cases[] = {
        {QDate(2026, 12, 13), Qt::Monday, QDate(2026, 11, 30), 5},
        {QDate(2026, 2, 20), Qt::Sunday, QDate(2026, 2, 1), 4},    // February on whole weeks
        {QDate(2026, 2, 20), Qt::Monday, QDate(2026, 1, 26), 5},   // ... and shifted by a day
        {QDate(2028, 2, 29), Qt::Monday, QDate(2028, 1, 31), 5},   // a leap day
        {QDate(2026, 8, 31), Qt::Monday, QDate(2026, 7, 27), 6},   // starts on a Saturday, 31 days
        {QDate(9999, 12, 31), Qt::Monday, QDate(9999, 11, 29), 5}, // the last month held
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        const ShownDays shown = monthOf(c.day, c.firstDay);
        EXPECT_EQ(shown, (ShownDays{c.start, c.weeks * 7}));
        EXPECT_LE(shown.first, QDate(c.day.year(), c.day.month(), 1));
        EXPECT_GE(shown.last(), QDate(c.day.year(), c.day.month(), c.day.daysInMonth()));
    }
}

TEST(EventGrid, PutsEachEventInTheCellOfItsDayAndMeal)
{
    auto root = test::newRoot();
    const ShownDays week = weekOf(QDate(2026, 12, 7), Qt::Monday);
    addAt(root.get(), "Before", week.first.addDays(-1), "Lunch");
    addAt(root.get(), "Stew", week.first.addDays(2), "Dinner", QTime(19, 0));
    addAt(root.get(), "Salad", week.first.addDays(2), "dinner", QTime(18, 0));
    addAt(root.get(), "Porridge", week.first, "BREAKFAST");
    addAt(root.get(), "Eating out", week.first, "");
    addAt(root.get(), "Cake", week.first, "Tea");
    addAt(root.get(), "Sunday roast", week.last(), "Lunch", QTime(23, 59));
    addAt(root.get(), "After", week.last().addDays(1), "Lunch");
    const EventGrid grid(root.get(), week, Meals);
    ASSERT_EQ(grid.rows(), 4);
    EXPECT_EQ(names(grid.at(0, 0)), QStringList{"Porridge"}) << "meals compare without letter case";
    EXPECT_EQ(names(grid.at(0, grid.otherRow())), (QStringList{"Eating out", "Cake"}))
        << "no meal and a meal in no row";
    EXPECT_EQ(names(grid.at(2, 2)), (QStringList{"Salad", "Stew"})) << "stacked by time";
    EXPECT_EQ(names(grid.at(6, 1)), QStringList{"Sunday roast"});
    EXPECT_EQ(grid.tallestIn(2), 2);
    int shown = 0;
    for (int day = 0; day < 7; ++day)
        for (int row = 0; row < grid.rows(); ++row)
            shown += static_cast<int>(grid.at(day, row).size());
    EXPECT_EQ(shown, 6) << "the days before and after stay out";

    EXPECT_EQ(grid.mealIn(1, "Tea"), "Lunch");
    EXPECT_EQ(grid.mealIn(grid.otherRow(), "Tea"), "Tea") << "a meal of no row stays";
    EXPECT_EQ(grid.mealIn(grid.otherRow(), "lunch"), "") << "one of a row is left";

    const EventGrid month(root.get(), monthOf(QDate(2026, 12, 7), Qt::Monday), {});
    ASSERT_EQ(month.rows(), 1);
    EXPECT_EQ(names(month.at(7, 0)), (QStringList{"Porridge", "Eating out", "Cake"}));
    EXPECT_EQ(names(month.at(6, 0)), QStringList{"Before"});
}

TEST(EventGrid, HoldsEventsOnTheFirstAndLastDaysHeld)
{
    auto root = test::newRoot();
    addAt(root.get(), "First", FirstDateHeld, "Lunch");
    addAt(root.get(), "Last", LastDateHeld, "Lunch", QTime(23, 59));
    EXPECT_EQ(names(EventGrid(root.get(), weekOf(FirstDateHeld, Qt::Monday), Meals).at(4, 1)), QStringList{"First"});
    EXPECT_EQ(names(EventGrid(root.get(), monthOf(LastDateHeld, Qt::Monday), {}).at(32, 0)), QStringList{"Last"});
    EXPECT_FALSE(EventGrid(root.get(), weekOf(LastDateHeld, Qt::Monday), Meals).empty());
    EXPECT_TRUE(EventGrid(root.get(), weekOf(QDate(2026, 12, 7), Qt::Monday), Meals).empty());
}

struct HeldWeeksCase {
    Qt::DayOfWeek firstDay;
    QDate first;
    QDate last;
};

// The first and the last day held are Fridays.
TEST(EventGrid, TheWholeWeeksHeldLieWithinTheFirstAndLastDaysHeld)
{
    const HeldWeeksCase cases[] = {
        {Qt::Monday, QDate(100, 1, 4), QDate(9999, 12, 26)},
        {Qt::Saturday, QDate(100, 1, 2), QDate(9999, 12, 31)},
        {Qt::Friday, QDate(100, 1, 1), QDate(9999, 12, 30)},
    };
    for (const HeldWeeksCase& c : cases) {
        SCOPED_TRACE(c.firstDay);
        const ShownDays held = heldWeeks(c.firstDay);
        EXPECT_EQ(held.first, c.first);
        EXPECT_EQ(held.last(), c.last);
        EXPECT_EQ(held.days % 7, 0);
    }
}

TEST(EventChanges, MoveAndCopyKeepTheTimeAndTakeTheNewDayAndMeal)
{
    auto root = test::newRoot();
    const QDate day(2026, 12, 7);
    PEvent* stew = addAt(root.get(), "Stew", day, "Dinner", QTime(19, 30));
    moveEvent(*stew, day.addDays(1), "Lunch");
    EXPECT_EQ(eventDate(*stew), day.addDays(1));
    EXPECT_EQ(eventTime(*stew), QTime(19, 30));
    EXPECT_EQ(stew->Meal, "Lunch");
    PEvent* copy = copyEvent(root.get(), *stew, day.addDays(3), "");
    EXPECT_EQ(copy->Caption, "Stew");
    EXPECT_EQ(eventDateTime(day.addDays(3), QTime(19, 30)), copy->When);
    EXPECT_EQ(copy->Meal, "");
    removeEvent(stew);
    EXPECT_EQ(root->FirstChild, copy);
    EXPECT_EQ(root->LastChild, copy);
}

TEST(EventChanges, RepeatWeeklyStopsAtTheLastDayHeld)
{
    auto root = test::newRoot();
    PEvent* pizza = addAt(root.get(), "Pizza", QDate(2026, 12, 11), "Dinner", QTime(18, 0));
    const std::vector<PEvent*> copies = repeatWeekly(root.get(), *pizza, 3);
    ASSERT_EQ(copies.size(), 3U);
    EXPECT_EQ(eventDate(*copies[2]), QDate(2027, 1, 1));
    EXPECT_EQ(eventTime(*copies[2]), QTime(18, 0));
    EXPECT_EQ(copies[2]->Meal, "Dinner");

    PEvent* late = addAt(root.get(), "Late", LastDateHeld.addDays(-10));
    EXPECT_EQ(repeatWeekly(root.get(), *late, 5).size(), 1U);
    EXPECT_TRUE(repeatWeekly(root.get(), *pizza, 0).empty());
    EXPECT_EQ(repeatWeekly(root.get(), *pizza, MostWeeklyRepeats + 10).size(), size_t(MostWeeklyRepeats));
}

TEST(EventChanges, CopyWeekCopiesTheSevenDaysOnTheirWeekdays)
{
    auto root = test::newRoot();
    const QDate monday(2026, 12, 7);
    addAt(root.get(), "Sunday before", monday.addDays(-1));
    addAt(root.get(), "Stew", monday.addDays(6), "Dinner", QTime(19, 0));
    addAt(root.get(), "Porridge", monday, "Breakfast");
    addAt(root.get(), "Next Monday", monday.addDays(7));
    const std::vector<PEvent*> copies = copyWeek(root.get(), monday, monday.addDays(28));
    ASSERT_EQ(copies.size(), 2U);
    EXPECT_EQ(copies[0]->Caption, "Porridge");
    EXPECT_EQ(eventDate(*copies[0]), monday.addDays(28));
    EXPECT_EQ(copies[1]->Caption, "Stew");
    EXPECT_EQ(eventDateTime(monday.addDays(34), QTime(19, 0)), copies[1]->When);

    EXPECT_EQ(copyWeek(root.get(), monday, monday.addDays(7)).size(), 2U) << "onto a week with events";
    EXPECT_TRUE(copyWeek(root.get(), monday, monday).empty());
    EXPECT_TRUE(copyWeek(root.get(), monday, LastDateHeld.addDays(-3)).empty()) << "beyond the last day held";
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <QDate>

#include <span>
#include <string>
#include <vector>

// Where the week and month views put each event: a grid of days, each with
// one row per meal of the meal list and one more for the events whose meal
// is empty or in no row.

namespace listrel {

inline constexpr int DaysPerWeek = 7;

// The days a view shows: `days` days from `first`.
struct ShownDays {
    QDate first;
    int days = 0;

    QDate last() const { return first.addDays(days - 1); }
    bool operator==(const ShownDays&) const = default;
};

// The day the week of `day` starts with when weeks start on `firstDay`.
QDate weekStart(QDate day, Qt::DayOfWeek firstDay);
// The seven days of the week of `day`.
ShownDays weekOf(QDate day, Qt::DayOfWeek firstDay);
// The whole weeks that hold the month of `day`: four to six of them.
ShownDays monthOf(QDate day, Qt::DayOfWeek firstDay);
// The days of the whole weeks that lie within the dates held.
ShownDays heldWeeks(Qt::DayOfWeek firstDay);

class EventGrid {
public:
    // The events of `shown` in date-time order, equal ones in tree order,
    // each in the row of its meal (compared ignoring letter case); with no
    // meals every event of a day is in its one row.
    EventGrid(PItem* eventRoot, ShownDays shown, std::vector<Text> meals);

    const ShownDays& shown() const { return shown_; }
    // The meals, one row each, and the row of the other events after them.
    const std::vector<Text>& meals() const { return meals_; }
    int rows() const { return static_cast<int>(meals_.size()) + 1; }
    int otherRow() const { return static_cast<int>(meals_.size()); }

    // The events of day `day` (counted from the first shown) in row `row`.
    std::span<PEvent* const> at(int day, int row) const;
    // The row of an event with that meal.
    int rowOf(const Text& meal) const;
    // The meal an event gets in `row`: the row's meal, or, in the other
    // row, its own meal unless that names a row.
    Text mealIn(int row, const Text& ownMeal) const;
    // The largest number of events of any cell of the row.
    int tallestIn(int row) const;
    // Whether no event falls on the days shown.
    bool empty() const;

private:
    ShownDays shown_;
    std::vector<Text> meals_;
    // The events of each cell, day by day and within a day row by row.
    std::vector<std::vector<PEvent*>> cells_;
};

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_grid.h"

#include "calendar/events.h"
#include "model/text.h"
#include "text/date_time.h"

#include <algorithm>

namespace listrel {

QDate weekStart(QDate day, Qt::DayOfWeek firstDay)
{
    return day.addDays(-((day.dayOfWeek() - firstDay + DaysPerWeek) % DaysPerWeek));
}

ShownDays weekOf(QDate day, Qt::DayOfWeek firstDay)
{
    return {weekStart(day, firstDay), DaysPerWeek};
}

ShownDays monthOf(QDate day, Qt::DayOfWeek firstDay)
{
    const QDate first(day.year(), day.month(), 1);
    const QDate start = weekStart(first, firstDay);
    const auto days = start.daysTo(first) + first.daysInMonth();
    return {start, static_cast<int>((days + DaysPerWeek - 1) / DaysPerWeek * DaysPerWeek)};
}

ShownDays heldWeeks(Qt::DayOfWeek firstDay)
{
    QDate first = weekStart(FirstDateHeld, firstDay);
    if (first < FirstDateHeld)
        first = first.addDays(DaysPerWeek);
    QDate last = weekStart(LastDateHeld, firstDay).addDays(DaysPerWeek - 1);
    if (last > LastDateHeld)
        last = last.addDays(-DaysPerWeek);
    return {first, static_cast<int>(first.daysTo(last)) + 1};
}

EventGrid::EventGrid(PItem* eventRoot, ShownDays shown, std::vector<Text> meals)
    : shown_(shown)
    , meals_(std::move(meals))
    , cells_(static_cast<size_t>(shown.days) * static_cast<size_t>(rows()))
{
    for (PEvent* event : eventsInOrder(eventRoot, false, shown_.first)) {
        const auto day = shown_.first.daysTo(eventDate(*event));
        if (day >= shown_.days)
            break;
        cells_[static_cast<size_t>(day * rows() + rowOf(event->Meal))].push_back(event);
    }
}

std::span<PEvent* const> EventGrid::at(int day, int row) const
{
    return cells_[static_cast<size_t>(day * rows() + row)];
}

int EventGrid::rowOf(const Text& meal) const
{
    if (meal.empty())
        return otherRow();
    const auto found =
        std::find_if(meals_.begin(), meals_.end(), [&](const Text& name) { return compareUpper(name, meal) == 0; });
    return static_cast<int>(found - meals_.begin());
}

Text EventGrid::mealIn(int row, const Text& ownMeal) const
{
    if (row < otherRow())
        return meals_[static_cast<size_t>(row)];
    return rowOf(ownMeal) == otherRow() ? ownMeal : Text();
}

int EventGrid::tallestIn(int row) const
{
    size_t tallest = 0;
    for (int day = 0; day < shown_.days; ++day)
        tallest = std::max(tallest, at(day, row).size());
    return static_cast<int>(tallest);
}

bool EventGrid::empty() const
{
    return std::ranges::all_of(cells_, [](const std::vector<PEvent*>& cell) { return cell.empty(); });
}

} // namespace listrel

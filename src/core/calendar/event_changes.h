// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <QDate>
#include <QTime>

#include <vector>

// Every change of the events goes through these functions, whichever view
// the user works in, so that one place sees each of them.

namespace listrel {

// What an event is made of as the user gives it.
struct EventFields {
    Text caption;
    Text meal;
    QDate date;
    // NoTimeOfDay for an event without a time.
    QTime time;
};

// A new event of `fields`, the last of the tree.
PEvent* addEvent(PItem* eventRoot, const EventFields& fields);
void editEvent(PEvent& event, const EventFields& fields);
// Moves `event` to `day` with `meal`, keeping its time of day.
void moveEvent(PEvent& event, QDate day, const Text& meal);
// A new event like `event` on `day` with `meal`.
PEvent* copyEvent(PItem* eventRoot, const PEvent& event, QDate day, const Text& meal);
void removeEvent(PEvent* event);

// Copies of `event` on the same weekday of each of the `weeks` weeks after
// it, as far as the dates held go.
std::vector<PEvent*> repeatWeekly(PItem* eventRoot, const PEvent& event, int weeks);
// Copies the events of the seven days from `from` to the seven days from
// `to`, each on the same weekday, in date-time order; none when the two
// are the same days or `to` lies beyond the dates held.
std::vector<PEvent*> copyWeek(PItem* eventRoot, QDate from, QDate to);

// The most weeks an event is repeated for at once: two years.
inline constexpr int MostWeeklyRepeats = 104;

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_changes.h"

#include "calendar/event_grid.h"
#include "calendar/events.h"
#include "model/item_tree.h"
#include "text/date_time.h"

#include <algorithm>

namespace listrel {

namespace {

void setFields(PEvent& event, const EventFields& fields)
{
    event.Caption = fields.caption;
    event.Meal = fields.meal;
    event.When = eventDateTime(fields.date, fields.time);
}

EventFields fieldsOf(const PEvent& event)
{
    return {event.Caption, event.Meal, eventDate(event), eventTime(event)};
}

bool isHeld(QDate day)
{
    return day >= FirstDateHeld && day <= LastDateHeld;
}

} // namespace

PEvent* addEvent(PItem* eventRoot, const EventFields& fields)
{
    auto* event = emplaceChild<PEvent>(eventRoot);
    setFields(*event, fields);
    return event;
}

void editEvent(PEvent& event, const EventFields& fields)
{
    setFields(event, fields);
}

void moveEvent(PEvent& event, QDate day, const Text& meal)
{
    EventFields fields = fieldsOf(event);
    fields.date = day;
    fields.meal = meal;
    setFields(event, fields);
}

PEvent* copyEvent(PItem* eventRoot, const PEvent& event, QDate day, const Text& meal)
{
    EventFields fields = fieldsOf(event);
    fields.date = day;
    fields.meal = meal;
    return addEvent(eventRoot, fields);
}

void removeEvent(PEvent* event)
{
    removeNode(event, ProductsInUse());
}

std::vector<PEvent*> repeatWeekly(PItem* eventRoot, const PEvent& event, int weeks)
{
    std::vector<PEvent*> copies;
    const EventFields fields = fieldsOf(event);
    for (int week = 1; week <= std::min(weeks, MostWeeklyRepeats); ++week) {
        const QDate day = fields.date.addDays(qint64{week} * DaysPerWeek);
        if (!isHeld(day))
            break;
        copies.push_back(copyEvent(eventRoot, event, day, fields.meal));
    }
    return copies;
}

std::vector<PEvent*> copyWeek(PItem* eventRoot, QDate from, QDate to)
{
    std::vector<PEvent*> copies;
    if (from == to || !isHeld(to) || !isHeld(to.addDays(DaysPerWeek - 1)))
        return copies;
    // The week's events are gathered before any copy joins the tree.
    std::vector<PEvent*> week;
    for (PEvent* event : eventsInOrder(eventRoot, false, from)) {
        if (eventDate(*event) >= from.addDays(DaysPerWeek))
            break;
        week.push_back(event);
    }
    const qint64 shift = from.daysTo(to);
    for (const PEvent* event : week)
        copies.push_back(copyEvent(eventRoot, *event, eventDate(*event).addDays(shift), event->Meal));
    return copies;
}

} // namespace listrel

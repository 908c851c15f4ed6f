// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document_model.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>
#include <string>
#include <vector>

// The events as a calendar file holds them: dates and times as values
// rather than as the calendar shows them, and the ingredients of the recipe
// each event names. calendarDocument (calendar_document.h) builds it from
// the trees; the iCalendar writer (icalendar_writer.h) looks at nothing else.

namespace listrel {

struct CalendarEvent {
    // Names the event from one export to the next; it follows from the
    // event's stored fields, so an edited event gets another.
    std::string uid;
    QDate date;
    // The time of day as written, in no time zone; invalid for an event without a time.
    QTime time;
    // Windows-1252 without control characters, except the LF between two lines.
    std::string meal;
    std::string text;
    // The recipe the event names: its place in CalendarDocument::recipes.
    std::optional<size_t> recipe;
};

struct CalendarDocument {
    // When the file is made.
    QDateTime stamp;
    // The ingredients of each recipe some event names, as the recipe's document lists them.
    std::vector<std::vector<ItemRow>> recipes;
    // In the order the calendar lists them.
    std::vector<CalendarEvent> events;
};

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "events.h"

#include "model/item_tree.h"
#include "recipes/recipe_fields.h"
#include "text/date_time.h"

#include <algorithm>
#include <cmath>

namespace listrel {

QDate eventDate(const PEvent& event)
{
    return toQDateTime(event.When).date();
}

QTime eventTime(const PEvent& event)
{
    const QDateTime when = toQDateTime(event.When);
    return when.date().isValid() ? when.time() : QTime();
}

bool hasTimeOfDay(const PEvent& event)
{
    const QTime time = eventTime(event);
    return !(time.hour() == NoTimeOfDay.hour() && time.minute() == NoTimeOfDay.minute());
}

DateTime eventDateTime(QDate date, QTime time)
{
    return fromQDateTime(QDateTime(date, time, Qt::UTC));
}

bool isPast(const PEvent& event, QDate today)
{
    return eventDate(event) < today;
}

std::vector<PEvent*> eventsInOrder(PItem* eventRoot, bool withPast, QDate today)
{
    // Each event's date and time are taken once: turning a stored value into
    // them costs far more than the sort's comparisons do.
    struct Dated {
        QDate date;
        QTime time;
        PEvent* event;
    };
    std::vector<Dated> dated;
    for (PItem* node = eventRoot->FirstChild; node; node = node->Next) {
        auto* event = as<PEvent>(node);
        if (!event)
            continue;
        const QDate date = eventDate(*event);
        // Past (isPast) when its date is before today.
        if (withPast || date >= today)
            dated.push_back({date, eventTime(*event), event});
    }
    std::stable_sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) {
        return std::pair(a.date, a.time) < std::pair(b.date, b.time);
    });
    std::vector<PEvent*> events;
    events.reserve(dated.size());
    for (const Dated& entry : dated)
        events.push_back(entry.event);
    return events;
}

int deleteOldEvents(PItem* eventRoot, QDate today)
{
    int removed = 0;
    const ProductsInUse noProducts;
    for (PItem* node = eventRoot->FirstChild; node;) {
        PItem* next = node->Next;
        if (const auto* event = as<PEvent>(node); event && isPast(*event, today) && removeNode(node, noProducts))
            ++removed;
        node = next;
    }
    return removed;
}

EventTimeText eventTimeText(const PEvent& event)
{
    if (!hasTimeOfDay(event))
        return {};
    const QTime time = eventTime(event);
    return {time.toString(QStringLiteral("hh")), time.toString(QStringLiteral("mm"))};
}

std::optional<QTime> eventTimeOfDay(QStringView hours, QStringView minutes)
{
    if (hours.trimmed().isEmpty())
        return NoTimeOfDay;
    // The boxes follow the preparation time's rules, which read the same two boxes.
    const std::optional<DateTime> fraction = preparationTime(hours, minutes);
    if (!fraction)
        return std::nullopt;
    return QTime(0, 0).addSecs(static_cast<int>(std::lround(*fraction * 24 * 60)) * 60);
}

} // namespace listrel

#include "listed_events.h"

#include "text/date_time.h"

#include <algorithm>

namespace listrel {

std::vector<const PEvent*> listedEvents(const PItem* eventRoot, bool showPast, const QDate& today)
{
    const DateTime startOfToday = fromQDateTime(today.startOfDay());
    std::vector<const PEvent*> events;
    for (const PItem* node = eventRoot->FirstChild; node; node = node->Next)
        if (const auto* event = as<PEvent>(node); event && (showPast || event->When >= startOfToday))
            events.push_back(event);
    std::ranges::stable_sort(events, {}, &PEvent::When);
    return events;
}

} // namespace listrel

#include "listed_events.h"

#include "text/date_time.h"

#include <algorithm>

namespace listrel {

std::vector<PEvent*> listedEvents(PItem* eventRoot, bool showPast, const QDate& today)
{
    const DateTime startOfToday = fromQDateTime(today.startOfDay());
    std::vector<PEvent*> events;
    for (PItem* node = eventRoot->FirstChild; node; node = node->Next)
        if (auto* event = as<PEvent>(node); event && (showPast || event->When >= startOfToday))
            events.push_back(event);
    std::ranges::stable_sort(events, {}, &PEvent::When);
    return events;
}

} // namespace listrel

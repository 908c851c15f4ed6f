#pragma once

#include "model/item.h"

#include <QDate>

#include <vector>

namespace listrel {

// The events the calendar lists, in the order it lists them: by date and
// time, earlier first, events at the same moment in tree order. Without
// `showPast` the events before `today` (at midnight) are left out.
std::vector<PEvent*> listedEvents(PItem* eventRoot, bool showPast, const QDate& today);

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar_model.h"
#include "document_settings.h"
#include "model/item.h"

namespace listrel {

// The events the calendar lists, in its order, for a calendar file: each
// with its date and time, its meal and text, a UID, and the recipe it names
// found as the calendar finds it (event_recipes.h). The UID is a hash of the
// event's date-time, meal and text as stored, with a count that tells exact
// duplicates apart, so the same event keeps its UID from one export to the
// next without a field of its own in the files. An event whose stored date
// no calendar can hold (a damaged value) is left out.
CalendarDocument calendarDocument(PItem* eventRoot, const PItem* recipeRoot, const DocumentSettings& settings);

} // namespace listrel

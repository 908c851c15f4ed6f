// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar_model.h"

#include <string>

namespace listrel {

// The calendar as an iCalendar file (RFC 5545) that every calendar program
// imports: VERSION 2.0 and our PRODID, then one VEVENT per event with its
// UID, the document's stamp (DTSTAMP, in UTC), its start as a local time in
// no time zone and a duration of one hour (or, without a time, the date
// alone), its text as SUMMARY, its meal as CATEGORIES and the ingredients of
// its recipe, one a line, as DESCRIPTION. UTF-8, CR LF line ends, lines
// folded at 75 octets between characters, texts escaped.
std::string toICalendar(const CalendarDocument& document);

} // namespace listrel

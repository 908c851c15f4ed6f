// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <QDateTime>

namespace listrel {

// Stored date-times count days since 30 December 1899; the fraction is the
// time of day (also for dates before that day, whose whole part is negative).
// The dates held run from 1 January 100 to 31 December 9999.
inline const QDate FirstDateHeld(100, 1, 1);
inline const QDate LastDateHeld(9999, 12, 31);

// The date and time of a stored value; an invalid QDateTime ("no date") for
// a value that is not finite or whose day lies outside the dates held, as a
// damaged file may give.
QDateTime toQDateTime(DateTime value);
DateTime fromQDateTime(const QDateTime& value);

} // namespace listrel

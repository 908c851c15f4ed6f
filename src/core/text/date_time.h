#pragma once

#include "model/item.h"

#include <QDateTime>

namespace listrel {

// Stored date-times count days since 30 December 1899; the fraction is the
// time of day (also for dates before that day, whose whole part is negative).
QDateTime toQDateTime(DateTime value);
DateTime fromQDateTime(const QDateTime& value);

} // namespace listrel

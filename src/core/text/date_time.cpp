// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/date_time.h"

#include <cmath>

namespace listrel {

namespace {
const QDate Epoch(1899, 12, 30);
constexpr double MsecsPerDay = 24.0 * 60 * 60 * 1000;
} // namespace

QDateTime toQDateTime(DateTime value)
{
    if (!std::isfinite(value))
        return {};
    const double days = std::trunc(value);
    // Checked before the day becomes a whole number, which no qint64 may hold.
    if (days < static_cast<double>(Epoch.daysTo(FirstDateHeld))
        || days > static_cast<double>(Epoch.daysTo(LastDateHeld)))
        return {};
    const double fraction = std::fabs(value - days);
    const auto msecs = static_cast<int>(std::llround(fraction * MsecsPerDay));
    return QDateTime(Epoch.addDays(static_cast<qint64>(days)), QTime(0, 0).addMSecs(msecs));
}

DateTime fromQDateTime(const QDateTime& value)
{
    const auto days = static_cast<double>(Epoch.daysTo(value.date()));
    const double fraction = value.time().msecsSinceStartOfDay() / MsecsPerDay;
    return days >= 0 ? days + fraction : days - fraction;
}

} // namespace listrel

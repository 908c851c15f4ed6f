#include "event_columns.h"

#include "text/date_format.h"
#include "text/date_time.h"
#include "text/text_codec.h"

namespace listrel {

QStringList eventColumns(const PEvent& event, const DateTimeFormat& format)
{
    // A date the file could not hold shows as no date.
    const QDateTime when = toQDateTime(event.When);
    const auto shown = [&](const std::string& pattern) {
        return when.isValid() ? formatDateTime(pattern, when, format.locale) : QString();
    };
    return {
        shown(format.dateFormat),
        shown(format.timeFormat),
        fromCp1252(event.Meal),
        fromCp1252(event.Caption),
    };
}

} // namespace listrel

#include "event_columns.h"

#include "text/date_format.h"
#include "text/date_time.h"
#include "text/text_codec.h"

namespace listrel {

QStringList eventColumns(const PEvent& event, const DateTimeFormat& format)
{
    const QDateTime when = toQDateTime(event.When);
    return {
        formatDateTime(format.dateFormat, when, format.locale),
        formatDateTime(format.timeFormat, when, format.locale),
        fromCp1252(event.Meal),
        fromCp1252(event.Caption),
    };
}

} // namespace listrel

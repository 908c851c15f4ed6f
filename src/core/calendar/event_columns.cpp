#include "event_columns.h"

#include "app/date_format.h"
#include "app/date_time.h"
#include "app/text_codec.h"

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

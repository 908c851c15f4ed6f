#include "event_columns.h"

#include "app/date_time.h"
#include "app/text_codec.h"

namespace listrel {

QStringList eventColumns(const PEvent& event, const QLocale& locale)
{
    const QDateTime when = toQDateTime(event.When);
    return {
        locale.toString(when.date(), QLocale::ShortFormat),
        when.time().toString(QStringLiteral("hh:mm")),
        fromCp1252(event.Meal),
        fromCp1252(event.Caption),
    };
}

} // namespace listrel

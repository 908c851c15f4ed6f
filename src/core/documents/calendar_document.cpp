// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_document.h"

#include "calendar/event_recipes.h"
#include "calendar/events.h"
#include "document_text.h"
#include "recipe_document.h"
#include "text/text_lines.h"

#include <QCryptographicHash>

#include <string_view>
#include <unordered_map>

namespace listrel {

namespace {

// The right-hand side of every UID: the domain of the application id (io.github.tolmalistrel.Listrel).
constexpr std::string_view UidDomain = "@tolmalistrel.github.io";

// A text of the data with its lines kept: each line made safe as the
// documents make it, the lines joined by LF whatever ended them.
std::string calendarText(std::string_view cp1252)
{
    std::string text;
    bool first = true;
    for (LineReader reader(cp1252); !reader.atEnd(); first = false) {
        if (!first)
            text += '\n';
        text += documentText(reader.next());
    }
    return text;
}

// The UIDs of the events, from their stored fields: the date-time to the
// millisecond, the meal and the text, each with its length so that no two
// events run together. Events alike in all three count 1, 2, ... in the
// calendar's order, which keeps tree order among them.
class EventUids {
public:
    std::string next(const PEvent& event, QDate date, QTime time)
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        const auto field = [&hash](std::string_view bytes) {
            hash.addData(QByteArray::number(static_cast<qsizetype>(bytes.size())) + ':');
            hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        };
        const QString when = date.toString(Qt::ISODate) + u'T' + time.toString(Qt::ISODateWithMs);
        field(when.toStdString());
        field(event.Meal);
        field(event.Caption);
        // 128 bits of the hash are plenty to tell a household's events apart.
        const std::string content = hash.result().first(16).toHex().toStdString();
        const int count = ++counts_[content];
        return content + '-' + std::to_string(count) + std::string(UidDomain);
    }

private:
    std::unordered_map<std::string, int> counts_;
};

} // namespace

CalendarDocument calendarDocument(PItem* eventRoot, const PItem* recipeRoot, const DocumentSettings& settings)
{
    CalendarDocument document;
    document.stamp = settings.now;
    const EventRecipes recipes(recipeRoot);
    std::unordered_map<const PRecipe*, size_t> recipeIndex;
    EventUids uids;
    for (const PEvent* event : eventsInOrder(eventRoot, settings.showPastEvents, settings.today)) {
        const QDate date = eventDate(*event);
        if (!date.isValid())
            continue;
        const QTime time = eventTime(*event);
        CalendarEvent& entry = document.events.emplace_back();
        entry.uid = uids.next(*event, date, time);
        entry.date = date;
        if (hasTimeOfDay(*event))
            entry.time = time;
        entry.meal = calendarText(event->Meal);
        entry.text = calendarText(event->Caption);
        if (const PRecipe* recipe = recipes.of(*event)) {
            const auto [found, added] = recipeIndex.try_emplace(recipe, document.recipes.size());
            if (added)
                document.recipes.push_back(ingredientRows(*recipe, settings));
            entry.recipe = found->second;
        }
    }
    return document;
}

} // namespace listrel

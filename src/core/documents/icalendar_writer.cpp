// SPDX-License-Identifier: GPL-3.0-or-later
#include "icalendar_writer.h"

#include "text/text_codec.h"

#include <string_view>

namespace listrel {

namespace {

// The longest line in octets, without its CR LF.
constexpr size_t MaxLineOctets = 75;

constexpr std::string_view ProductId = "-//Brenvik//Tolma Listrel//EN";

bool isUtf8Continuation(char octet)
{
    return (static_cast<unsigned char>(octet) & 0xC0) == 0x80;
}

// Appends `line` ended by CR LF, folded where it is longer than a line may
// be: each continuation line starts with one blank, and no fold falls
// within the octets of one character.
void appendLine(std::string& out, std::string_view line)
{
    size_t room = MaxLineOctets;
    while (line.size() > room) {
        size_t fold = room;
        while (isUtf8Continuation(line[fold]))
            --fold;
        out.append(line.substr(0, fold));
        out += "\r\n ";
        line.remove_prefix(fold);
        room = MaxLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
}

// A text value in UTF-8 with the characters the format gives a meaning
// escaped: backslash, semicolon, comma, and the LF between lines as "\n".
std::string textValue(std::string_view cp1252)
{
    std::string escaped;
    escaped.reserve(cp1252.size());
    for (const char c : cp1252) {
        switch (c) {
        case '\\':
        case ';':
        case ',':
            escaped += '\\';
            escaped += c;
            break;
        case '\n':
            escaped += "\\n";
            break;
        default:
            escaped += c;
        }
    }
    return cp1252ToUtf8(escaped);
}

// The ingredients one a line: quantity, unit, name and, after a comma, the manner.
std::string ingredientsValue(const std::vector<ItemRow>& ingredients)
{
    std::string lines;
    for (const ItemRow& row : ingredients) {
        if (!lines.empty())
            lines += '\n';
        std::string line;
        for (const std::string* part : {&row.quantity, &row.unit, &row.name}) {
            if (part->empty())
                continue;
            if (!line.empty())
                line += ' ';
            line += *part;
        }
        if (!row.manner.empty())
            line += ", " + row.manner;
        lines += line;
    }
    return textValue(lines);
}

void appendDigits(std::string& out, int value, int width)
{
    const std::string digits = std::to_string(value);
    out.append(static_cast<size_t>(std::max(0, width - static_cast<int>(digits.size()))), '0');
    out += digits;
}

// DATE: 20260515.
std::string dateValue(QDate date)
{
    std::string value;
    appendDigits(value, date.year(), 4);
    appendDigits(value, date.month(), 2);
    appendDigits(value, date.day(), 2);
    return value;
}

// DATE-TIME: 20260515T123000, with a Z when it is in UTC.
std::string dateTimeValue(QDate date, QTime time)
{
    std::string value = dateValue(date) + 'T';
    appendDigits(value, time.hour(), 2);
    appendDigits(value, time.minute(), 2);
    appendDigits(value, time.second(), 2);
    return value;
}

std::string utcValue(const QDateTime& moment)
{
    const QDateTime utc = moment.toUTC();
    return dateTimeValue(utc.date(), utc.time()) + 'Z';
}

} // namespace

std::string toICalendar(const CalendarDocument& document)
{
    std::vector<std::string> descriptions;
    descriptions.reserve(document.recipes.size());
    for (const std::vector<ItemRow>& ingredients : document.recipes)
        descriptions.push_back(ingredientsValue(ingredients));
    const std::string stamp = "DTSTAMP:" + utcValue(document.stamp);

    std::string out;
    out.reserve(300 * document.events.size() + 100);
    appendLine(out, "BEGIN:VCALENDAR");
    appendLine(out, "VERSION:2.0");
    appendLine(out, "PRODID:" + std::string(ProductId));
    for (const CalendarEvent& event : document.events) {
        appendLine(out, "BEGIN:VEVENT");
        appendLine(out, "UID:" + event.uid);
        appendLine(out, stamp);
        if (event.time.isValid()) {
            appendLine(out, "DTSTART:" + dateTimeValue(event.date, event.time));
            appendLine(out, "DURATION:PT1H");
        } else {
            appendLine(out, "DTSTART;VALUE=DATE:" + dateValue(event.date));
        }
        appendLine(out, "SUMMARY:" + textValue(event.text));
        if (!event.meal.empty())
            appendLine(out, "CATEGORIES:" + textValue(event.meal));
        if (event.recipe && !descriptions[*event.recipe].empty())
            appendLine(out, "DESCRIPTION:" + descriptions[*event.recipe]);
        appendLine(out, "END:VEVENT");
    }
    appendLine(out, "END:VCALENDAR");
    return out;
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/document_settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// What the document tests share: fixed settings, and the real readers that
// check the written files from outside.

namespace listrel::test {

inline DocumentSettings documentTestSettings()
{
    DocumentSettings settings;
    settings.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    settings.today = QDate(2026, 5, 14);
    settings.now = QDateTime(settings.today, QTime(10, 0), Qt::UTC);
    settings.texts = {"Grocery List",     "Instructions", "Ingredients",         "Recipe",
                      "Grocery List of ", "Grocery List", "Number of Servings:", "Preparation Time:"};
    return settings;
}

// Names a careless writer would let loose in a file: markup, quotes,
// ampersands and character references, braces, backslashes, a tab and
// letters beyond seven bits.
inline const std::string HostileName =
    "<b>Fish & \"Chips\"</b> {\\rtf1} <script>alert(1)</script>\t\xE9t\xE9 &amp; &lt;3 &not";

// Runs a reader on `bytes` written to a file; its standard output, and
// its exit code in `exitCode`.
inline std::string readWith(const QString& program, QStringList arguments, const std::string& bytes,
                            int* exitCode = nullptr)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("document")).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    arguments << QString::fromStdString(path);
    QProcess reader;
    reader.start(program, arguments);
    EXPECT_TRUE(reader.waitForFinished(30000)) << program.toStdString() << " did not finish";
    if (exitCode)
        *exitCode = reader.exitCode();
    return reader.readAllStandardOutput().toStdString() + reader.readAllStandardError().toStdString();
}

// The strict HTML5 parser's report: "clean", or the first parse error.
inline std::string html5Report(const std::string& page)
{
    static const QString script = QStringLiteral("import sys, html5lib\n"
                                                 "parser = html5lib.HTMLParser(strict=True)\n"
                                                 "try:\n"
                                                 "    parser.parse(open(sys.argv[1], 'rb').read())\n"
                                                 "    print('clean')\n"
                                                 "except Exception as e:\n"
                                                 "    print('error:', e, parser.errors)\n");
    return readWith(QStringLiteral(LISTREL_PYTHON), {QStringLiteral("-c"), script}, page);
}

// The text content of a page as the HTML5 parser reads it, in UTF-8.
inline std::string html5Text(const std::string& page)
{
    static const QString script =
        QStringLiteral("import sys, html5lib\n"
                       "tree = html5lib.parse(open(sys.argv[1], 'rb').read(), namespaceHTMLElements=False)\n"
                       "sys.stdout.buffer.write(''.join(tree.find('body').itertext()).encode('utf-8'))\n");
    return readWith(QStringLiteral(LISTREL_PYTHON), {QStringLiteral("-c"), script}, page);
}

// What python3-icalendar reads from a calendar file, as JSON: its VERSION
// and PRODID, and for each event its texts, its start (ISO 8601, a date
// alone for a day without a time), its duration in seconds, its stamp and
// the properties the reader could not take ("errors").
inline QJsonObject icalendarRead(const std::string& file)
{
    static const QString script = QStringLiteral(R"(import sys, json, datetime, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
def text(component, name):
    value = component.get(name)
    return None if value is None else str(value)
events = []
for event in calendar.walk('VEVENT'):
    start = event.decoded('DTSTART')
    categories = event.get('CATEGORIES')
    events.append({
        'uid': text(event, 'UID'),
        'stamp': event.decoded('DTSTAMP').isoformat(),
        'start': start.isoformat(),
        'allDay': not isinstance(start, datetime.datetime),
        'duration': event.decoded('DURATION').total_seconds() if 'DURATION' in event else None,
        'summary': text(event, 'SUMMARY'),
        # This reader splits CATEGORIES at every comma, escaped or not.
        'categories': None if categories is None else ','.join(str(c) for c in categories.cats),
        'description': text(event, 'DESCRIPTION'),
        'errors': [str(error) for error in event.errors],
    })
json.dump({'version': text(calendar, 'VERSION'), 'prodid': text(calendar, 'PRODID'), 'events': events},
          sys.stdout)
)");
    int exitCode = -1;
    const std::string json = readWith(QStringLiteral(LISTREL_PYTHON), {QStringLiteral("-c"), script}, file, &exitCode);
    EXPECT_EQ(exitCode, 0) << json;
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// What python3-icalendar leaves unchecked of RFC 5545's lines: every line
// ends with CR LF and holds no other CR or LF, is at most 75 octets long
// and valid UTF-8 on its own (so no fold falls within a character); a
// continuation line starts with one blank and follows a line folded only
// because it was full; every other line starts with a property name.
// "clean", or the first fault with its line number.
inline std::string icalendarLineReport(const std::string& file)
{
    constexpr size_t MaxOctets = 75;
    if (file.size() < 2 || file.substr(file.size() - 2) != "\r\n")
        return "the file does not end with CR LF";
    size_t number = 0;
    size_t previousLength = 0;
    for (size_t start = 0; start < file.size(); ++number) {
        const size_t end = file.find("\r\n", start);
        const std::string line = file.substr(start, end - start);
        start = end + 2;
        const std::string where = "line " + std::to_string(number + 1) + ": ";
        if (line.find_first_of("\r\n") != std::string::npos)
            return where + "a CR or LF without the other";
        if (line.size() > MaxOctets)
            return where + std::to_string(line.size()) + " octets";
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder checks the octets as it makes the text.
        const QString decoded = utf8(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
        if (utf8.hasError())
            return where + "not UTF-8 on its own";
        if (line.starts_with(' ')) {
            // A character of up to 4 octets that did not fit is the only reason to fold early.
            if (number == 0 || previousLength + 4 <= MaxOctets)
                return where + "a continuation of a line that was not full";
        } else if (line.empty() || !(line[0] >= 'A' && line[0] <= 'Z')) {
            return where + "neither a property nor a continuation";
        }
        previousLength = line.size();
    }
    return "clean";
}

} // namespace listrel::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/html_text.h"

#include "text/text_codec.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace listrel {

namespace {

// The references of the Latin-1 characters from the no-break space (U+00A0)
// on, in the order of their code points.
constexpr std::array<std::string_view, 96> Latin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

struct NamedCharacter {
    std::string_view name;
    char16_t character;
};

// The other references recipe texts use: markup, typography and fractions.
constexpr NamedCharacter OtherNames[] = {
    {"amp", u'&'},         {"lt", u'<'},          {"gt", u'>'},          {"quot", u'"'},        {"apos", u'\''},
    {"ndash", u'\u2013'},  {"mdash", u'\u2014'},  {"lsquo", u'\u2018'},  {"rsquo", u'\u2019'},  {"sbquo", u'\u201A'},
    {"ldquo", u'\u201C'},  {"rdquo", u'\u201D'},  {"bdquo", u'\u201E'},  {"hellip", u'\u2026'}, {"bull", u'\u2022'},
    {"trade", u'\u2122'},  {"euro", u'\u20AC'},   {"frac13", u'\u2153'}, {"frac23", u'\u2154'}, {"frac15", u'\u2155'},
    {"frac18", u'\u215B'}, {"frac38", u'\u215C'}, {"frac58", u'\u215D'}, {"frac78", u'\u215E'}, {"OElig", u'\u0152'},
    {"oelig", u'\u0153'},  {"Scaron", u'\u0160'}, {"scaron", u'\u0161'}, {"Yuml", u'\u0178'},   {"fnof", u'\u0192'},
    {"circ", u'\u02C6'},   {"tilde", u'\u02DC'},  {"ensp", u'\u2002'},   {"emsp", u'\u2003'},   {"thinsp", u'\u2009'},
    {"zwnj", u'\u200C'},   {"zwj", u'\u200D'},    {"lrm", u'\u200E'},    {"rlm", u'\u200F'},    {"dagger", u'\u2020'},
    {"Dagger", u'\u2021'}, {"permil", u'\u2030'}, {"lsaquo", u'\u2039'}, {"rsaquo", u'\u203A'}, {"minus", u'\u2212'},
    {"prime", u'\u2032'},  {"Prime", u'\u2033'},  {"half", u'\u00BD'},   {"frasl", u'\u2044'},  {"deg", u'\u00B0'},
};

constexpr qsizetype LongestName = 8;

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

std::optional<char32_t> namedCharacter(QStringView name)
{
    if (name.size() > LongestName)
        return std::nullopt;
    char ascii[LongestName];
    for (qsizetype i = 0; i < name.size(); ++i)
        ascii[i] = static_cast<char>(name[i].unicode());
    const std::string_view key(ascii, static_cast<size_t>(name.size()));
    if (const auto* found = std::ranges::find(Latin1Names, key); found != Latin1Names.end())
        return static_cast<char32_t>(0xA0 + (found - Latin1Names.begin()));
    if (const auto* found = std::ranges::find(OtherNames, key, &NamedCharacter::name); found != std::end(OtherNames))
        return found->character;
    return std::nullopt;
}

// The character of a numeric reference's digits ("#8217", "#x2019"); none
// for what no text holds.
std::optional<char32_t> numericCharacter(QStringView digits)
{
    const bool hex = digits.startsWith(QLatin1Char('x')) || digits.startsWith(QLatin1Char('X'));
    bool ok = false;
    const uint code = digits.mid(hex ? 1 : 0).toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    // Pages written in Windows-1252 give its typographic marks by their bytes ("&#146;").
    if (code >= 0x80 && code <= 0x9F) {
        const char byte = static_cast<char>(code);
        return fromCp1252(std::string_view(&byte, 1)).toUcs4().value(0);
    }
    return static_cast<char32_t>(code);
}

// `text` with its character references decoded; true when it had any.
bool decodeReferences(QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return false;
    QString out;
    out.reserve(text.size());
    bool decoded = false;
    for (qsizetype at = 0; at < text.size();) {
        const QChar c = text[at];
        if (c != QLatin1Char('&')) {
            out += c;
            ++at;
            continue;
        }
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at + 1);
        std::optional<char32_t> character;
        if (semicolon > at + 1 && semicolon - at - 1 <= LongestName + 1) {
            const QStringView reference = QStringView(text).mid(at + 1, semicolon - at - 1);
            if (reference.startsWith(QLatin1Char('#')))
                character = numericCharacter(reference.mid(1));
            else if (isAsciiLetter(reference.front())
                     && std::ranges::all_of(reference, [](QChar c) { return isAsciiLetter(c) || c.isDigit(); }))
                character = namedCharacter(reference);
        }
        if (!character) {
            out += c;
            ++at;
            continue;
        }
        out += QString::fromUcs4(&*character, 1);
        at = semicolon + 1;
        decoded = true;
    }
    text = std::move(out);
    return decoded;
}

// The tags that end a line of text where they stand.
bool breaksLine(QStringView name)
{
    static constexpr std::string_view Breaking[] = {"br", "p",  "li", "div", "ol", "ul", "tr",
                                                    "h1", "h2", "h3", "h4",  "h5", "h6"};
    const QString lower = name.toString().toLower();
    return std::ranges::any_of(Breaking, [&](std::string_view tag) {
        return lower == QLatin1String(tag.data(), static_cast<qsizetype>(tag.size()));
    });
}

bool startsTag(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size())
        return false;
    const QChar next = text[at + 1];
    return isAsciiLetter(next) || next == QLatin1Char('/') || next == QLatin1Char('!');
}

QString withoutTags(const QString& text)
{
    if (!text.contains(QLatin1Char('<')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] != QLatin1Char('<') || !startsTag(text, at)) {
            out += text[at++];
            continue;
        }
        const qsizetype end = text.indexOf(QLatin1Char('>'), at);
        if (end < 0) {
            // A tag cut off at the end of the text: nothing of it is text.
            break;
        }
        qsizetype nameStart = at + 1;
        if (text[nameStart] == QLatin1Char('/'))
            ++nameStart;
        qsizetype nameEnd = nameStart;
        while (nameEnd < end && (isAsciiLetter(text[nameEnd]) || text[nameEnd].isDigit()))
            ++nameEnd;
        if (breaksLine(QStringView(text).mid(nameStart, nameEnd - nameStart)))
            out += QLatin1Char('\n');
        at = end + 1;
    }
    return out;
}

} // namespace

QString htmlToText(QStringView html)
{
    QString text = html.toString();
    // References encoded twice ("&amp;#8217;") are common; a third time is not.
    if (decodeReferences(text))
        decodeReferences(text);
    return withoutTags(text);
}

QString simplifiedLine(QStringView text)
{
    QString line = text.toString();
    line.replace(QChar(0xA0), QLatin1Char(' '));
    return line.simplified();
}

} // namespace listrel

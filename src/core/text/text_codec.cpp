// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_codec.h"

#include <algorithm>
#include <array>

namespace listrel {

namespace {

// 0x80 to 0x9F; the five unassigned bytes stand for the same code points.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decode(unsigned char byte)
{
    // Only 0x80 to 0x9F go through the table; every other byte is its own code point, so each byte
    // decodes to some character.
    return byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80] : byte;
}

} // namespace

bool toCp1252Byte(char32_t unit, char& byte)
{
    // ASCII and 0xA0 to 0xFF map straight across. Code points 0x80 to 0x9F are found only through
    // the table. For example, U+20AC gives 0x80 and U+0081 gives 0x81, while U+0080 has no byte.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        byte = static_cast<char>(unit);
        return true;
    }
    for (size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == unit) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

bool cp1252Less(std::string_view a, std::string_view b)
{
    // Orders by decoded code point, not raw byte. "\x80" (U+20AC) therefore sorts after "\xFF"
    // (U+00FF).
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return decode(static_cast<unsigned char>(x)) < decode(static_cast<unsigned char>(y));
    });
}

QString fromCp1252(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes)
        *out++ = QChar(decode(static_cast<unsigned char>(c)));
    return text;
}

std::string toCp1252(const QString& text, bool* lossless)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        char byte;
        // A surrogate pair consumes both units and gives one '?'. A lone surrogate also gives '?'.
        // lossless may be null.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character outside the code page, one '?'
        if (ch.isSurrogate() || !toCp1252Byte(ch.unicode(), byte)) {
            byte = '?';
            all = false;
        }
        bytes.push_back(byte);
    }
    if (lossless)
        *lossless = all;
    return bytes;
}

QStringList charactersOutsideCp1252(const QString& text)
{
    QStringList outside;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A surrogate pair is kept as one two-unit string. Each character is listed once, in order
        // of first appearance.
        const bool pair = ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        char byte;
        if (!pair && !ch.isSurrogate() && toCp1252Byte(ch.unicode(), byte))
            continue;
        const QString character = text.mid(i, pair ? 2 : 1);
        if (!outside.contains(character))
            outside.append(character);
        i += pair ? 1 : 0;
    }
    return outside;
}

QString charactersNotKeptMessage(std::string_view intro, const QStringList& characters)
{
    // The intro is read as Windows-1252, and each character follows a single space.
    QString message = fromCp1252(intro);
    for (const QString& character : characters)
        message += QLatin1Char(' ') + character;
    return message;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    // Decodes through Unicode; toStdString then writes UTF-8.
    return fromCp1252(bytes).toStdString();
}

} // namespace listrel

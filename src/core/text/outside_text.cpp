// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/outside_text.h"

#include "text/text_codec.h"

#include <QByteArrayView>
#include <QChar>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace listrel {

namespace {

// The upper half of code page 437.
constexpr std::array<char16_t, 128> Cp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Pairs a code point with its replacement bytes. Likenesses must stay sorted by ascending code
// point, because likenessOf searches it by bisection.
struct Likeness {
    char32_t character;
    std::string_view text; // Windows-1252 bytes
};

// Characters whose closest text their decomposition does not give, by code
// point. Letters with strokes and bars, modifier letters used as quotes,
// typographic marks and the few symbols that have a plain form.
constexpr Likeness Likenesses[] = {
    {0x0110, "D"},    {0x0111, "d"},    {0x0126, "H"},    {0x0127, "h"},  {0x0131, "i"},  {0x0138, "k"},
    {0x0141, "L"},    {0x0142, "l"},    {0x014A, "N"},    {0x014B, "n"},  {0x0166, "T"},  {0x0167, "t"},
    {0x0180, "b"},    {0x0189, "D"},    {0x0197, "I"},    {0x01B5, "Z"},  {0x01B6, "z"},  {0x0253, "b"},
    {0x0256, "d"},    {0x0268, "i"},    {0x02B9, "'"},    {0x02BA, "\""}, {0x02BB, "'"},  {0x02BC, "'"},
    {0x02C8, "'"},    {0x02CB, "`"},    {0x02CD, "_"},    {0x02D0, ":"},  {0x0393, "G"},  {0x0398, "Th"},
    {0x03A3, "S"},    {0x03A6, "F"},    {0x03A9, "O"},    {0x03B1, "a"},  {0x03B4, "d"},  {0x03B5, "e"},
    {0x03C0, "pi"},   {0x03C3, "s"},    {0x03C4, "t"},    {0x03C6, "f"},  {0x2010, "-"},  {0x2011, "-"},
    {0x2012, "-"},    {0x2015, "\x97"}, {0x2016, "||"},   {0x201B, "'"},  {0x201F, "\""}, {0x2023, "\x95"},
    {0x2024, "."},    {0x2025, ".."},   {0x2027, "\xB7"}, {0x2032, "'"},  {0x2033, "\""}, {0x2034, "'''"},
    {0x2035, "`"},    {0x2043, "-"},    {0x2044, "/"},    {0x2052, "%"},  {0x2053, "~"},  {0x2190, "<-"},
    {0x2192, "->"},   {0x2194, "<->"},  {0x21D2, "=>"},   {0x2212, "-"},  {0x2215, "/"},  {0x2216, "\\"},
    {0x2217, "*"},    {0x2219, "\xB7"}, {0x221A, "v"},    {0x2223, "|"},  {0x2229, "n"},  {0x2236, ":"},
    {0x223C, "~"},    {0x2248, "~"},    {0x2260, "!="},   {0x2261, "="},  {0x2264, "<="}, {0x2265, ">="},
    {0x2310, "\xAC"}, {0x25CF, "\x95"}, {0x275B, "'"},    {0x275C, "'"},  {0x275D, "\""}, {0x275E, "\""},
};

// Figure and narrow no-break spaces keep their meaning: no line break there.
bool isNoBreakSpace(char32_t c)
{
    return c == 0x2007 || c == 0x202F;
}

// Gives an empty view when the character has no entry, and every caller reads empty as "no
// likeness". For example, 0x0142 finds "l".
std::string_view likenessOf(char32_t c)
{
    // lower_bound stops at the first entry whose code point is not below c. It is a match only if
    // that entry's code point equals c.
    const auto* found = std::lower_bound(std::begin(Likenesses), std::end(Likenesses), c,
                                         [](const Likeness& l, char32_t key) { return l.character < key; });
    return found != std::end(Likenesses) && found->character == c ? found->text : std::string_view();
}

std::string_view boxDrawingLikeness(char32_t c)
{
    // Within the box-drawing block, horizontal lines (light, heavy, double) become "-", vertical
    // lines become "|", and every corner, tee or cross becomes "+". For example, 0x2554 gives "+".
    if (c >= 0x2500 && c <= 0x257F) {
        if (c == 0x2500 || c == 0x2501 || c == 0x2550)
            return "-";
        if (c == 0x2502 || c == 0x2503 || c == 0x2551)
            return "|";
        return "+";
    }
    // Block elements and the first squares of the geometric shapes block all become "#". For
    // example, 0x2588 gives "#".
    if (c >= 0x2580 && c <= 0x25A1)
        return "#";
    return {};
}

// Characters with nothing to show in their place: marks without their
// letter, zero-width and format characters, private use, and symbols such as
// emoji and dingbats.
bool goesWithoutTrace(char32_t c)
{
    // Decides by Unicode general category alone. Letters, digits and mathematical symbols return
    // false, so a letter with no closest text still shows as a code point.
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
    case QChar::Symbol_Other:
    case QChar::Symbol_Modifier:
        return true;
    default:
        return false;
    }
}

void appendCodePoint(std::string& out, char32_t c)
{
    out += "[U+";
    // Writes uppercase hex padded to at least four digits: 0xE9 gives "[U+00E9]", 0x4E2D gives
    // "[U+4E2D]" and 0x1F600 gives "[U+1F600]".
    out += QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, QLatin1Char('0')).toStdString();
    out += ']';
}

// The closest Windows-1252 text of one character the code page lacks.
void appendClosest(std::string& out, char32_t c)
{
    // The table comes first because these characters have no decomposition, or one that misleads:
    // "ł" has none, so it would otherwise become a code point.
    if (const std::string_view likeness = likenessOf(c); !likeness.empty()) {
        out += likeness;
        return;
    }
    // This is tested before decomposition because NFKD turns both spaces into a plain space, which
    // would lose the no-break rule.
    if (isNoBreakSpace(c)) {
        out += '\xA0';
        return;
    }
    if (const std::string_view box = boxDrawingLikeness(c); !box.empty()) {
        out += box;
        return;
    }
    // What the character is made of, without the marks the code page lacks:
    // "ő" is o, "⅓" is 1⁄3, "ﬁ" is f and i.
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    // The parts are built apart from out, so that a decomposition that fails halfway leaves out
    // untouched.
    std::string parts;
    for (const char32_t part : decomposed.toUcs4()) {
        char byte;
        // NFKD gives the character back unchanged when it has no decomposition. Nothing is gained
        // then, so parts stays empty.
        if (part == c)
            break;
        // Each part is taken as a code page byte, or else as its likeness, or else dropped if it
        // leaves no trace. For example, "⅓" decomposes to 1, U+2044 and 3. U+2044 has the likeness
        // "/", giving "1/3". For "ő", the o is kept and its combining mark is dropped.
        if (toCp1252Byte(part, byte))
            parts += byte;
        else if (const std::string_view likeness = likenessOf(part); !likeness.empty())
            parts += likeness;
        else if (!goesWithoutTrace(part)) {
            // A part that can be neither shown nor dropped would make the rest misleading. The
            // whole decomposition is abandoned and the character is handled as having none.
            parts.clear();
            break;
        }
    }
    // With no parts, a character that leaves no trace (an emoji, a format character) writes
    // nothing. Anything else, such as U+4E2D (a letter with no decomposition), is written as
    // "[U+4E2D]".
    if (!parts.empty())
        out += parts;
    else if (!goesWithoutTrace(c))
        appendCodePoint(out, c);
}

// Thirty-two bytes at a time: a file of megabytes is looked at whole before it is read.
struct EncodingName {
    TextEncoding encoding;
    std::string_view key;
};

// encodingKey and encodingNamed both search this table, so an encoding gets a name only through a
// row here. Keys match exactly and case matters: "UTF-8" is not found.
constexpr std::array EncodingNames = {
    EncodingName{TextEncoding::Detect, "auto"},  EncodingName{TextEncoding::Utf8, "utf-8"},
    EncodingName{TextEncoding::Utf16, "utf-16"}, EncodingName{TextEncoding::Windows1252, "windows-1252"},
    EncodingName{TextEncoding::Cp437, "cp437"},
};

bool isAscii(std::string_view bytes)
{
    constexpr uint64_t HighBits = 0x8080808080808080ULL;
    size_t at = 0;
    // Each step copies 32 bytes into four 64-bit words. memcpy needs no alignment. OR-ing the
    // words and testing the top bit of each byte catches any byte at 0x80 or above. For 40 bytes,
    // one block runs and the last 8 bytes are checked singly.
    for (; at + 32 <= bytes.size(); at += 32) {
        uint64_t words[4];
        std::memcpy(words, bytes.data() + at, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) & HighBits)
            return false;
    }
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QByteArrayView view(std::string_view bytes)
{
    // Views the same bytes without copying, so the view is valid only as long as the caller's
    // buffer lives.
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

bool startsWith(std::string_view bytes, std::string_view mark)
{
    // substr clamps to the input, so an input shorter than the mark compares unequal, and empty
    // input never matches.
    return bytes.substr(0, mark.size()) == mark;
}

bool hasUtf16Mark(std::string_view bytes)
{
    // FF FE is the little-endian mark, FE FF the big-endian one.
    return startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF");
}

QString fromCp437(std::string_view bytes)
{
    // Every byte yields exactly one UTF-16 unit, so the string is sized once and filled in place.
    // Bytes below 0x80 are ASCII. For example, byte 0xC9 reads Cp437High[0x49].
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte < 0x80 ? char16_t(byte) : Cp437High[byte - 0x80]);
    }
    return text;
}

} // namespace

std::string_view encodingKey(TextEncoding encoding)
{
    // This is a linear search over the table; an encoding without a row gives an empty key.
    for (const EncodingName& name : EncodingNames)
        if (name.encoding == encoding)
            return name.key;
    return {};
}

std::optional<TextEncoding> encodingNamed(std::string_view key)
{
    for (const EncodingName& name : EncodingNames)
        if (name.key == key)
            return name.encoding;
    return std::nullopt;
}

bool isAsciiText(std::string_view bytes)
{
    return isAscii(bytes);
}

TextEncoding detectEncoding(std::string_view bytes)
{
    // The marks are tested first. After them, pure ASCII and invalid UTF-8 both give Windows-1252,
    // and empty input counts as ASCII. "caf\xC3\xA9" is valid UTF-8 beyond ASCII, so it gives
    // Utf8. "caf\xE9" is not valid UTF-8, so it gives Windows1252. UTF-16 without a mark is never
    // detected.
    if (startsWith(bytes, Utf8Mark))
        return TextEncoding::Utf8;
    if (hasUtf16Mark(bytes))
        return TextEncoding::Utf16;
    if (isAscii(bytes) || !view(bytes).isValidUtf8())
        return TextEncoding::Windows1252;
    return TextEncoding::Utf8;
}

QString decodeOutsideText(std::string_view bytes, TextEncoding encoding)
{
    // Detect is resolved before the switch. Its case label below only keeps the switch complete,
    // and it falls through to Windows-1252.
    if (encoding == TextEncoding::Detect)
        encoding = detectEncoding(bytes);
    switch (encoding) {
    case TextEncoding::Utf8:
        // The UTF-8 mark is removed here rather than left to the decoder, so the text never starts
        // with it.
        if (startsWith(bytes, Utf8Mark))
            bytes.remove_prefix(Utf8Mark.size());
        return QString::fromUtf8(view(bytes));
    case TextEncoding::Utf16: {
        // A new stateless decoder is made per call, so nothing carries over between calls.
        QStringDecoder utf16(QStringDecoder::Utf16, QStringDecoder::Flag::Stateless);
        return utf16(view(bytes)); // the decoder takes the byte-order mark itself
    }
    case TextEncoding::Cp437:
        return fromCp437(bytes);
    case TextEncoding::Windows1252:
    case TextEncoding::Detect:
        break;
    }
    return fromCp1252(bytes);
}

KeptText toClosestCp1252(QStringView text)
{
    KeptText kept;
    bool lossless = false;
    // This is the fast path. When every character has a byte, toCp1252's result is final and
    // replaced stays 0. Otherwise its '?'-filled bytes are thrown away.
    kept.bytes = toCp1252(text.toString(), &lossless);
    if (lossless)
        return kept;

    // Letters written as a base and its marks become the one letter first.
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    kept.bytes.clear();
    kept.bytes.reserve(static_cast<size_t>(composed.size()));
    // toUcs4 joins surrogate pairs, so an emoji is one character and counts one replacement, even
    // when it writes nothing.
    for (const char32_t c : composed.toUcs4()) {
        char byte;
        if (toCp1252Byte(c, byte)) {
            kept.bytes += byte;
            continue;
        }
        appendClosest(kept.bytes, c);
        ++kept.replaced;
    }
    return kept;
}

KeptText keepOutsideText(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Detect)
        encoding = detectEncoding(bytes);
    // Windows-1252 bytes are copied as they are. ASCII bytes are too, in any encoding but UTF-16,
    // whose ASCII-looking bytes such as "A\0B\0" are not the text itself. Detect of ASCII already
    // resolves to Windows-1252 here.
    if (encoding == TextEncoding::Windows1252 || (encoding != TextEncoding::Utf16 && isAscii(bytes)))
        return {std::string(bytes), 0};
    return toClosestCp1252(decodeOutsideText(bytes, encoding));
}

} // namespace listrel

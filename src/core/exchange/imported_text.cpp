// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/imported_text.h"

#include <QChar>
#include <QString>

#include <cstring>

namespace listrel {

namespace {

// Vulgar fractions the code page lacks ("⅓", "⅛"): their closest text is
// "1/3", so a blank after a digit keeps "1⅓" from becoming "11/3".
bool isVulgarFraction(QChar c)
{
    return (c.unicode() >= 0x2150 && c.unicode() <= 0x215F) || c.unicode() == 0x2189;
}

void separateFractions(QString& text)
{
    for (qsizetype i = 1; i < text.size(); ++i)
        if (isVulgarFraction(text[i]) && text[i - 1].isDigit())
            text.insert(i++, QLatin1Char(' '));
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

ImportedText::ImportedText(std::string_view bytes, TextEncoding encoding)
    : encoding_(encoding == TextEncoding::Detect ? detectEncoding(bytes) : encoding)
{
    if (encoding_ == TextEncoding::Windows1252 || (encoding_ != TextEncoding::Utf16 && isAsciiText(bytes)))
        text_ = bytes;
    else
        keep(decodeOutsideText(bytes, encoding_));
    findBinaryLines();
}

ImportedText::ImportedText(QStringView text) : encoding_(TextEncoding::Utf16)
{
    keep(text.toString());
    findBinaryLines();
}

void ImportedText::keep(QString decoded)
{
    separateFractions(decoded);
    KeptText whole = toClosestCp1252(decoded);
    if (whole.replaced == 0) {
        converted_ = std::move(whole.bytes);
        text_ = converted_;
        return;
    }
    // Again line by line, to know where the replacements are.
    converted_.clear();
    converted_.reserve(whole.bytes.size());
    const QStringView all(decoded);
    for (qsizetype start = 0; start < all.size();) {
        qsizetype end = start;
        while (end < all.size() && !isLineEnd(all[end]))
            ++end;
        const KeptText line = toClosestCp1252(all.mid(start, end - start));
        if (line.replaced > 0)
            replacedLines_.push_back(converted_.size());
        converted_ += line.bytes;
        for (; end < all.size() && isLineEnd(all[end]); ++end)
            converted_ += static_cast<char>(all[end].unicode());
        start = end;
    }
    text_ = converted_;
}

void ImportedText::findBinaryLines()
{
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const auto isEnd = [](char c) { return c == '\r' || c == '\n'; };
    // Each line is looked at once: from a NUL back to its start, then on to its end.
    const char* lineEnd = begin;
    while (const void* found = std::memchr(lineEnd, 0, static_cast<size_t>(end - lineEnd))) {
        const char* lineStart = static_cast<const char*>(found);
        while (lineStart > lineEnd && !isEnd(lineStart[-1]))
            --lineStart;
        binaryLines_.push_back(static_cast<size_t>(lineStart - begin));
        lineEnd = static_cast<const char*>(found);
        while (lineEnd < end && !isEnd(*lineEnd))
            ++lineEnd;
    }
}

} // namespace listrel

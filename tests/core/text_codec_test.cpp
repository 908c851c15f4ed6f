// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace listrel {
namespace {

TEST(TextCodec, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    bool lossless = false;
    EXPECT_EQ(toCp1252(fromCp1252(all), &lossless), all);
    EXPECT_TRUE(lossless);
}

TEST(TextCodec, StoredTextsSortAsTheirQStrings)
{
    // Every pair of bytes, and texts that differ after a common start or in length.
    std::vector<std::string> texts = {"", "Apfel", "Apfel ", "\x80uro", "\334bel", "Zucker", "\x8Aoko", "\xE4pfel"};
    for (int b = 0; b < 256; ++b)
        texts.push_back(std::string("x") + static_cast<char>(b));
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            EXPECT_EQ(cp1252Less(a, b), fromCp1252(a) < fromCp1252(b)) << a << " / " << b;
}

TEST(TextCodec, CodePageLettersAndUnstorableCharacters)
{
    EXPECT_EQ(fromCp1252("\x80 \xE4pfel \x9C"), QString::fromUtf8("€ äpfel œ"));
    bool lossless = true;
    EXPECT_EQ(toCp1252(QString::fromUtf8("Käse € 寿司 🍣"), &lossless), "K\xE4se \x80 ?? ?");
    EXPECT_FALSE(lossless);
    EXPECT_EQ(cp1252ToUtf8("Cr\xE8me"), "Crème");
}

TEST(TextCodec, TellsTheCharactersItCannotHoldEachOnceInOrder)
{
    const struct {
        const char* text;
        QStringList outside;
    } cases[] = {
        {"Käse € œ – “quoted”", {}},
        {"Łódź 寿司 €", {"Ł", "ź", "寿", "司"}},
        {"日本 and 日本 again: 本", {"日", "本"}},
        {"🍣 sushi 🍣 ✓", {"🍣", "✓"}}, // beyond 16 bits: one character, not two halves
        {"Cafe\u0301", {"\u0301"}},  // a combining accent is a character of its own
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(charactersOutsideCp1252(QString::fromUtf8(c.text)), c.outside) << c.text;

    const QString lone = QString(QChar(0xD83C)) + QStringLiteral("x");
    EXPECT_EQ(charactersOutsideCp1252(lone), QStringList{QString(QChar(0xD83C))}) << "a lone surrogate";
}

TEST(TextCodec, MessageNamesTheCharacters)
{
    EXPECT_EQ(charactersNotKeptMessage("Cannot keep:", {"Ł", "寿"}), QString::fromUtf8("Cannot keep: Ł 寿"));
}

} // namespace
} // namespace listrel

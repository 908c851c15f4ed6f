#include "text/text_codec.h"

#include <gtest/gtest.h>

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

TEST(TextCodec, CodePageLettersAndUnstorableCharacters)
{
    EXPECT_EQ(fromCp1252("\x80 \xE4pfel \x9C"), QString::fromUtf8("€ äpfel œ"));
    bool lossless = true;
    EXPECT_EQ(toCp1252(QString::fromUtf8("Käse € 寿司 🍣"), &lossless), "K\xE4se \x80 ?? ?");
    EXPECT_FALSE(lossless);
    EXPECT_EQ(cp1252ToUtf8("Cr\xE8me"), "Crème");
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grocery/list_import_file.h"

#include "grocery/list_import.h"

#include <gtest/gtest.h>

#include <string>

namespace listrel {
namespace {

// Little-endian UTF-16 after its byte-order mark.
std::string utf16WithMark(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(ListImportFile, TheBytesDecideTheEncoding)
{
    const std::string lines = "#cat#Dessert\r\nCr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                              "e\t2\tpiece\r\n";
    const struct {
        const char* label;
        std::string bytes;
        const char* product;
        int64_t replaced;
    } cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF#Import2002#\r\n" + lines,
         "Cr\xE8me br\xFBl\xE9"
         "e",
         0},
        {"valid UTF-8 with accents", "#Import2002#\r\n" + lines,
         "Cr\xE8me br\xFBl\xE9"
         "e",
         0},
        {"Windows-1252",
         "#Import2002#\n#cat#Dessert\nCr\xE8me br\xFBl\xE9"
         "e\t2\tpiece\n",
         "Cr\xE8me br\xFBl\xE9"
         "e",
         0},
        {"Windows-1252 that looks like UTF-8 but is not", "#Import2002#\n#cat#Dessert\n\xC3\xA8\xE8\t2\tpiece\n",
         "\xC3\xA8\xE8", 0},
        {"UTF-8 beyond Windows-1252",
         "#Import2002#\n#cat#Dessert\n\xC5\x81\xC3\xB3"
         "d\xC5\xBA\t2\tpiece\n",
         "L\xF3"
         "dz",
         2},
        {"UTF-16 with its mark", utf16WithMark(u"#Import2002#\n#cat#Dessert\n\u00E8\u0142\t2\n"), "\xE8l", 1},
        {"plain ASCII", "#Import2002#\n#cat#Dessert\nCreme\t2\tpiece\n", "Creme", 0},
    };
    for (const auto& c : cases) {
        const ListImport import = readListImportFile(c.bytes, "Imported");
        ASSERT_EQ(import.products.size(), 1u) << c.label;
        EXPECT_EQ(import.products[0]->Caption, c.product) << c.label;
        EXPECT_EQ(import.replaced, c.replaced) << c.label;
        EXPECT_EQ(as<PCategory>(import.categories->FirstChild)->Caption, "Dessert") << c.label;
    }
}

TEST(ListImportFile, EveryProductReadIsCountedAndCanGoOnTheList)
{
    ListImport import =
        readListImportFile("#Import2002#\nLoose\n#cat#Fruit\nApple\t3\tpiece\nPear\n\n#cat#Empty\n", "Imported");
    ASSERT_EQ(import.products.size(), 3u);
    EXPECT_EQ(import.products[0]->Caption, "Loose");
    EXPECT_EQ(import.products[2]->Caption, "Pear");
    auto catalogue = std::make_unique<PItem>();
    appendImport(catalogue.get(), std::move(import.categories));
    listImported(import.products);
    for (const PProduct* product : import.products)
        EXPECT_TRUE(product->OnList) << product->Caption;
}

TEST(ListImportFile, AFileOfAnotherKindIsRefusedWhateverItsEncoding)
{
    EXPECT_THROW(readListImportFile("\xEF\xBB\xBFNot an import\n", "Imported"), ImportHeaderError);
    EXPECT_THROW(readListImportFile("", "Imported"), ImportHeaderError);
}

} // namespace
} // namespace listrel

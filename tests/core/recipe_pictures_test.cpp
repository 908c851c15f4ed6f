// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/recipe_pictures.h"
#include "io/file_error.h"
#include "io/files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace listrel {
namespace {

using namespace std::string_literals;

TEST(RecipePictures, TellsTheKindByTheFirstBytes)
{
    struct Case {
        std::string bytes;
        std::string_view kind;
    };
    const Case cases[] = {
        {"\xFF\xD8\xFF\xE0...JFIF"s, "jpg"},
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "png"},
        {"GIF89a..."s, "gif"},
        {"RIFF\x10\0\0\0WEBPVP8 "s, "webp"},
        {"BM\x36\0\0\0"s, "bmp"},
        // A RIFF file of another kind, a page, SVG text, nothing.
        {"RIFF\x10\0\0\0WAVEfmt "s, ""},
        {"<!DOCTYPE html><html>"s, ""},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"/>"s, ""},
        {""s, ""},
        {"\xFF\xD8"s, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureKind(c.bytes), c.kind) << c.bytes;
}

TEST(RecipePictures, KeepsEachPictureUnderANewNameInAFolderMadeForThem)
{
    QTemporaryDir data;
    const QString folder = data.filePath(QStringLiteral("pictures/"));
    const QRegularExpression madeName(QStringLiteral("^recipe-[0-9a-f]{16}\\.(png|jpg)$"));
    // The same picture twice gets two files: each recipe keeps its own.
    const std::string pictures[] = {"\x89PNG\r\n\x1A\nfirst"s, "\x89PNG\r\n\x1A\nfirst"s, "\xFF\xD8\xFFsecond"s};
    std::map<QString, std::string> kept;
    for (const std::string& bytes : pictures) {
        const QString name = keepPicture(folder, bytes);
        EXPECT_TRUE(madeName.match(name).hasMatch()) << name.toStdString();
        kept[name] = bytes;
    }
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
    for (const auto& [name, bytes] : kept)
        EXPECT_EQ(readWholeFile(QDir(folder).filePath(name)), bytes) << name.toStdString();
}

TEST(RecipePictures, RefusesBytesThatAreNoPictureAndWritesNothing)
{
    QTemporaryDir data;
    const QString folder = data.filePath(QStringLiteral("pictures/"));
    try {
        keepPicture(folder, "<html>not a picture</html>");
        ADD_FAILURE() << "a page kept as a picture";
    } catch (const FileError& error) {
        EXPECT_EQ(error.fault(), FileFault::WrongKind);
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(RecipePictures, TellsWhyTheFolderCannotBeMade)
{
    QTemporaryDir data;
    const QString blocking = data.filePath(QStringLiteral("pictures"));
    QFile file(blocking);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    try {
        keepPicture(blocking + QLatin1Char('/'), "GIF89a");
        ADD_FAILURE() << "a picture kept under a file";
    } catch (const FileError& error) {
        EXPECT_EQ(error.fault(), FileFault::NotAFolder);
    }
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/recipe_pictures.h"

#include "io/file_error.h"
#include "io/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <array>

namespace listrel {

namespace {

struct PictureSignature {
    std::string_view kind;
    std::string_view start;
    // WebP files start with "RIFF", their kind follows at byte 8.
    std::string_view at8;
};

constexpr std::array Signatures = {
    PictureSignature{"jpg", "\xFF\xD8\xFF", {}}, PictureSignature{"png", "\x89PNG\r\n\x1A\n", {}},
    PictureSignature{"gif", "GIF8", {}},         PictureSignature{"webp", "RIFF", "WEBP"},
    PictureSignature{"bmp", "BM", {}},
};

} // namespace

std::string_view pictureKind(std::string_view bytes)
{
    for (const PictureSignature& signature : Signatures)
        if (bytes.starts_with(signature.start)
            && (signature.at8.empty() || (bytes.size() >= 12 && bytes.substr(8, 4) == signature.at8)))
            return signature.kind;
    return {};
}

QString keepPicture(const QString& folder, std::string_view bytes)
{
    const std::string_view kind = pictureKind(bytes);
    if (kind.empty())
        throw FileError(FileAction::Read, FileFault::WrongKind);
    if (!QFileInfo(folder).isDir())
        makeFolder(QDir::cleanPath(folder));
    QString name;
    do {
        name = QStringLiteral("recipe-%1.%2")
                   .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                   .arg(QLatin1String(kind.data(), static_cast<qsizetype>(kind.size())));
    } while (QFileInfo::exists(QDir(folder).filePath(name)));
    writeFileAtomically(QDir(folder).filePath(name), bytes);
    return name;
}

} // namespace listrel

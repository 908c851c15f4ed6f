// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/file_kinds.h"

#include "text/message_ids.h"
#include "text/texts.h"

#include <QFileInfo>

#include <algorithm>

namespace listrel {

namespace {

// One entry for each kind; fileKindInfo finds an entry without checking, so every FileKind needs
// one here. A message id of 0 means the common message is used, and a filterMessage of 0 means
// filterText is shown as written, untranslated. The order of the entries decides which kind
// fileKindOfPath finds first and the order of the extensions in the command-line message.
constexpr FileKindInfo Kinds[] = {
    {
        .kind = FileKind::Database,
        .name = "database",
        .extension = "dat",
        .otherExtension = {},
        .filterText = {},
        .filterMessage = msg::DatabaseFileType,
        .mimeType = {},
        .mimeComment = {},
        .mimeParent = {},
        .opensFromCommandLine = false,
        .cannotOpenMessage = msg::DatabaseCannotOpen,
        .contentHint = msg::DatabaseDamagedHint,
        .wrongKindMessage = 0,
    },
    {
        .kind = FileKind::GroceryList,
        .name = "list",
        .extension = "glx",
        .otherExtension = {},
        .filterText = {},
        .filterMessage = msg::ListFileType,
        .mimeType = "application/x-listrel-grocery-list",
        .mimeComment = "Grocery list",
        .mimeParent = {},
        .opensFromCommandLine = true,
        .cannotOpenMessage = 0,
        .contentHint = 0,
        .wrongKindMessage = 0,
    },
    {
        .kind = FileKind::RecipeExchange,
        .name = "recipes",
        .extension = "rdat",
        .otherExtension = {},
        .filterText = "rdat Recipe DAT File",
        .filterMessage = 0,
        .mimeType = "application/x-listrel-recipes",
        .mimeComment = "Recipe exchange file",
        .mimeParent = {},
        .opensFromCommandLine = true,
        .cannotOpenMessage = 0,
        .contentHint = 0,
        .wrongKindMessage = 0,
    },
    {
        .kind = FileKind::MealMaster,
        .name = "mealmaster",
        .extension = "mmf",
        .otherExtension = {},
        .filterText = "MealMaster File",
        .filterMessage = 0,
        .mimeType = "text/x-mealmaster",
        .mimeComment = "MealMaster recipes",
        .mimeParent = "text/plain",
        .opensFromCommandLine = true,
        .cannotOpenMessage = 0,
        .contentHint = 0,
        .wrongKindMessage = msg::NoMealMasterRecipe,
    },
    {
        .kind = FileKind::ListImport,
        .name = "import",
        .extension = "txt",
        .otherExtension = {},
        .filterText = {},
        .filterMessage = msg::ImportFileType,
        .mimeType = {},
        .mimeComment = {},
        .mimeParent = {},
        .opensFromCommandLine = false,
        .cannotOpenMessage = 0,
        .contentHint = msg::ImportWrongFileHint,
        .wrongKindMessage = msg::ImportWrongFile,
    },
    {
        .kind = FileKind::WebPage,
        .name = "webpage",
        .extension = "html",
        .otherExtension = "htm",
        .filterText = {},
        .filterMessage = msg::WebPageFileType,
        // Every program opens web pages; the desktop is not told that this one does.
        .mimeType = {},
        .mimeComment = {},
        .mimeParent = {},
        .opensFromCommandLine = true,
        .cannotOpenMessage = 0,
        .contentHint = 0,
        .wrongKindMessage = msg::NoWebRecipe,
    },
};

// Views the text as Latin-1 without copying it; every text in Kinds is plain ASCII, so it reads
// the same.
QLatin1StringView latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), qsizetype(text.size()));
}

} // namespace

std::span<const FileKindInfo> fileKinds()
{
    return Kinds;
}

const FileKindInfo& fileKindInfo(FileKind kind)
{
    // Compares only the kind field and dereferences the result at once.
    return *std::ranges::find(Kinds, kind, &FileKindInfo::kind);
}

std::optional<FileKind> fileKindOfPath(const QString& path)
{
    // suffix() is what follows the last dot: "menu.tar.GLX" gives "GLX", which matches "glx" since
    // case is ignored.
    const QString suffix = QFileInfo(path).suffix();
    for (const FileKindInfo& info : Kinds)
        if (suffix.compare(latin1(info.extension), Qt::CaseInsensitive) == 0
            || (!info.otherExtension.empty() && suffix.compare(latin1(info.otherExtension), Qt::CaseInsensitive) == 0))
            return info.kind;
    return std::nullopt;
}

// Looks up the kind's name ("list", "mealmaster"), exactly and with case; an unknown name gives
// none.
std::optional<FileKind> fileKindNamed(std::string_view name)
{
    const auto* found = std::ranges::find(Kinds, name, &FileKindInfo::name);
    return found == std::end(Kinds) ? std::nullopt : std::optional(found->kind);
}

QString fileDialogFilter(FileKind kind, const Texts& texts)
{
    const FileKindInfo& info = fileKindInfo(kind);
    // A translated description where the kind has a message id, otherwise its fixed English
    // filterText.
    const QString description = info.filterMessage ? texts.text(info.filterMessage) : QString(latin1(info.filterText));
    QString filter = description + QStringLiteral(" (*.") + latin1(info.extension);
    if (!info.otherExtension.empty())
        filter += QStringLiteral(" *.") + latin1(info.otherExtension);
    // Both extensions go inside one pair of brackets, parted by a space: for WebPage "TEXT (*.html
    // *.htm)", for RecipeExchange "rdat Recipe DAT File (*.rdat)".
    return filter + QLatin1Char(')');
}

} // namespace listrel

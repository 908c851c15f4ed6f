// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The kinds of files the program and listrel-tool read, in one table: the
// command line, the open and save dialogs, the desktop's file types and the
// tool all take them from here. A file's kind is its extension, in any
// letter case. (The formats the pages export to have their own table,
// exportFormats().)

namespace listrel {

class Texts;

enum class FileKind : uint8_t { Database, GroceryList, RecipeExchange, MealMaster, ListImport, WebPage };

struct FileKindInfo {
    FileKind kind;
    // How listrel-tool names it (--as).
    std::string_view name;
    // The extension, lower case, without the dot, and another one the kind
    // is known by ("htm" beside "html"), empty when there is none.
    std::string_view extension;
    std::string_view otherExtension;
    // The description in the file dialogs' filter: a message of the current
    // language where `filterMessage` is set, this text otherwise.
    std::string_view filterText;
    int32_t filterMessage;
    // The desktop's file type, with its description and the type it
    // refines; empty for kinds the desktop does not hand to the program.
    std::string_view mimeType;
    std::string_view mimeComment;
    std::string_view mimeParent;
    // Whether the program opens it when it is named on the command line.
    bool opensFromCommandLine;
    // The first line of the message when a file of this kind cannot be
    // read, before its path; 0 for the common one.
    int32_t cannotOpenMessage;
    // What the message adds when the content is at fault: how to go on, or
    // what a file of this kind looks like; 0 for nothing.
    int32_t contentHint;
    // The reason given when a file is not of this kind at all; 0 for the common one.
    int32_t wrongKindMessage;
};

std::span<const FileKindInfo> fileKinds();
const FileKindInfo& fileKindInfo(FileKind kind);
// By the path's extension, in any letter case.
std::optional<FileKind> fileKindOfPath(const QString& path);
// By the name listrel-tool gives it.
std::optional<FileKind> fileKindNamed(std::string_view name);
// The file dialogs' filter of a kind: "Grocery lists (*.glx)", "Web pages (*.html *.htm)".
QString fileDialogFilter(FileKind kind, const Texts& texts);

} // namespace listrel

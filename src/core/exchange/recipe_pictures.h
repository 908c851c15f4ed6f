// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

// The pictures that imported recipes bring, kept in the pictures folder
// (program_folders.h) under names the program makes, never under a name
// from the page: a page cannot choose where a file goes or what it is called.

namespace listrel {

// The extension of the kind of picture the bytes hold ("jpg", "png", "gif",
// "webp", "bmp"), by their first bytes; empty for anything else.
std::string_view pictureKind(std::string_view bytes);

// Writes `bytes` into `folder` (made when missing) as a new file
// "recipe-<16 hex digits>.<kind>" and returns its name. Raises FileError:
// of the folder or the file, or of the kind (WrongKind) when the bytes are
// no picture.
QString keepPicture(const QString& folder, std::string_view bytes);

} // namespace listrel

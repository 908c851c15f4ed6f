// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/file_error.h"
#include "properties.h"

#include <QString>

#include <optional>

// The two folders of the program's own files. The files shipped with the
// program are read from the executable's folder in a build and from
// ../share/listrel beside it once installed; the files the program writes for
// itself go to the user's data folder, made on the first start.

namespace listrel {

// The folder of the shipped files, with a trailing separator: the
// executable's folder when it holds the language file, else ../share/listrel
// when that does, else the executable's folder (where the language file is
// then reported missing).
QString findProgramDir(const QString& executableDir);

// Gives a first start its database. A data folder that does not exist yet
// means a first start: it is made, and the database that the program kept
// beside its executable in older versions is copied in when there is one,
// the starter database otherwise (without either it stays empty). The older
// file stays where it was. An existing data folder is left as it is, so a
// database lost from it is reported by the load; a database named on the
// command line leaves the data folder alone. What went wrong when the
// folder or its database cannot be made (a file where the folder should be
// is a NotAFolder); the folder is removed again then, so the next start is
// a first start.
std::optional<FileError> prepareDataFolder(const PProperties& props, const QString& executableDir);

// The folder the pictures of imported recipes are kept in, with a trailing
// separator: "pictures" beside the database (in the data folder, unless a
// database is named on the command line).
QString picturesFolder(const PProperties& props);
// The file a recipe's picture field names: a path relative to the
// database's folder (as the pictures of imports are kept), or absolute.
QString pictureFilePath(const PProperties& props, const QString& field);
// What a recipe's picture field holds for `file` in the pictures folder.
QString pictureField(const QString& fileName);

} // namespace listrel

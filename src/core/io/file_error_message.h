// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/file_error.h"
#include "text/texts.h"

#include <QString>

#include <cstddef>
#include <span>

// The user's message for what went wrong with a file, in the language in use.

namespace listrel {

// What was being done, the file and why it failed, blank lines between:
// "This file cannot be opened: PATH", then the reason ("It is a pipe, not a
// file."), then what the file's kind adds when its content is at fault (how
// to go on with a damaged database, what an import file looks like).
QString fileErrorMessage(const FileError& error, const Texts& texts);
// Several such messages, one after the other.
QString fileErrorMessage(std::span<const FileError> errors, const Texts& texts);

// The reason alone: "It is a pipe, not a file."
QString fileFaultText(const FileError& error, const Texts& texts);

// How many values of the file at `path` a reader replaced because they lay
// beyond their range (value_limits.h).
QString valuesResetMessage(size_t count, const QString& path, const Texts& texts);

} // namespace listrel

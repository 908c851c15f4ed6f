// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/file_error.h"
#include "text/texts.h"

class QWidget;

namespace listrel::ui {

// Tells what went wrong with a file in an error box over `parent`: what was
// being done, the file and the reason, in the language in use. The one
// answer of the windows to a FileError.
void showFileError(QWidget* parent, const FileError& error, const Texts& texts);

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_error_box.h"

#include "io/file_error_message.h"
#include "message_box.h"
#include "text_edge.h"

namespace listrel::ui {

void showFileError(QWidget* parent, const FileError& error, const Texts& texts)
{
    MessageBox::show(parent, MessageBox::Icon::Error, programName(), fileErrorMessage(error, texts));
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_import_command.h"

#include "grocery/list_import.h"
#include "io/file_kinds.h"
#include "io/files.h"
#include "platform/file_dialog.h"
#include "platform/file_error_box.h"
#include "platform/values_reset.h"
#include "text/message_ids.h"

namespace listrel::ui {

bool importGroceryList(QWidget* window, const Texts& texts, PItem* parent)
{
    const QString path = FileDialog::getOpenFileName(window, texts.text(msg::ImportListTitle),
                                                     fileDialogFilter(FileKind::ListImport, texts));
    if (path.isEmpty())
        return false;
    const std::string category = texts.cp1252(msg::ImportedCategory);
    size_t resets = 0;
    const auto read = [&](std::string_view bytes) { return readGroceryImport(bytes, category, &resets); };
    try {
        appendImport(parent, readFileAs(path, FileKind::ListImport, read));
        tellValuesReset(window, texts, resets, path);
        return true;
    } catch (const FileError& error) {
        showFileError(window, error, texts);
        return false;
    }
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_import_command.h"

#include "grocery/list_import.h"
#include "grocery/list_import_file.h"
#include "io/file_kinds.h"
#include "io/files.h"
#include "platform/file_dialog.h"
#include "platform/file_error_box.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "platform/values_reset.h"
#include "text/message_ids.h"

#include <QLocale>
#include <QStringList>

namespace listrel::ui {

namespace {

// "Market > Dairy": where the imported categories went.
QString placeName(const PItem* parent)
{
    QStringList names;
    // Walks up from parent while the nodes are containers, prepending each one, so the outermost
    // name comes first: Dairy below Market gives "Market > Dairy". A parent that is not a
    // container gives an empty text, which selects the top-level message below.
    for (const PItem* node = parent; isContainer(node); node = node->Parent)
        names.prepend(shownText(static_cast<const PCat*>(node)->Caption));
    return names.join(QStringLiteral(" > "));
}

// Says how many products came in, where, and how many characters took their
// closest text; offers to put the products on the list.
void tellImported(QWidget* window, const Texts& texts, const ListImport& import, const PItem* parent)
{
    const QLocale locale;
    // The count is formatted in the user's locale, digit grouping included.
    const QString count = locale.toString(static_cast<qulonglong>(import.products.size()));
    const QString place = placeName(parent);
    QStringList paragraphs{place.isEmpty() ? texts.text(msg::ImportedProductsTop).arg(count)
                                           : texts.text(msg::ImportedProductsWhere).arg(count, place)};
    if (import.replaced > 0)
        paragraphs.append(texts.text(msg::ImportCharactersReplaced).arg(locale.toString(import.replaced)));
    // Paragraphs are joined with a blank line between them.
    const QString report = paragraphs.join(QStringLiteral("\r\n\r\n"));
    // When no products came in, the report is shown only as a notice, with no offer to put
    // anything on the list.
    if (import.products.empty()) {
        MessageBox::show(window, MessageBox::Icon::Information, texts.text(msg::NoticeTitle), report);
        return;
    }
    if (MessageBox::ask(window, texts.text(msg::QuestionTitle),
                        report + QStringLiteral("\r\n\r\n") + texts.text(msg::ImportPutOnList)))
        listImported(import.products);
}

} // namespace

bool importGroceryList(QWidget* window, const Texts& texts, PItem* parent)
{
    const QString path = FileDialog::getOpenFileName(window, texts.text(msg::ImportListTitle),
                                                     fileDialogFilter(FileKind::ListImport, texts));
    if (path.isEmpty())
        return false;
    // The imported-category text is passed to the reader as Windows-1252 bytes.
    const std::string category = texts.cp1252(msg::ImportedCategory);
    size_t resets = 0;
    // readFileAs hands the file's bytes to this lambda; the import parser fills resets, which is
    // reported after the append.
    const auto read = [&](std::string_view bytes) { return readListImportFile(bytes, category, &resets); };
    try {
        ListImport import = readFileAs(path, FileKind::ListImport, read);
        // Only the categories are moved out; import.products is still used below for the count and
        // the offer. The tree already holds the new categories before the user sees any message.
        appendImport(parent, std::move(import.categories));
        tellValuesReset(window, texts, resets, path);
        tellImported(window, texts, import, parent);
        return true;
    } catch (const FileError& error) {
        showFileError(window, error, texts);
        return false;
    }
}

} // namespace listrel::ui

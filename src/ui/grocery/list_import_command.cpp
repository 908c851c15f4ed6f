// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_import_command.h"

#include "grocery/list_import.h"
#include "grocery/list_import_file.h"
#include "io/file_kinds.h"
#include "io/files.h"
#include "model/byte_stream.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/values_reset.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <QLocale>
#include <QStringList>

namespace listrel::ui {

namespace {

// "Market > Dairy": where the imported categories went.
QString placeName(const PItem* parent)
{
    QStringList names;
    for (const PItem* node = parent; isContainer(node); node = node->Parent)
        names.prepend(fromCp1252(static_cast<const PCat*>(node)->Caption));
    return names.join(QStringLiteral(" > "));
}

// Says how many products came in, where, and how many characters took their
// closest text; offers to put the products on the list.
void tellImported(QWidget* window, const Texts& texts, const ListImport& import, const PItem* parent)
{
    const QLocale locale;
    const QString count = locale.toString(static_cast<qulonglong>(import.products.size()));
    const QString place = placeName(parent);
    QStringList paragraphs{place.isEmpty() ? texts.text(msg::ImportedProductsTop).arg(count)
                                           : texts.text(msg::ImportedProductsWhere).arg(count, place)};
    if (import.replaced > 0)
        paragraphs.append(texts.text(msg::ImportCharactersReplaced).arg(locale.toString(import.replaced)));
    const QString report = paragraphs.join(QStringLiteral("\r\n\r\n"));
    if (import.products.empty()) {
        MessageBox::show(window, MessageBox::Icon::Information, texts.text(msg::NoticeTitle), report);
        return;
    }
    if (MessageBox::ask(window, texts.text(msg::QuestionTitle),
                        report + QStringLiteral("\r\n\r\n") + texts.text(msg::ImportPutOnList)))
        listImported(import.products);
}

} // namespace

bool importGroceryList(QWidget* window, PProperties& props, PItem* parent)
{
    const auto msg = [&props](int32_t id) { return fromCp1252(props.getMsg(id)); };
    const QString path = FileDialog::getOpenFileName(window, msg(msg::ImportListTitle),
                                                     fileDialogFilter(FileKind::ListImport, props.texts()));
    if (path.isEmpty())
        return false;
    try {
        const std::string bytes = readWholeFile(path);
        size_t resets = 0;
        ListImport import = readListImportFile(bytes, props.getMsg(msg::ImportedCategory), &resets);
        appendImport(parent, std::move(import.categories));
        tellValuesReset(window, props.texts(), resets, path);
        tellImported(window, props.texts(), import, parent);
        return true;
    } catch (const ImportHeaderError&) {
        MessageBox::show(window, MessageBox::Icon::Warning, msg(msg::NoticeTitle),
                         msg(msg::ImportWrongFile) + QStringLiteral("\r\n\r\n") + msg(msg::ImportWrongFileHint));
    } catch (const FileOpenError&) {
        MessageBox::show(window, MessageBox::Icon::Error, msg(msg::WarningTitle), msg(msg::FileCannotOpen) + path);
    } catch (const StreamReadError&) {
        MessageBox::show(window, MessageBox::Icon::Error, msg(msg::WarningTitle), msg(msg::FileCannotOpen) + path);
    }
    return false;
}

} // namespace listrel::ui

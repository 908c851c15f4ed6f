// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_commands.h"

#include "grocery/list_document.h"
#include "grocery/product_entry.h"
#include "grocery_page.h"
#include "io/database_file.h"
#include "io/file_kinds.h"
#include "io/files.h"
#include "model/byte_stream.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/values_reset.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <QFileInfo>
#include <QWidget>

namespace listrel::ui {

ListCommands::ListCommands(PProperties& props, GroceryPage& grocery, QWidget* window)
    : QObject(window)
    , props_(props)
    , grocery_(grocery)
    , window_(window)
{
}

QString ListCommands::msg(int32_t id) const
{
    return fromCp1252(props_.getMsg(id));
}

QString ListCommands::fileFilter() const
{
    return fileDialogFilter(FileKind::GroceryList, props_.texts());
}

bool ListCommands::checkListEmpty()
{
    if (listHoldsProducts(props_.Trees.GroceryTree.get()))
        return false;
    MessageBox::show(window_, MessageBox::Icon::Information, msg(msg::NoticeTitle), msg(msg::ListEmpty));
    return true;
}

bool ListCommands::listUnsaved() const
{
    PItem* root = props_.Trees.GroceryTree.get();
    return listHoldsProducts(root) && (!savedList_ || *savedList_ != writeListDocument(root));
}

void ListCommands::markListSaved()
{
    savedList_ = writeListDocument(props_.Trees.GroceryTree.get());
}

void ListCommands::newList()
{
    if (listUnsaved() && MessageBox::ask(window_, msg(msg::QuestionTitle), msg(msg::SaveListFirst)))
        save();
    clearList(props_.Trees.GroceryTree.get());
    markListSaved();
    grocery_.rebuildProductViews();
    window_->setWindowTitle(fromCp1252(props_.ProductName) + QStringLiteral(" - List1.glx"));
    props_.ListNamed = false;
    Q_EMIT listStartedAnew();
}

void ListCommands::openList()
{
    const QString path = FileDialog::getOpenFileName(window_, QString(), fileFilter());
    if (!path.isEmpty())
        openListFile(path);
}

bool ListCommands::openListFile(const QString& path)
{
    std::unique_ptr<PItem> document;
    size_t resets = 0;
    const auto cannotOpen = [&] {
        MessageBox::show(window_, MessageBox::Icon::Error, msg(msg::WarningTitle), msg(msg::FileCannotOpen) + path);
        return false;
    };
    try {
        document = loadListDocument(path, &resets);
    } catch (const WrongVersionError&) {
        MessageBox::show(window_, MessageBox::Icon::Error, fromCp1252(props_.ProductName),
                         msg(msg::ListWrongVersion) + QStringLiteral("\r\n\r\n") + msg(msg::ListWrongVersionHint));
        return false;
    } catch (const FileOpenError&) {
        return cannotOpen();
    } catch (const StreamReadError&) {
        return cannotOpen();
    }
    mergeListDocument(props_.Trees.GroceryTree.get(), document.get());
    tellValuesReset(window_, props_.texts(), resets, path);
    window_->setWindowTitle(fromCp1252(props_.ProductName) + QStringLiteral(" - ") + QFileInfo(path).fileName());
    grocery_.rebuild();
    // Only a list that was read becomes the one Save writes: a file that could not be read is never overwritten.
    props_.ListFileName = path;
    props_.ListNamed = true;
    markListSaved();
    return true;
}

bool ListCommands::save()
{
    if (checkListEmpty())
        return false;
    return props_.ListNamed ? writeList(props_.ListFileName) : saveAs();
}

bool ListCommands::saveAs()
{
    if (checkListEmpty())
        return false;
    const QString path =
        FileDialog::getSaveFileName(window_, msg(msg::SaveListTitle), fileFilter(), QStringLiteral("glx"));
    if (path.isEmpty() || !writeList(path))
        return false;
    props_.ListFileName = path;
    props_.ListNamed = true;
    window_->setWindowTitle(fromCp1252(props_.ProductName) + QStringLiteral(" - ") + QFileInfo(path).fileName());
    return true;
}

bool ListCommands::writeList(const QString& path)
{
    try {
        saveListDocument(path, props_.Trees.GroceryTree.get());
        markListSaved();
        return true;
    } catch (const FileWriteError&) {
        MessageBox::show(window_, MessageBox::Icon::Error, fromCp1252(props_.ProductName),
                         msg(msg::FileCannotWrite) + path);
        return false;
    }
}

bool ListCommands::exitPrompt()
{
    if (!listHoldsProducts(props_.Trees.GroceryTree.get()))
        return true;
    using Answer = MessageBox::Answer;
    switch (MessageBox::choose(window_, MessageBox::Icon::Question, msg(msg::QuestionTitle), msg(msg::SaveListFirst),
                               {Answer::Yes, Answer::No, Answer::Cancel})) {
    case Answer::Yes:
        return save();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

} // namespace listrel::ui

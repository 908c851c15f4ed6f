// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_commands.h"

#include "grocery/list_document.h"
#include "grocery_page.h"
#include "io/file_kinds.h"
#include "platform/file_dialog.h"
#include "platform/file_error_box.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "platform/values_reset.h"
#include "text/message_ids.h"

#include <QFileInfo>
#include <QWidget>

namespace listrel::ui {

// The window is the QObject parent, so these commands live exactly as long as the window does.
ListCommands::ListCommands(PProperties& props, GroceryPage& grocery, QWidget* window)
    : QObject(window)
    , props_(props)
    , texts_(props.texts())
    , grocery_(grocery)
    , window_(window)
{
}

QString ListCommands::fileFilter() const
{
    return fileDialogFilter(FileKind::GroceryList, texts_);
}

bool ListCommands::checkListEmpty()
{
    // True means stop: nothing is on the list, and the user has been told so.
    if (listHoldsProducts(props_.Trees.GroceryTree.get()))
        return false;
    MessageBox::show(window_, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                     texts_.text(msg::ListEmpty));
    return true;
}

bool ListCommands::listUnsaved() const
{
    PItem* root = props_.Trees.GroceryTree.get();
    // An empty list never counts as unsaved. Otherwise the bytes a file would hold now are
    // compared with the last recorded ones. With nothing recorded yet, every non-empty list counts
    // as unsaved.
    return listHoldsProducts(root) && (!savedList_ || *savedList_ != writeListDocument(root));
}

void ListCommands::markListSaved()
{
    savedList_ = writeListDocument(props_.Trees.GroceryTree.get());
}

void ListCommands::newList()
{
    // The undo step is held until the method returns, so it spans the save, the clearing and the
    // rebuild.
    const UndoStep undoStep(window_, msg::UndoNewList);
    if (listUnsaved() && MessageBox::ask(window_, texts_.text(msg::QuestionTitle), texts_.text(msg::SaveListFirst)))
        save();
    clearList(props_.Trees.GroceryTree.get());
    // The empty list is recorded as saved, so listUnsaved stays false until products are added.
    markListSaved();
    grocery_.rebuildProductViews();
    window_->setWindowTitle(programName() + QStringLiteral(" - List1.glx"));
    // An unnamed list sends the next Save through Save As.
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
    try {
        // The file is read before the undo step and before any change, so a file that fails leaves
        // the current list as it was. resets counts the values reset while reading.
        document = loadListDocument(path, &resets);
    } catch (const FileError& error) {
        showFileError(window_, error, texts_);
        return false;
    }
    const UndoStep undoStep(window_, msg::UndoOpenList);
    mergeListDocument(props_.Trees.GroceryTree.get(), document.get());
    tellValuesReset(window_, texts_, resets, path);
    window_->setWindowTitle(programName() + QStringLiteral(" - ") + QFileInfo(path).fileName());
    // rebuild() redoes every view, the category tree included, not only the product views.
    grocery_.rebuild();
    // Only a list that was read becomes the one Save writes: a file that could not be read is never overwritten.
    props_.ListFileName = path;
    props_.ListNamed = true;
    // The state is recorded after the merge, so the merged list counts as saved.
    markListSaved();
    return true;
}

bool ListCommands::save()
{
    if (checkListEmpty())
        return false;
    // An unnamed list goes through the Save As dialog instead.
    return props_.ListNamed ? writeList(props_.ListFileName) : saveAs();
}

bool ListCommands::saveAs()
{
    if (checkListEmpty())
        return false;
    const QString path =
        FileDialog::getSaveFileName(window_, texts_.text(msg::SaveListTitle), fileFilter(), QStringLiteral("glx"));
    // A cancelled dialog or a failed write leaves the file name, the named flag and the caption
    // unchanged.
    if (path.isEmpty() || !writeList(path))
        return false;
    props_.ListFileName = path;
    props_.ListNamed = true;
    window_->setWindowTitle(programName() + QStringLiteral(" - ") + QFileInfo(path).fileName());
    return true;
}

bool ListCommands::writeList(const QString& path)
{
    try {
        saveListDocument(path, props_.Trees.GroceryTree.get());
        // The list is marked saved only after the write succeeded; a FileError skips this line.
        markListSaved();
        return true;
    } catch (const FileError& error) {
        showFileError(window_, error, texts_);
        return false;
    }
}

bool ListCommands::exitPrompt()
{
    // An empty list lets the program end without a question.
    if (!listHoldsProducts(props_.Trees.GroceryTree.get()))
        return true;
    using Answer = MessageBox::Answer;
    switch (MessageBox::choose(window_, MessageBox::Icon::Question, texts_.text(msg::QuestionTitle),
                               texts_.text(msg::SaveListFirst), {Answer::Yes, Answer::No, Answer::Cancel})) {
    case Answer::Yes:
        return save();
    case Answer::No:
        return true;
    // Cancel, and any answer other than Yes or No, keeps the program running.
    default:
        return false;
    }
}

} // namespace listrel::ui

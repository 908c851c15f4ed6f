// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick_list_dialog.h"

#include "ui_pick_list_dialog.h"

#include "app/caption_table.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "recipes/pick_list.h"
#include "text/message_ids.h"

#include <QKeyEvent>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>
#include <utility>

namespace listrel::ui {

// Asks whether an in-place edit may be committed, also when the text stayed
// the same, and finishes an edit still open when the dialog is confirmed.
class RowEditDelegate : public QStyledItemDelegate {
public:
    explicit RowEditDelegate(QObject* parent) : QStyledItemDelegate(parent)
    {
        connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { openEditor_ = nullptr; });
    }

    // True when the row may take the text.
    std::function<bool(const QModelIndex&, const QString&)> accepts;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        openEditor_ = QStyledItemDelegate::createEditor(parent, option, index);
        return openEditor_;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        accepted_ = accepts(index, editor->property("text").toString());
        if (accepted_)
            QStyledItemDelegate::setModelData(editor, model, index);
    }

    // Commits and closes the edit still open, if any; false when its text was refused.
    bool commitOpenEdit()
    {
        QWidget* editor = openEditor_;
        if (!editor)
            return true;
        accepted_ = true;
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor);
        return accepted_;
    }

private:
    mutable QPointer<QWidget> openEditor_;
    mutable bool accepted_ = true;
};

namespace {

QTreeWidgetItem* newRow(const QString& text)
{
    auto* row = new QTreeWidgetItem(QStringList(text));
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    return row;
}

} // namespace

PickListDialog::PickListDialog(PProperties& props, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::PickListDialog>())
    , props_(props)
    , texts_(props.texts())
{
    ui->setupUi(this);
    delegate_ = new RowEditDelegate(ui->entryList);
    delegate_->accepts = [this](const QModelIndex& index, const QString& text) { return acceptsEntry(index, text); };
    ui->entryList->setItemDelegate(delegate_);
    // Connected after the list's own handler, so that the box appears once
    // the edit box is gone and cannot commit a second time as it loses focus.
    connect(delegate_, &QAbstractItemDelegate::closeEditor, this, &PickListDialog::onEntryEditClosed);
    ui->entryList->installEventFilter(this);

    connect(ui->newButton, &QPushButton::clicked, this, &PickListDialog::onNewClicked);
    connect(ui->editButton, &QPushButton::clicked, this, &PickListDialog::onEditClicked);
    connect(ui->deleteButton, &QPushButton::clicked, this, &PickListDialog::onDeleteClicked);
    connect(ui->moveUpButton, &QPushButton::clicked, this, &PickListDialog::onMoveUpClicked);
    connect(ui->moveDownButton, &QPushButton::clicked, this, &PickListDialog::onMoveDownClicked);
    connect(ui->okButton, &QPushButton::clicked, this, &PickListDialog::onOkClicked);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

PickListDialog::~PickListDialog() = default;

bool PickListDialog::execute(PItem* listRoot)
{
    applyCaptions(texts_, {this});
    const PickListCaptions captions = pickListCaptions(props_.Trees, listRoot);
    setWindowTitle(texts_.text(captions.window));
    ui->entryList->headerItem()->setText(0, texts_.text(captions.column));

    ui->entryList->clear();
    unnamedRow_ = nullptr;
    for (const Text& name : pickListEntries(listRoot))
        ui->entryList->addTopLevelItem(newRow(shownText(name)));
    selectRow(ui->entryList->topLevelItem(0));

    if (exec() != QDialog::Accepted)
        return false;
    std::vector<Text> names;
    for (int i = 0; i < ui->entryList->topLevelItemCount(); ++i)
        names.push_back(storedText(ui->entryList->topLevelItem(i)->text(0)));
    replacePickList(listRoot, names);
    return true;
}

void PickListDialog::onOkClicked()
{
    // An entry still being typed belongs to the list too; a refused one keeps the dialog open.
    if (delegate_->commitOpenEdit())
        accept();
}

void PickListDialog::onNewClicked()
{
    QTreeWidgetItem* row = newRow(QStringLiteral("Untitled"));
    ui->entryList->addTopLevelItem(row);
    unnamedRow_ = row;
    selectRow(row);
    ui->entryList->editItem(row);
}

void PickListDialog::onEditClicked()
{
    if (QTreeWidgetItem* row = ui->entryList->currentItem()) {
        ui->entryList->setFocus();
        ui->entryList->editItem(row);
    }
}

void PickListDialog::onDeleteClicked()
{
    if (QTreeWidgetItem* row = ui->entryList->currentItem())
        removeRow(row);
}

void PickListDialog::removeRow(QTreeWidgetItem* row)
{
    const int index = ui->entryList->indexOfTopLevelItem(row);
    delete row;
    const int count = ui->entryList->topLevelItemCount();
    selectRow(ui->entryList->topLevelItem(index < count ? index : count - 1));
}

void PickListDialog::onMoveUpClicked()
{
    moveSelected(-1);
}

void PickListDialog::onMoveDownClicked()
{
    moveSelected(+1);
}

void PickListDialog::moveSelected(int step)
{
    QTreeWidgetItem* row = ui->entryList->currentItem();
    if (!row)
        return;
    QTreeWidgetItem* neighbour = ui->entryList->topLevelItem(ui->entryList->indexOfTopLevelItem(row) + step);
    if (!neighbour)
        return;
    const QString text = row->text(0);
    row->setText(0, neighbour->text(0));
    neighbour->setText(0, text);
    selectRow(neighbour);
}

bool PickListDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Shift+Up and Shift+Down in the list move the selected entry.
    if (watched == ui->entryList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ShiftModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveSelected(key->key() == Qt::Key_Up ? -1 : +1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PickListDialog::selectRow(QTreeWidgetItem* row)
{
    if (row) {
        ui->entryList->setCurrentItem(row);
        ui->entryList->scrollToItem(row);
    }
    ui->entryList->setFocus();
}

bool PickListDialog::acceptsEntry(const QModelIndex& index, const QString& text)
{
    QStringList others;
    for (int i = 0; i < ui->entryList->topLevelItemCount(); ++i) {
        if (i != index.row())
            others.append(ui->entryList->topLevelItem(i)->text(0));
    }
    refusal_ = unkeepableTextNotice(texts_, text);
    if (const std::optional<int32_t> warning = pickListEntryWarning(text, others); !refusal_ && warning)
        refusal_ = texts_.text(*warning);
    if (refusal_)
        return false;
    if (ui->entryList->topLevelItem(index.row()) == unnamedRow_)
        unnamedRow_ = nullptr;
    return true;
}

void PickListDialog::onEntryEditClosed()
{
    if (const std::optional<QString> told = std::exchange(refusal_, std::nullopt))
        MessageBox::show(this, MessageBox::Icon::Information, QStringLiteral("New Unit"), *told);
    // A new row that was not given a name goes again, instead of staying "Untitled".
    if (QTreeWidgetItem* unnamed = std::exchange(unnamedRow_, nullptr))
        removeRow(unnamed);
}

} // namespace listrel::ui

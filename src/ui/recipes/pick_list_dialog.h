// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>

class QModelIndex;
class QTreeWidgetItem;

namespace Ui {
class PickListDialog;
}

namespace listrel::ui {

class RowEditDelegate;

// The editor of a pick list (units, manners or meals): entries are added,
// renamed in place, deleted and moved, and OK makes them the list. An
// empty entry, one the list has already and one the data files cannot hold
// are refused: the row keeps its text, and a new row goes again.
class PickListDialog : public QDialog {
    Q_OBJECT

public:
    explicit PickListDialog(PProperties& props, QWidget* parent = nullptr);
    ~PickListDialog() override;

    // Edits the entries below `listRoot`, one of the three pick lists; on
    // OK they are replaced by the rows as shown. True when confirmed.
    bool execute(PItem* listRoot);

private:
    void onOkClicked();
    void onNewClicked();
    void onEditClicked();
    void onDeleteClicked();
    void onMoveUpClicked();
    void onMoveDownClicked();
    bool acceptsEntry(const QModelIndex& index, const QString& text);
    void onEntryEditClosed();
    void removeRow(QTreeWidgetItem* row);
    void moveSelected(int step);
    void selectRow(QTreeWidgetItem* row);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<Ui::PickListDialog> ui;
    PProperties& props_;
    Texts texts_;
    RowEditDelegate* delegate_ = nullptr;
    // Why the entry just edited was refused, told when its edit box closes.
    std::optional<QString> refusal_;
    // A row New added that has not been given a name yet.
    QTreeWidgetItem* unnamedRow_ = nullptr;
};

} // namespace listrel::ui

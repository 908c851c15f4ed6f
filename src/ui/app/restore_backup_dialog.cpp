// SPDX-License-Identifier: GPL-3.0-or-later
#include "restore_backup_dialog.h"

#include "ui_restore_backup_dialog.h"

#include "text/message_ids.h"

#include <QLocale>
#include <QPushButton>

namespace listrel::ui {

RestoreBackupDialog::RestoreBackupDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::RestoreBackupDialog>())
    , texts_(texts)
{
    ui->setupUi(this);
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->backupList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(ui->backupList, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* current) {
        ui->buttons->button(QDialogButtonBox::Ok)->setEnabled(current != nullptr);
    });
}

RestoreBackupDialog::~RestoreBackupDialog() = default;

QString RestoreBackupDialog::takenText(const BackupFile& backup)
{
    const QLocale locale;
    return backup.hasTime ? locale.toString(backup.taken, QLocale::ShortFormat)
                          : locale.toString(backup.taken.date(), QLocale::ShortFormat);
}

void RestoreBackupDialog::fill(const std::vector<BackupFile>& backups)
{
    setWindowTitle(texts_.text(msg::RestoreBackupTitle));
    ui->backupList->setHeaderLabels({texts_.text(msg::BackupDateColumn), texts_.text(msg::BackupRecipesColumn),
                                     texts_.text(msg::BackupProductsColumn)});
    ui->backupList->clear();
    const QLocale locale;
    for (const BackupFile& backup : backups) {
        auto* row = new QTreeWidgetItem(ui->backupList);
        row->setText(0, takenText(backup));
        row->setToolTip(0, backup.path);
        if (const std::optional<BackupContents> contents = backupContents(backup.path)) {
            row->setText(1, locale.toString(static_cast<qulonglong>(contents->recipes)));
            row->setText(2, locale.toString(static_cast<qulonglong>(contents->products)));
        } else {
            row->setText(1, texts_.text(msg::BackupUnreadable));
            row->setDisabled(true);
        }
    }
}

std::optional<BackupFile> RestoreBackupDialog::execute(const std::vector<BackupFile>& backups)
{
    fill(backups);
    ui->backupList->setCurrentItem(nullptr);
    for (int i = 0; i < ui->backupList->topLevelItemCount(); ++i)
        if (!ui->backupList->topLevelItem(i)->isDisabled()) {
            ui->backupList->setCurrentItem(ui->backupList->topLevelItem(i));
            break;
        }
    ui->buttons->button(QDialogButtonBox::Ok)->setEnabled(ui->backupList->currentItem() != nullptr);
    ui->backupList->setFocus();
    if (exec() != QDialog::Accepted || !ui->backupList->currentItem())
        return std::nullopt;
    return backups[static_cast<size_t>(ui->backupList->indexOfTopLevelItem(ui->backupList->currentItem()))];
}

} // namespace listrel::ui

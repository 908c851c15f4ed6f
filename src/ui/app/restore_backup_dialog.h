// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/backups.h"
#include "text/texts.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class RestoreBackupDialog;
}

namespace listrel::ui {

// File > Restore from Backup: the backups of the database with the day
// each was taken and how many recipes and products it holds, newest first.
class RestoreBackupDialog : public QDialog {
    Q_OBJECT

public:
    explicit RestoreBackupDialog(const Texts& texts, QWidget* parent = nullptr);
    ~RestoreBackupDialog() override;

    // The backup chosen, or none when cancelled.
    std::optional<BackupFile> execute(const std::vector<BackupFile>& backups);

    // A backup's date as the dialog and the question show it.
    static QString takenText(const BackupFile& backup);

private:
    void fill(const std::vector<BackupFile>& backups);

    std::unique_ptr<Ui::RestoreBackupDialog> ui;
    Texts texts_;
};

} // namespace listrel::ui

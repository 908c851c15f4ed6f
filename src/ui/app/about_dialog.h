// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

namespace listrel::ui {

// Help > About: the program's name and version, and where the user's data
// is kept, as text that can be selected and copied, so that the user knows
// what to back up.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(const Texts& texts, QWidget* parent = nullptr);
    ~AboutDialog() override;

    // Shows the program's current folders, modally: those of `databaseFile`.
    void execute(const QString& databaseFile);

private:
    void onOpenFolderClicked();

    std::unique_ptr<Ui::AboutDialog> ui;
    Texts texts_;
    QString dataFolder_;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "text/texts.h"

#include <QDialog>

#include <memory>

namespace Ui {
class FindDialog;
}

namespace listrel::ui {

// The find dialog of the grocery and the recipe page: a text to find in
// names (`nameEdit`) and one to find in comments or instructions
// (`commentEdit`). Each page keeps one, and with it the texts of its last search.
class FindDialog : public QDialog {
    Q_OBJECT

public:
    explicit FindDialog(const Texts& texts, QWidget* parent = nullptr);
    ~FindDialog() override;

    // Shows the dialog with the texts of the previous search; true when the
    // user chose Find, false when the dialog was cancelled (button or Escape).
    bool execute();

    // The texts to find, as the data files hold them.
    Text findText() const;
    Text findComment() const;

private:
    void onFindClicked();

    std::unique_ptr<Ui::FindDialog> ui;
    Texts texts_;
};

} // namespace listrel::ui

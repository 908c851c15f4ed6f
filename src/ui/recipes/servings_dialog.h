// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class ServingsDialog;
}

namespace listrel::ui {

// Asks for the number of servings a recipe is put onto the grocery list
// for. OK takes only a whole number from 1 up; anything else is refused
// with a message and the dialog stays open.
class ServingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit ServingsDialog(const Texts& texts, QWidget* parent = nullptr);
    ~ServingsDialog() override;

    // The servings confirmed, `proposed` offered first; none when the dialog was closed.
    std::optional<uint16_t> execute(uint16_t proposed);

private:
    void onOkClicked();

    std::unique_ptr<Ui::ServingsDialog> ui;
    Texts texts_;
    std::optional<uint16_t> servings_;
};

} // namespace listrel::ui

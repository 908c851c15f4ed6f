// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <QDialog>

#include <memory>

namespace Ui {
class BmiDialog;
}

namespace listrel::ui {

// The body mass index from weight and height, each in the unit chosen beside it.
class BmiDialog : public QDialog {
    Q_OBJECT

public:
    explicit BmiDialog(const Texts& texts, QWidget* parent = nullptr);
    ~BmiDialog() override;

    void execute();

private:
    void onCalculateClicked();

    std::unique_ptr<Ui::BmiDialog> ui;
    Texts texts_;
};

} // namespace listrel::ui

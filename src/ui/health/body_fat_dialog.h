// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <QDialog>

#include <memory>

namespace Ui {
class BodyFatDialog;
}

namespace listrel::ui {

// The percentage of body fat estimated from weight and waist, and for
// women wrist, hip and forearm too.
class BodyFatDialog : public QDialog {
    Q_OBJECT

public:
    explicit BodyFatDialog(const Texts& texts, QWidget* parent = nullptr);
    ~BodyFatDialog() override;

    void execute();

private:
    void onLengthUnitChanged();
    void onWeightUnitChanged();
    void onSexClicked();
    void onCalculateClicked();
    void clearResults();

    std::unique_ptr<Ui::BodyFatDialog> ui;
    Texts texts_;
};

} // namespace listrel::ui

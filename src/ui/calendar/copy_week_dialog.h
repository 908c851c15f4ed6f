// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <QDate>
#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class CopyWeekDialog;
}

namespace listrel::ui {

// Asks for the week to copy the week shown onto. Any day picks its whole
// week, the next week to start with; the week shown itself, and weeks the
// calendar does not hold whole, cannot be picked.
class CopyWeekDialog : public QDialog {
    Q_OBJECT

public:
    explicit CopyWeekDialog(const Texts& texts, QWidget* parent = nullptr);
    ~CopyWeekDialog() override;

    // The first day of the week picked for the week from `shown`, or none
    // when cancelled.
    std::optional<QDate> execute(QDate shown);

private:
    QDate pickedWeek() const;
    void showPickedWeek();

    std::unique_ptr<Ui::CopyWeekDialog> ui;
    Texts texts_;
    QDate shown_;
};

} // namespace listrel::ui

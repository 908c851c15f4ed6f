// SPDX-License-Identifier: GPL-3.0-or-later
#include "copy_week_dialog.h"

#include "ui_copy_week_dialog.h"

#include "calendar/event_grid.h"
#include "text/message_ids.h"

#include <QLocale>

namespace listrel::ui {

namespace {

QString longDate(QDate day)
{
    return QLocale().toString(day, QLocale::LongFormat);
}

// Weeks start on the weekday the week shown starts on.
Qt::DayOfWeek firstDayOf(QDate week)
{
    return static_cast<Qt::DayOfWeek>(week.dayOfWeek());
}

} // namespace

CopyWeekDialog::CopyWeekDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CopyWeekDialog>())
    , texts_(texts)
{
    ui->setupUi(this);
    ui->targetDayEdit->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    connect(ui->targetDayEdit, &QDateEdit::dateChanged, this, &CopyWeekDialog::showPickedWeek);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CopyWeekDialog::~CopyWeekDialog() = default;

std::optional<QDate> CopyWeekDialog::execute(QDate shown)
{
    shown_ = shown;
    const ShownDays held = heldWeeks(firstDayOf(shown));
    ui->targetDayEdit->setDateRange(held.first, held.last());
    ui->sourceLabel->setText(
        texts_.text(msg::CopyWeekSource).arg(longDate(shown), longDate(shown.addDays(DaysPerWeek - 1))));
    ui->targetDayEdit->setDate(shown.addDays(DaysPerWeek));
    showPickedWeek();
    ui->targetDayEdit->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return pickedWeek();
}

QDate CopyWeekDialog::pickedWeek() const
{
    return weekStart(ui->targetDayEdit->date(), firstDayOf(shown_));
}

void CopyWeekDialog::showPickedWeek()
{
    const QDate picked = pickedWeek();
    const bool another = picked != shown_;
    ui->okButton->setEnabled(another);
    ui->targetNoteLabel->setText(
        another ? texts_.text(msg::CopyWeekTarget).arg(longDate(picked), longDate(picked.addDays(DaysPerWeek - 1)))
                : texts_.text(msg::CopyWeekSameWeek));
}

} // namespace listrel::ui

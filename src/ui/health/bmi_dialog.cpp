// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmi_dialog.h"

#include "ui_bmi_dialog.h"

#include "app/caption_table.h"
#include "health/body_measures.h"
#include "platform/key_filter.h"

namespace listrel::ui {

BmiDialog::BmiDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::BmiDialog>())
    , texts_(texts)
{
    ui->setupUi(this);
    // Only digits can be typed, and any edit clears a shown result that the new value would make
    // stale.
    for (QLineEdit* box : {ui->weightEdit, ui->heightEdit}) {
        KeyFilter::install(box, KeyRule::Digits);
        connect(box, &QLineEdit::textEdited, ui->bmiValueLabel, &QLabel::clear);
    }
    for (auto [units, box] :
         {std::pair{ui->weightUnitCombo, ui->weightEdit}, std::pair{ui->heightUnitCombo, ui->heightEdit}}) {
        // A change of unit clears the result and focuses that unit's field, ready for a new value.
        connect(units, &QComboBox::currentIndexChanged, this, [this, box = box] {
            ui->bmiValueLabel->clear();
            box->setFocus();
        });
    }
    connect(ui->calculateButton, &QPushButton::clicked, this, &BmiDialog::onCalculateClicked);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

BmiDialog::~BmiDialog() = default;

void BmiDialog::execute()
{
    applyCaptions(texts_, {this});
    // Each opening starts with index 0, pounds and inches, but keeps the typed values.
    ui->weightUnitCombo->setCurrentIndex(0);
    ui->heightUnitCombo->setCurrentIndex(0);
    ui->weightEdit->setFocus();
    exec();
}

void BmiDialog::onCalculateClicked()
{
    // Nothing is calculated until both fields are filled. When bodyMassIndex gives no value, the
    // label stays as it was. A result is shown with two decimals in the default locale.
    if (ui->weightEdit->text().isEmpty() || ui->heightEdit->text().isEmpty())
        return;
    const auto weightUnit = ui->weightUnitCombo->currentIndex() == 0 ? WeightUnit::Pounds : WeightUnit::Kilograms;
    const auto heightUnit = ui->heightUnitCombo->currentIndex() == 0 ? LengthUnit::Inches : LengthUnit::Centimetres;
    if (const std::optional<double> bmi =
            bodyMassIndex(ui->weightEdit->text().toDouble(), weightUnit, ui->heightEdit->text().toDouble(), heightUnit))
        ui->bmiValueLabel->setText(QLocale().toString(*bmi, 'f', 2));
}

} // namespace listrel::ui

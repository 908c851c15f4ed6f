// SPDX-License-Identifier: GPL-3.0-or-later
#include "body_fat_dialog.h"

#include "ui_body_fat_dialog.h"

#include "app/caption_table.h"
#include "health/body_measures.h"
#include "platform/key_filter.h"
#include "text/message_ids.h"

namespace listrel::ui {

BodyFatDialog::BodyFatDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::BodyFatDialog>())
    , texts_(texts)
{
    ui->setupUi(this);
    for (QLineEdit* box : {ui->weightEdit, ui->waistEdit, ui->wristEdit, ui->hipEdit, ui->forearmEdit}) {
        KeyFilter::install(box, KeyRule::Digits);
        // A result stays only as long as the measures it came from.
        connect(box, &QLineEdit::textEdited, this, &BodyFatDialog::clearResults);
    }
    // A change of unit clears the fields measured in it, so no value is read in the wrong unit.
    connect(ui->lengthUnitCombo, &QComboBox::currentIndexChanged, this, &BodyFatDialog::onLengthUnitChanged);
    connect(ui->weightUnitCombo, &QComboBox::currentIndexChanged, this, &BodyFatDialog::onWeightUnitChanged);
    for (QRadioButton* sex : {ui->femaleRadio, ui->maleRadio})
        connect(sex, &QRadioButton::clicked, this, &BodyFatDialog::onSexClicked);
    connect(ui->calculateButton, &QPushButton::clicked, this, &BodyFatDialog::onCalculateClicked);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

BodyFatDialog::~BodyFatDialog() = default;

void BodyFatDialog::execute()
{
    applyCaptions(texts_, {this});
    // setCurrentIndex signals only when the index actually changes. The unit labels are therefore
    // set here too, for a dialog that opens with index 0 already chosen.
    ui->lengthUnitCombo->setCurrentIndex(0);
    ui->weightUnitCombo->setCurrentIndex(0);
    for (QLabel* unit : {ui->wristUnitLabel, ui->hipUnitLabel, ui->forearmUnitLabel})
        unit->setText(ui->lengthUnitCombo->currentText());
    clearResults();
    // Enables the women's fields to match whichever radio is still checked from the last opening.
    onSexClicked();
    ui->weightEdit->setFocus();
    exec();
}

void BodyFatDialog::clearResults()
{
    for (QLabel* result : {ui->bodyFatValueLabel, ui->leanWeightValueLabel, ui->fatWeightLabel})
        result->clear();
}

// The waist, wrist, hip and forearm fields are cleared because they were typed in the old unit;
// the weight stays.
void BodyFatDialog::onLengthUnitChanged()
{
    for (QLabel* unit : {ui->wristUnitLabel, ui->hipUnitLabel, ui->forearmUnitLabel})
        unit->setText(ui->lengthUnitCombo->currentText());
    for (QLineEdit* length : {ui->waistEdit, ui->wristEdit, ui->hipEdit, ui->forearmEdit})
        length->clear();
    clearResults();
    ui->waistEdit->setFocus();
}

void BodyFatDialog::onWeightUnitChanged()
{
    ui->weightEdit->clear();
    clearResults();
    ui->weightEdit->setFocus();
}

void BodyFatDialog::onSexClicked()
{
    const bool female = ui->femaleRadio->isChecked();
    // Wrist, hip and forearm are enabled only for women. A disabled field keeps its text.
    for (QLineEdit* womenOnly : {ui->wristEdit, ui->hipEdit, ui->forearmEdit})
        womenOnly->setEnabled(female);
    clearResults();
}

void BodyFatDialog::onCalculateClicked()
{
    BodyMeasures measures;
    measures.sex = ui->maleRadio->isChecked() ? Sex::Male : Sex::Female;
    measures.weightUnit = ui->weightUnitCombo->currentIndex() == 0 ? WeightUnit::Pounds : WeightUnit::Kilograms;
    measures.lengthUnit = ui->lengthUnitCombo->currentIndex() == 0 ? LengthUnit::Inches : LengthUnit::Centimetres;
    // An empty field counts as 0.
    measures.weight = ui->weightEdit->text().toDouble();
    measures.waist = ui->waistEdit->text().toDouble();
    measures.wrist = ui->wristEdit->text().toDouble();
    measures.hip = ui->hipEdit->text().toDouble();
    measures.forearm = ui->forearmEdit->text().toDouble();
    const std::optional<BodyFat> fat = bodyFat(measures);
    // When bodyFat gives no result, the earlier results are cleared rather than left standing.
    if (!fat) {
        clearResults();
        return;
    }
    const QLocale locale;
    // Both weights are shown as whole numbers followed by the weight unit's caption. The
    // percentage is shown with two decimals.
    const QString unit = QLatin1Char(' ') + ui->weightUnitCombo->currentText();
    ui->bodyFatValueLabel->setText(locale.toString(fat->percent, 'f', 2) + QLatin1Char('%'));
    ui->leanWeightValueLabel->setText(locale.toString(fat->leanWeight, 'f', 0) + unit);
    ui->fatWeightLabel->setText(texts_.text(msg::FatWeightStart) + locale.toString(fat->fatWeight, 'f', 0) + unit
                                + texts_.text(msg::FatWeightEnd));
}

} // namespace listrel::ui

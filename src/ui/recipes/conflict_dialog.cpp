// SPDX-License-Identifier: GPL-3.0-or-later
#include "conflict_dialog.h"

#include "ui_conflict_dialog.h"

#include "grocery/product_entry.h"
#include "platform/combo_boxes.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QLineEdit>

namespace listrel::ui {

namespace {

constexpr int TotalLength = 10;
constexpr int UnitLength = 15;

} // namespace

ConflictDialog::ConflictDialog(PProperties& props, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ConflictDialog>())
    , props_(props)
    , texts_(props.texts())
{
    ui->setupUi(this);
    ui->totalAmountCombo->lineEdit()->setMaxLength(TotalLength);
    ui->totalUnitCombo->lineEdit()->setMaxLength(UnitLength);
    KeyFilter::install(ui->totalAmountCombo, KeyRule::DecimalNumber);
    connect(ui->addAmountsButton, &QPushButton::clicked, this, &ConflictDialog::onAddAmountsClicked);
    connect(ui->keepListedButton, &QPushButton::clicked, this,
            [this] { chooseTotal(proposal_.current, proposal_.currentUnit); });
    connect(ui->takeNeededButton, &QPushButton::clicked, this,
            [this] { chooseTotal(proposal_.needed, proposal_.neededUnit); });
    connect(ui->addButton, &QPushButton::clicked, this, &ConflictDialog::onAddClicked);
    connect(ui->dontAddButton, &QPushButton::clicked, this, [this] {
        answer_.choice = ConflictAnswer::Choice::DontAdd;
        accept();
    });
    connect(ui->stopButton, &QPushButton::clicked, this, &QDialog::reject);
}

ConflictDialog::~ConflictDialog() = default;

ConflictAnswer ConflictDialog::execute(const ConflictProposal& proposal)
{
    answer_ = {ConflictAnswer::Choice::Stop, 0, {}, false};
    prepare(proposal);
    exec();
    answer_.doNotShowAgain = !ui->dontAskAgainCheck->isHidden() && ui->dontAskAgainCheck->isChecked();
    return answer_;
}

QString ConflictDialog::amountText(double amount) const
{
    return QLocale().toString(amount, 'f', 2);
}

// The total box takes no thousands separators.
QString ConflictDialog::totalText(double amount) const
{
    QLocale plain;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(amount, 'f', 2);
}

void ConflictDialog::prepare(const ConflictProposal& proposal)
{
    ui->productNameLabel->setText(shownText(proposal.product->Caption));
    ui->neededAmountLabel->setText(amountText(proposal.needed));
    ui->neededUnitLabel->setText(shownText(proposal.neededUnit));
    ui->currentAmountLabel->setText(amountText(proposal.current));
    ui->currentUnitLabel->setText(shownText(proposal.currentUnit));
    proposal_ = proposal;
    for (QWidget* onList : std::initializer_list<QWidget*>{ui->alreadyListedLabel, ui->currentLabel,
                                                           ui->currentAmountLabel, ui->currentUnitLabel})
        onList->setVisible(proposal.onList);
    // Numbers of units that do not convert are never added: the user picks one amount.
    ui->addAmountsButton->setVisible(proposal.onList && proposal.sum);
    for (QWidget* choice :
         std::initializer_list<QWidget*>{ui->unitsDifferLabel, ui->keepListedButton, ui->takeNeededButton})
        choice->setVisible(proposal.onList && !proposal.sum);
    ui->dontAskAgainCheck->setVisible(!proposal.onList);
    ui->dontAskAgainCheck->setChecked(false);
    const QString note = conversionNote(proposal, QLocale());
    ui->conversionLabel->setText(note);
    ui->conversionLabel->setVisible(!note.isEmpty());

    fillFromPickList(ui->totalUnitCombo, props_.Trees.UnitList.get());
    ui->totalUnitCombo->setCurrentText(shownText(proposal.totalUnit));
    ui->totalAmountCombo->setCurrentText(totalText(proposal.total));
    ui->totalAmountCombo->setFocus();
    ui->totalAmountCombo->lineEdit()->selectAll();
    adjustSize();
}

void ConflictDialog::onAddAmountsClicked()
{
    if (proposal_.sum)
        chooseTotal(*proposal_.sum, proposal_.totalUnit);
}

void ConflictDialog::chooseTotal(double amount, const Text& unit)
{
    ui->totalAmountCombo->setCurrentText(totalText(amount));
    ui->totalUnitCombo->setCurrentText(shownText(unit));
    ui->totalAmountCombo->setFocus();
}

void ConflictDialog::refuse(const QString& text, QWidget* field)
{
    MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle), text);
    field->setFocus();
}

void ConflictDialog::onAddClicked()
{
    const std::variant<double, int32_t> total = readTotal(ui->totalAmountCombo->currentText());
    if (const auto* refusal = std::get_if<int32_t>(&total)) {
        QString text = texts_.text(*refusal);
        if (*refusal == msg::NumberOutOfRange)
            text = text.arg(QLocale().toString(0), QLocale().toString(MaxAmount, 'f', 0));
        return refuse(text, ui->totalAmountCombo);
    }
    if (refuseUnkeepableText(this, texts_, ui->totalUnitCombo->currentText())) {
        ui->totalUnitCombo->setFocus();
        return;
    }
    answer_ = {ConflictAnswer::Choice::Add, std::get<double>(total),
               storedText(ui->totalUnitCombo->currentText().trimmed())};
    accept();
}

} // namespace listrel::ui

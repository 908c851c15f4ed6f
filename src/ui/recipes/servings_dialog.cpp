// SPDX-License-Identifier: GPL-3.0-or-later
#include "servings_dialog.h"

#include "ui_servings_dialog.h"

#include "app/caption_table.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "recipes/recipe_to_list.h"
#include "text/message_ids.h"

#include <QPushButton>

namespace listrel::ui {

ServingsDialog::ServingsDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ServingsDialog>())
    , texts_(texts)
{
    ui->setupUi(this);
    KeyFilter::install(ui->servingsEdit, KeyRule::Digits);
    // The buttons follow the platform's order; the caption table and the tests know them by these names.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ServingsDialog::onOkClicked);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ServingsDialog::~ServingsDialog() = default;

std::optional<uint16_t> ServingsDialog::execute(uint16_t proposed)
{
    servings_.reset();
    applyCaptions(texts_, {this});
    ui->servingsEdit->setText(QString::number(proposed));
    ui->servingsEdit->selectAll();
    ui->servingsEdit->setFocus();
    exec();
    return servings_;
}

void ServingsDialog::onOkClicked()
{
    const std::variant<uint16_t, int32_t> read = readServingsWanted(ui->servingsEdit->text());
    if (const auto* refusal = std::get_if<int32_t>(&read)) {
        MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle), texts_.text(*refusal));
        ui->servingsEdit->setFocus();
        ui->servingsEdit->selectAll();
        return;
    }
    servings_ = std::get<uint16_t>(read);
    accept();
}

} // namespace listrel::ui

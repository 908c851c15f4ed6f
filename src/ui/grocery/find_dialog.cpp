// SPDX-License-Identifier: GPL-3.0-or-later
#include "find_dialog.h"

#include "ui_find_dialog.h"

#include "app/caption_table.h"
#include "platform/text_edge.h"

namespace listrel::ui {

FindDialog::FindDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FindDialog>())
    , texts_(texts)
{
    ui->setupUi(this);
    connect(ui->findButton, &QPushButton::clicked, this, &FindDialog::onFindClicked);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

FindDialog::~FindDialog() = default;

bool FindDialog::execute()
{
    applyCaptions(texts_, {this});
    ui->nameEdit->setFocus();
    ui->nameEdit->selectAll();
    return exec() == QDialog::Accepted;
}

void FindDialog::onFindClicked()
{
    // A character the files cannot hold is in no name: say so instead of finding nothing.
    for (QLineEdit* box : {ui->nameEdit, ui->commentEdit}) {
        if (refuseUnkeepableText(this, texts_, box->text())) {
            box->setFocus();
            return;
        }
    }
    accept();
}

Text FindDialog::findText() const
{
    return storedText(ui->nameEdit->text());
}

Text FindDialog::findComment() const
{
    return storedText(ui->commentEdit->text());
}

} // namespace listrel::ui

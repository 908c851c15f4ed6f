// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_summary_dialog.h"

#include "ui_import_summary_dialog.h"

#include "exchange/import_report.h"
#include "io/file_error_message.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

namespace listrel::ui {

ImportSummaryDialog::ImportSummaryDialog(PProperties& props, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ImportSummaryDialog>())
    , props_(props)
{
    ui->setupUi(this);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->saveListButton, &QPushButton::clicked, this, &ImportSummaryDialog::onSaveListClicked);
}

ImportSummaryDialog::~ImportSummaryDialog() = default;

void ImportSummaryDialog::present(const ImportMergeResult& merged, const MealMasterReport* read)
{
    skipped_ = read ? read->skipped : std::vector<SkippedRecipe>();
    ui->summaryLabel->setText(importSummary(merged, read, props_));
    const bool anySkipped = !skipped_.empty();
    ui->skippedList->setPlainText(anySkipped ? fromCp1252(skippedRecipesText(skipped_, props_)) : QString());
    ui->skippedList->setVisible(anySkipped);
    ui->saveListButton->setVisible(anySkipped);
    show();
    raise();
    activateWindow();
}

void ImportSummaryDialog::onSaveListClicked()
{
    const QString path = FileDialog::getSaveFileName(this, msg(msg::SkippedRecipesTitle),
                                                     msg(msg::SaveSkippedRecipesFilter), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    try {
        saveSkippedRecipes(path, skipped_, props_);
    } catch (const FileError& error) {
        MessageBox::show(this, MessageBox::Icon::Error, fromCp1252(props_.ProductName),
                         fileErrorMessage(error, props_.texts()));
    }
}

QString ImportSummaryDialog::msg(int32_t id) const
{
    return fromCp1252(props_.getMsg(id));
}

} // namespace listrel::ui

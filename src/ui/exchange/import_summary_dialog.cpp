// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_summary_dialog.h"

#include "ui_import_summary_dialog.h"

#include "exchange/import_report.h"
#include "platform/file_dialog.h"
#include "platform/file_error_box.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

namespace listrel::ui {

ImportSummaryDialog::ImportSummaryDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ImportSummaryDialog>())
    , texts_(texts)
{
    ui->setupUi(this);
    // Wide enough that a line of the summary does not wrap when the window fits it.
    constexpr int SummaryCharacters = 48;
    ui->summaryLabel->setMinimumWidth(ui->summaryLabel->fontMetrics().averageCharWidth() * SummaryCharacters);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->saveListButton, &QPushButton::clicked, this, &ImportSummaryDialog::onSaveListClicked);
}

ImportSummaryDialog::~ImportSummaryDialog() = default;

void ImportSummaryDialog::present(const ImportMergeResult& merged, const MealMasterReport* read, const QString& notes)
{
    skipped_ = read ? read->skipped : std::vector<SkippedRecipe>();
    const QString summary = importSummary(merged, read, texts_);
    ui->summaryLabel->setText(notes.isEmpty() ? summary : summary + QStringLiteral("\n\n") + notes);
    const bool anySkipped = !skipped_.empty();
    ui->skippedList->setPlainText(anySkipped ? shownText(skippedRecipesText(skipped_, texts_)) : QString());
    ui->skippedList->setVisible(anySkipped);
    ui->saveListButton->setVisible(anySkipped);
    // Without the list of skipped recipes the window fits the summary; with
    // it, it grows again to give the list room.
    if (anySkipped)
        resize(size().expandedTo(sizeHint()));
    else
        adjustSize();
    show();
    raise();
    activateWindow();
}

void ImportSummaryDialog::onSaveListClicked()
{
    const QString path = FileDialog::getSaveFileName(this, texts_.text(msg::SkippedRecipesTitle),
                                                     texts_.text(msg::SaveSkippedRecipesFilter), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    try {
        saveSkippedRecipes(path, skipped_, texts_);
    } catch (const FileError& error) {
        showFileError(this, error, texts_);
    }
}

} // namespace listrel::ui

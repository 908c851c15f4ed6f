// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/import_merge.h"
#include "exchange/mealmaster_reader.h"
#include "text/texts.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

namespace Ui {
class ImportSummaryDialog;
}

namespace listrel::ui {

// What a recipe import did: the recipes read, left out and changed, the
// products made, and the list of damaged recipes left out, which the user
// can save as a text file. It stays open beside the main window until the
// user closes it.
class ImportSummaryDialog : public QDialog {
    Q_OBJECT

public:
    explicit ImportSummaryDialog(const Texts& texts, QWidget* parent = nullptr);
    ~ImportSummaryDialog() override;

    // `read` is what reading MealMaster text or a web page found; none for a
    // recipe exchange file. `notes` follow the summary (the pictures of a web page).
    void present(const ImportMergeResult& merged, const MealMasterReport* read, const QString& notes = {});

private:
    void onSaveListClicked();

    std::unique_ptr<Ui::ImportSummaryDialog> ui;
    Texts texts_;
    std::vector<SkippedRecipe> skipped_;
};

} // namespace listrel::ui

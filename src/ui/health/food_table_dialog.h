// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "food_table_model.h"
#include "health/food_table.h"
#include "text/texts.h"

#include <QDialog>

#include <memory>
#include <optional>

class QModelIndex;

namespace Ui {
class FoodTableDialog;
}

namespace listrel::ui {

// The food composition table of table.dat, read at the first showing and
// kept. The field above it narrows the rows as the user types. A
// double-click on a food hands its energy and nutrients to whoever opened
// the table and closes it.
class FoodTableDialog : public QDialog {
    Q_OBJECT

public:
    // `path` is the food composition table, read when the dialog is first shown.
    FoodTableDialog(const Texts& texts, QString path, QWidget* parent = nullptr);
    ~FoodTableDialog() override;

    // Shows the table, whose values are per 100 g; the nutrients of the food
    // double-clicked, none when the table was closed otherwise or table.dat
    // could not be read (which the user is told). When `productUnit` names
    // another weight, the user may have the values scaled to it.
    std::optional<FoodNutrients> execute(const QString& productUnit = {});

private:
    bool load();
    void onFilterEdited(const QString& typed);
    void onFoodDoubleClicked(const QModelIndex& index);

    std::unique_ptr<Ui::FoodTableDialog> ui;
    Texts texts_;
    QString path_;
    FoodTable table_;
    std::unique_ptr<FoodSearch> search_;
    FoodTableModel* model_;
    std::optional<FoodNutrients> picked_;
    QString productUnit_;
};

} // namespace listrel::ui

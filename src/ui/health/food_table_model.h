// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "health/food_table.h"

#include <QAbstractTableModel>

#include <vector>

namespace listrel::ui {

// The foods of a table that the filter lets through, for a view: the texts
// are made only for the rows the view shows, so a table of a million foods
// costs the view nothing it does not draw.
class FoodTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit FoodTableModel(QObject* parent = nullptr);

    // Shows `table` (kept by the caller), every food.
    void setTable(const FoodTable* table);
    // Shows every food of the table, without a list of them.
    void showAll();
    // Shows these foods of the table, by index, in this order.
    void showFoods(std::vector<size_t> foods);
    // The index in the table of the food in `row`.
    size_t food(int row) const { return all_ ? static_cast<size_t>(row) : shown_[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const FoodTable* table_ = nullptr;
    bool all_ = true;
    std::vector<size_t> shown_;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

#include <vector>

namespace listrel::ui {

// The ingredients of one recipe as the rows of the recipe editor's
// ingredient list, in the order of their names: the name with its tick
// box, the amount, the unit and the manner. A row keeps only its
// ingredient; its texts are made when the view shows it, so that a recipe
// of a million ingredients costs no more than their order.
class IngredientModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Amount, Unit, Manner, ColumnCount };

    explicit IngredientModel(QObject* parent = nullptr);

    // Shows the ingredients of `recipe`, none without one.
    void setRecipe(PRecipe* recipe);
    PIngredient* ingredient(const QModelIndex& index) const;
    // The row of the first ingredient of that name; -1 when there is none.
    int rowNamed(const QString& name) const;
    // Takes the row out of the list, and its ingredient out of the recipe.
    void removeRow(int row);
    // The row's amount changed.
    void amountChanged(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The column captions follow the language.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;

private:
    PRecipe* recipe_ = nullptr;
    std::vector<PIngredient*> rows_;
    QStringList captions_;
    QIcon icon_;
};

} // namespace listrel::ui

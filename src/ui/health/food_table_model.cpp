// SPDX-License-Identifier: GPL-3.0-or-later
#include "food_table_model.h"

#include "platform/text_edge.h"

namespace listrel::ui {

FoodTableModel::FoodTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void FoodTableModel::setTable(const FoodTable* table)
{
    beginResetModel();
    table_ = table;
    all_ = true;
    shown_.clear();
    endResetModel();
}

void FoodTableModel::showAll()
{
    beginResetModel();
    all_ = true;
    shown_ = {};
    endResetModel();
}

void FoodTableModel::showFoods(std::vector<size_t> foods)
{
    beginResetModel();
    all_ = false;
    shown_ = std::move(foods);
    endResetModel();
}

int FoodTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table_)
        return 0;
    return static_cast<int>(all_ ? table_->size() : shown_.size());
}

int FoodTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FoodTableColumns);
}

QVariant FoodTableModel::data(const QModelIndex& index, int role) const
{
    if (!table_ || !index.isValid())
        return {};
    const size_t column = static_cast<size_t>(index.column());
    if (role == Qt::TextAlignmentRole)
        return column == 0 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const size_t food = this->food(index.row());
    return column == 0 ? shownText(table_->name(food)) : foodValueText(table_->value(food, column - 1));
}

QVariant FoodTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!table_ || orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const auto column = static_cast<size_t>(section);
    return column < table_->captions().size() ? shownText(table_->captions()[column]) : QString();
}

} // namespace listrel::ui

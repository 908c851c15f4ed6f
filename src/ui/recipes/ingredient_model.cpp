// SPDX-License-Identifier: GPL-3.0-or-later
#include "ingredient_model.h"

#include "model/item_tree.h"
#include "platform/icons.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "recipes/ingredient_entry.h"
#include "text/message_ids.h"

#include <QLocale>

#include <algorithm>

namespace listrel::ui {

IngredientModel::IngredientModel(QObject* parent)
    : QAbstractTableModel(parent)
    , captions_(ColumnCount)
    , icon_(programIcon("product"))
{
}

void IngredientModel::setRecipe(PRecipe* recipe)
{
    // A full reset is used because the whole row set is replaced; views drop every index they
    // held.
    beginResetModel();
    recipe_ = recipe;
    rows_.clear();
    if (recipe) {
        // Only the recipe's direct children that are ingredients become rows; other kinds of node
        // are skipped.
        for (PItem* node = recipe->FirstChild; node; node = node->Next)
            if (auto* ingredient = as<PIngredient>(node))
                rows_.push_back(ingredient);
        // In the order of the names as shown, the ingredients of one name as the recipe holds them.
        std::stable_sort(rows_.begin(), rows_.end(), [](const PIngredient* a, const PIngredient* b) {
            // shownBefore compares the names in their shown order. Equal names keep their recipe
            // order because the sort is stable.
            return shownBefore(ingredientName(*a), ingredientName(*b));
        });
    }
    endResetModel();
}

PIngredient* IngredientModel::ingredient(const QModelIndex& index) const
{
    // An invalid or out-of-range index gives null. Every other member treats null as "no
    // ingredient here".
    return index.isValid() && static_cast<size_t>(index.row()) < rows_.size() ? rows_[static_cast<size_t>(index.row())]
                                                                              : nullptr;
}

int IngredientModel::rowNamed(const QString& name) const
{
    const Text stored = storedText(name);
    // The search walks the rows in their sorted order, so the first match is the first row of that
    // name as shown.
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const PIngredient* row) { return ingredientName(*row) == stored; });
    // A name the data cannot hold names no ingredient.
    return found == rows_.end() || shownText(stored) != name ? -1 : static_cast<int>(found - rows_.begin());
}

void IngredientModel::removeRow(int row)
{
    // A row outside the list is ignored without a change.
    if (row < 0 || static_cast<size_t>(row) >= rows_.size())
        return;
    beginRemoveRows({}, row, row);
    // The pointer is read before erase removes its slot. The node leaves the tree between
    // beginRemoveRows and endRemoveRows, so views never see a count that disagrees with rows_.
    PIngredient* gone = rows_[static_cast<size_t>(row)];
    rows_.erase(rows_.begin() + row);
    removeNode(gone, ProductsInUse());
    endRemoveRows();
}

void IngredientModel::amountChanged(int row)
{
    const QModelIndex amount = index(row, Amount);
    // Only the one amount cell and its display text are refreshed; the row order stays as it was.
    Q_EMIT dataChanged(amount, amount, {Qt::DisplayRole});
}

int IngredientModel::rowCount(const QModelIndex& parent) const
{
    // A table has children only under the root.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int IngredientModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant IngredientModel::data(const QModelIndex& index, int role) const
{
    const PIngredient* shown = ingredient(index);
    if (!shown)
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case Name:
            return shownText(ingredientName(*shown));
        case Amount:
            // The amount is worked out against the recipe. Without a recipe the cell stays empty.
            return recipe_ ? shownAmount(*shown, *recipe_, QLocale()) : QString();
        case Unit:
            return shownText(shown->UnitName);
        case Manner:
            return shownText(shown->Manner);
        default:
            return {};
        }
    case Qt::DecorationRole:
        return column == Name ? QVariant(icon_) : QVariant();
    case Qt::CheckStateRole:
        // The tick box lives in the name column and mirrors the ingredient's Checked flag.
        return column == Name ? QVariant(shown->Checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        return column == Amount ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

bool IngredientModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    PIngredient* ticked = ingredient(index);
    // Only the tick of the name column can be set. Any other cell or role returns false, and the
    // view keeps its old value.
    if (!ticked || index.column() != Name || role != Qt::CheckStateRole)
        return false;
    // Each tick is its own undo step.
    const UndoStep undoStep(this, msg::UndoEditRecipe);
    ticked->Checked = value.value<Qt::CheckState>() == Qt::Checked;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags IngredientModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // No column is ItemIsEditable, so the view offers no in-place text editing; only the name
    // column can be ticked.
    return index.column() == Name ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant IngredientModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other orientations, roles and sections fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return captions_[section];
}

bool IngredientModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // DisplayRole and EditRole both set the single caption stored for the section.
    const bool caption = role == Qt::DisplayRole || role == Qt::EditRole;
    if (orientation != Qt::Horizontal || !caption || section < 0 || section >= ColumnCount)
        return false;
    captions_[section] = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

} // namespace listrel::ui

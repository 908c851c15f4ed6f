// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QMenu;
class QModelIndex;
class QPoint;
class QTreeView;

namespace listrel {
class PIngredient;
class PRecipe;
} // namespace listrel

namespace listrel::ui {

class IngredientModel;

// What the ingredient list of the recipe editor (`ingredientList`) does
// with the mouse and the keys: its check boxes tick the ingredients of the
// recipe shown, a click into the amount column adds one to the shown amount
// (the right button takes one away), Delete removes the selected
// ingredient, a double click edits it and a right click elsewhere opens the
// ingredient popup.
class IngredientList : public QObject {
    Q_OBJECT

public:
    // The list shows the rows of `model`.
    IngredientList(QTreeView* view, IngredientModel* model, QMenu* popup);

    // The recipe whose ingredients the rows show.
    void setRecipe(PRecipe* recipe) { recipe_ = recipe; }
    // Shows the recipe's ingredients anew, the first one selected.
    void refill();

    PIngredient* selected() const;
    // The name shown in the selected row.
    QString selectedCaption() const;
    // Whether the list has the focus and a selected row: the commands on a row apply.
    bool rowFocused() const;
    bool hasFocus() const;
    // A locked list waits for an edit to end: its rows stay as they are meanwhile.
    void setLocked(bool locked);
    // Whether the last mouse release in the list fell outside the amount column:
    // a click there changes the amount, so it edits nothing.
    bool moveFlag() const { return moveFlag_; }

    // Removes the selected ingredient from its recipe, without asking, and
    // selects the row that takes its place, else the one before it.
    void removeSelected();
    // Selects the row of that caption and gives the list the focus.
    void select(const QString& caption);

Q_SIGNALS:
    void editRequested();
    // The focus, the selection or the rows changed: the commands that apply change.
    void commandsChanged();

private:
    void released(const QModelIndex& row, Qt::MouseButton button, int x, const QPoint& globalPos);
    bool inAmountColumn(int x) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTreeView* view_;
    IngredientModel* model_;
    QMenu* popup_;
    PRecipe* recipe_ = nullptr;
    bool moveFlag_ = true;
};

} // namespace listrel::ui

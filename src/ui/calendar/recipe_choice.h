// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <QTreeWidget>

// The recipe trees of the calendar: the event dialog's and the planner's,
// whose recipes are dragged onto the days.

namespace listrel::ui {

// Fills `view` with elements of its own for the categories and recipes
// below `recipeRoot`, without ingredients, the first category expanded.
void fillRecipeChoices(QTreeWidget* view, PItem* recipeRoot);

// A tree of recipe choices whose recipes can be dragged by name.
class RecipeDragTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit RecipeDragTree(QWidget* parent = nullptr);

    // What a drag of `items` carries: the first recipe's name; none when no recipe is among them.
    QMimeData* dragData(const QList<QTreeWidgetItem*>& items) const;

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
};

} // namespace listrel::ui

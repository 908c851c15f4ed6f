// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTreeWidget>

class QMimeData;

// A recipe dragged onto the calendar's days, from the recipes page or from
// the planner's recipe panel, carries its name.

namespace listrel::ui {

// The dragged recipe's name, UTF-8.
inline constexpr char RecipeMimeType[] = "application/x-listrel-recipe";

// Puts the name of the first recipe among `items` on `data`; false when no
// recipe is among them.
bool addRecipeDragData(QMimeData& data, const QList<QTreeWidgetItem*>& items);

// The recipes page's tree: a drag of a recipe carries its name beside the
// tree's own data, with which the recipe moves within the tree.
class RecipeTreeView : public QTreeWidget {
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
};

} // namespace listrel::ui

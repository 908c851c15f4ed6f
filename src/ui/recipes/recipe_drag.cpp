// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_drag.h"

#include "platform/node_item.h"
#include "platform/text_edge.h"

#include <QMimeData>

namespace listrel::ui {

bool addRecipeDragData(QMimeData& data, const QList<QTreeWidgetItem*>& items)
{
    for (const QTreeWidgetItem* item : items)
        if (const auto* recipe = nodeAs<PRecipe>(item)) {
            data.setData(RecipeMimeType, shownText(recipe->Caption).toUtf8());
            data.setText(shownText(recipe->Caption));
            return true;
        }
    return false;
}

QStringList RecipeTreeView::mimeTypes() const
{
    return QTreeWidget::mimeTypes() << QString::fromLatin1(RecipeMimeType);
}

QMimeData* RecipeTreeView::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    QMimeData* data = QTreeWidget::mimeData(items);
    if (data)
        addRecipeDragData(*data, items);
    return data;
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ingredient_list.h"

#include "ingredient_model.h"
#include "platform/undo_history.h"
#include "recipes/ingredient_entry.h"
#include "text/message_ids.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeView>

namespace listrel::ui {

IngredientList::IngredientList(QTreeView* view, IngredientModel* model, QMenu* popup)
    : QObject(view)
    , view_(view)
    , model_(model)
    , popup_(popup)
{
    // The list is a child of the view, so Qt deletes it with the view. The selection model used
    // below exists only after setModel, so the connection to it must come after this line.
    view_->setModel(model_);
    view_->installEventFilter(this);
    // Mouse clicks reach the viewport, not the tree view itself. This second filter is where
    // releases are seen; the filter on the view handles focus and keys.
    view_->viewport()->installEventFilter(this);
    // The release before a double click has already set moveFlag_. So a double click in the amount
    // column changes the amount and opens no edit.
    connect(view_, &QTreeView::doubleClicked, this, [this] {
        if (moveFlag_)
            Q_EMIT editRequested();
    });
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, &IngredientList::commandsChanged);
}

void IngredientList::refill()
{
    // The blocker keeps currentChanged quiet while the rows are reset and the first row is made
    // current, so refill emits no commandsChanged.
    const QSignalBlocker quiet(view_->selectionModel());
    model_->setRecipe(recipe_);
    if (model_->rowCount() > 0)
        view_->setCurrentIndex(model_->index(0, IngredientModel::Name));
}

PIngredient* IngredientList::selected() const
{
    return model_->ingredient(view_->currentIndex());
}

QString IngredientList::selectedCaption() const
{
    const QModelIndex row = view_->currentIndex();
    return row.isValid() ? row.siblingAtColumn(IngredientModel::Name).data().toString() : QString();
}

bool IngredientList::rowFocused() const
{
    // selected() is null when the current index is invalid or past the rows, so an empty list
    // never counts as focused on a row.
    return view_->hasFocus() && selected();
}

bool IngredientList::hasFocus() const
{
    return view_->hasFocus();
}

void IngredientList::setLocked(bool locked)
{
    view_->setEnabled(!locked);
}

// The amount column runs from the right edge of the name column to its own right edge, both included.
bool IngredientList::inAmountColumn(int x) const
{
    const QHeaderView* header = view_->header();
    // Sections 0 and 1 are the Name and Amount columns. For example, with name at 0 and 150 wide
    // and amount 80 wide, x from 150 to 230 counts as the amount column.
    const int nameEnd = header->sectionViewportPosition(0) + header->sectionSize(0);
    const int amountEnd = header->sectionViewportPosition(1) + header->sectionSize(1);
    return x >= nameEnd && x <= amountEnd;
}

void IngredientList::released(const QModelIndex& row, Qt::MouseButton button, int x, const QPoint& globalPos)
{
    PIngredient* ingredient = model_->ingredient(row);
    // Every release sets moveFlag_, even one on no row. A release in the amount column returns
    // early and skips the selection handling and commandsChanged.
    moveFlag_ = !inAmountColumn(x);
    if (!moveFlag_) {
        // Left adds one and right takes one away. Any other button in the amount column, or a
        // click beside a row, changes nothing but still returns.
        if (ingredient && recipe_ && (button == Qt::LeftButton || button == Qt::RightButton)) {
            const UndoStep undoStep(view_, msg::UndoChangeAmount);
            stepIngredientAmount(*ingredient, *recipe_, button == Qt::LeftButton ? +1 : -1);
            model_->amountChanged(row.row());
        }
        return;
    }
    // A release below the last row clears the selection and the current row, so the commands on a
    // row stop applying.
    if (!row.isValid()) {
        view_->clearSelection();
        view_->setCurrentIndex({});
    }
    Q_EMIT commandsChanged();
    if (button == Qt::RightButton && popup_)
        popup_->popup(globalPos);
}

void IngredientList::removeSelected()
{
    const QModelIndex row = view_->currentIndex();
    if (!model_->ingredient(row))
        return;
    const UndoStep undoStep(view_, msg::UndoRemoveIngredient);
    const int index = row.row();
    model_->removeRow(index);
    const int count = model_->rowCount();
    // Removing row 2 of 3 leaves 2 rows, so min(2, 1) selects row 1, the one before. Removing row
    // 0 selects the new row 0, which took its place.
    if (count > 0)
        view_->setCurrentIndex(model_->index(std::min(index, count - 1), IngredientModel::Name));
    view_->setFocus();
    Q_EMIT commandsChanged();
}

void IngredientList::select(const QString& caption)
{
    if (const int row = model_->rowNamed(caption); row >= 0) {
        const QModelIndex found = model_->index(row, IngredientModel::Name);
        view_->setCurrentIndex(found);
        view_->scrollTo(found);
    }
    view_->setFocus();
}

bool IngredientList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            Q_EMIT commandsChanged();
            break;
        case QEvent::KeyPress:
            // Delete is consumed only when there is a current row; otherwise the key goes on to
            // the view.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && view_->currentIndex().isValid()) {
                removeSelected();
                return true;
            }
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Any watched object other than the view is its viewport.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        released(view_->indexAt(at), mouse->button(), at.x(), mouse->globalPosition().toPoint());
    }
    // The base filter returns false, so the view still handles every event, including the release
    // that selects the row.
    return QObject::eventFilter(watched, event);
}

} // namespace listrel::ui

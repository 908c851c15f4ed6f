// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_to_list_dialogs.h"

#include "conflict_dialog.h"
#include "model/value_limits.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "progress_window.h"
#include "servings_dialog.h"
#include "text/message_ids.h"

#include <QLocale>
#include <QScopedValueRollback>

namespace listrel::ui {

RecipeToListDialogs::RecipeToListDialogs(PProperties& props, QWidget* window)
    : QObject(window)
    , props_(props)
    , texts_(props.texts())
    , servings_(new ServingsDialog(texts_, window))
    , conflict_(new ConflictDialog(props, window))
    , progress_(new ProgressWindow(window))
{
}

RecipeToListEnd RecipeToListDialogs::addRecipe(const PRecipe& recipe, Progress progress)
{
    const UndoStep undoStep(this, msg::UndoRecipeToList);
    const QScopedValueRollback shown(shown_, progress);
    const RecipeToListEnd end = addRecipeToList(recipe, props_.settings, *this);
    if (end == RecipeToListEnd::NothingTicked)
        MessageBox::show(servings_->parentWidget(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::RecipeNothingTicked));
    return end;
}

std::optional<uint16_t> RecipeToListDialogs::servings(uint16_t proposed)
{
    return servings_->execute(proposed);
}

ConflictAnswer RecipeToListDialogs::conflict(const ConflictProposal& proposal)
{
    return conflict_->execute(proposal);
}

void RecipeToListDialogs::limitReached(const PProduct& product)
{
    const QString limit = QLocale().toString(MaxAmount, 'f', 0);
    MessageBox::show(qobject_cast<QWidget*>(parent()), MessageBox::Icon::Warning, texts_.text(msg::WarningTitle),
                     texts_.text(msg::AmountLimited).arg(shownText(product.Caption), limit));
}

void RecipeToListDialogs::progress()
{
    if (shown_ == Progress::Shown)
        progress_->start();
}

} // namespace listrel::ui

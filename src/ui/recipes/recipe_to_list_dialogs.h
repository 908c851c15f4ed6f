// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "recipes/recipe_to_list.h"

#include <QObject>

class QWidget;

namespace listrel::ui {

class ConflictDialog;
class ServingsDialog;
class ProgressWindow;

// The windows that answer the questions of putting recipes onto the
// grocery list: the servings, the question about each product, and the
// progress window. The recipes page and the calendar share them.
class RecipeToListDialogs : public QObject, public RecipeToListPrompts {
    Q_OBJECT

public:
    // The windows belong to `window`.
    RecipeToListDialogs(PProperties& props, QWidget* window);

    enum class Progress { Shown, Hidden };
    // Puts a recipe onto the list for the servings the user asks for; the
    // progress window shows afterwards where `progress` says so.
    RecipeToListEnd addRecipe(const PRecipe& recipe, Progress progress);

    std::optional<uint16_t> servings(uint16_t proposed) override;
    ConflictAnswer conflict(const ConflictProposal& proposal) override;
    void progress() override;
    void limitReached(const PProduct& product) override;

private:
    PProperties& props_;
    Texts texts_;
    ServingsDialog* servings_;
    ConflictDialog* conflict_;
    ProgressWindow* progress_;
    Progress shown_ = Progress::Hidden;
};

} // namespace listrel::ui

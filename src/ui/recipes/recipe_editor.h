// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "model/item.h"
#include "recipes/instruction_cleanup.h"
#include "text/texts.h"

#include <QWidget>

#include <memory>

class QMenu;
class QTreeView;

namespace Ui {
class RecipeEditor;
}

namespace listrel::ui {

class IngredientList;
class PictureTab;
class StatisticsTab;

// The recipe editor: the instructions, the ingredients (shown here, edited
// by the ingredient panel), the picture and the statistics of one recipe,
// each on a page of its own. Every change is stored into the recipe at once,
// so the database that is saved holds it; there is no separate save step.
class RecipeEditor : public QWidget {
    Q_OBJECT

public:
    // A right click into the ingredient list opens `ingredientPopup`.
    RecipeEditor(const PProperties& props, QMenu* ingredientPopup, QWidget* parent = nullptr);
    ~RecipeEditor() override;

    // Shows `recipe`, or empties the editor without one.
    void setRecipe(PRecipe* recipe);
    // Shows the recipe again after its ingredients changed.
    void refresh();
    // Cleans the selected part of the instructions, or all of them without a selection.
    void cleanInstructions(InstructionCleanup how);
    // Turns to the ingredients.
    void showIngredients();
    // Turns to the instructions and selects the first place `text` stands, in its letter case.
    void showInInstructions(const QString& text);

    IngredientList& ingredients() { return *ingredients_; }
    QTreeView* ingredientView() const;

Q_SIGNALS:
    // Another page of the editor is shown.
    void pageChanged();

private:
    void onInstructionsEdited();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<Ui::RecipeEditor> ui;
    Texts texts_;
    PRecipe* recipe_ = nullptr;
    IngredientList* ingredients_;
    PictureTab* picture_;
    StatisticsTab* statistics_;
};

} // namespace listrel::ui

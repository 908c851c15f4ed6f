// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "exchange/import_merge.h"
#include "exchange/mealmaster_reader.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QWidget;

namespace listrel::ui {

class GroceryPage;
class RecipesPage;
class ChooseCategoryDialog;
class ImportSummaryDialog;
class ImportTextDialog;
class RecipeTickDialog;

// Recipes in and out: imports of MealMaster files (in the encoding chosen
// in the tick dialog, which is kept), of MealMaster text pasted from the
// clipboard and of recipe exchange files, each through the tick dialog and
// the import merge, MealMaster imports followed by their summary; exports
// of ticked recipes to either kind of file.
class RecipeExchangeCommands : public QObject {
    Q_OBJECT

public:
    RecipeExchangeCommands(PProperties& props, GroceryPage& grocery, RecipesPage& recipes, QWidget* window);
    ~RecipeExchangeCommands() override;

    // The Import Recipes submenu, for the Edit menu.
    QMenu* importMenu() const { return importMenu_; }

    void chooseMealMasterFile();
    void pasteMealMaster();
    void chooseRecipeFile();

    // Import the file at `path` (named on the command line, or chosen).
    void importRecipeFile(const QString& path);
    void importMealMasterFile(const QString& path);

    // The user ticks the recipes to export in the tick dialog; false when cancelled.
    bool tickRecipesForExport();

    // MealMaster text taken from the clipboard, through the tick dialog and
    // the merge; false, with nothing said, when the text holds no recipe at all.
    bool importMealMasterText(const QString& text);
    // The recipes of another import: the user ticks them; false when cancelled.
    bool tickForImport(PItem* imported);
    // Merges what was ticked and shows the summary, with `notes` below it.
    void mergeTickedAndSummarise(PItem* imported, const MealMasterReport& read, const QString& notes);

Q_SIGNALS:
    // A preference changed here (the encoding MealMaster files are read in).
    void settingsChanged();

private:
    // Reads MealMaster text while a progress window moves.
    MealMasterImport readWhileShowingProgress(const std::function<MealMasterImport()>& read);
    // False, after telling the user, when the text held no recipe at all.
    bool holdsRecipes(const MealMasterImport& imported);
    // The merge of what the tick dialog ticked; the views follow the merged data.
    ImportMergeResult mergeTicked(PItem* imported);

    PProperties& props_;
    Texts texts_;
    GroceryPage& grocery_;
    RecipesPage& recipes_;
    QWidget* window_;
    QMenu* importMenu_;
    RecipeTickDialog* preview_;
    ChooseCategoryDialog* chooser_;
    ImportTextDialog* paste_;
    ImportSummaryDialog* summary_;
};

} // namespace listrel::ui

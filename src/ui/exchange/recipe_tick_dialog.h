// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "settings/settings.h"
#include "text/outside_text.h"
#include "text/texts.h"

#include <QDialog>

#include <functional>
#include <memory>

class QTreeWidgetItem;

namespace Ui {
class RecipeTickDialog;
}

namespace listrel::ui {

// The tick dialog of recipe exports and imports: the recipe categories and
// recipes of a tree, each with a tick box. A category passes its tick to
// everything below it, and the ticks of the tree's nodes follow the boxes
// (recipe_ticks.h), where the writers and the merge find them. Buttons,
// with Ctrl+A, Ctrl+Shift+A and Ctrl+T, tick or untick everything at once
// or tick the whole category of the current row.
class RecipeTickDialog : public QDialog {
    Q_OBJECT

public:
    enum class Purpose { Export, Import };

    // A file's recipes read in an encoding: the tree and the encoding the
    // bytes were read in (what Detect found, when it was asked).
    struct ReadRecipes {
        PItem* root;
        TextEncoding found;
    };
    // Reads the file again in the encoding given.
    using Reread = std::function<ReadRecipes(TextEncoding)>;

    // `settings` tells whether recipes are shown in alphabetical order.
    RecipeTickDialog(const Texts& texts, const Settings& settings, QWidget* parent = nullptr);
    ~RecipeTickDialog() override;

    // Shows the recipes of `root`, nothing ticked, and lets the user tick.
    // True when confirmed with something ticked; the ticks are then in the
    // nodes' Marked flags. The tree must outlive the call only.
    bool execute(PItem* root, Purpose purpose);
    // The same for the import of a file that can be read in another
    // encoding: `read` was read in `chosen`, and choosing another encoding
    // shows what `reread` returns instead. The ticks are in the nodes of the
    // tree read last.
    bool executeImport(ReadRecipes read, TextEncoding chosen, Reread reread);

private:
    bool run(PItem* root, Purpose purpose);
    void build(PItem* root);
    void selectFirst();
    void fillEncodings(TextEncoding chosen, TextEncoding found);
    void onEncodingChosen();
    void onItemTicked(QTreeWidgetItem* item);
    // Shows the tick of every node from `item` down, and of its ancestors.
    void showTicks(QTreeWidgetItem* item);
    void showAllTicks();
    // Ticks or unticks every recipe and category.
    void tickAll(bool ticked);
    // Ticks the category of the current row, or the category it is, with everything in it.
    void tickCurrentCategory();

    std::unique_ptr<Ui::RecipeTickDialog> ui;
    Texts texts_;
    const Settings& settings_;
    PItem* root_ = nullptr;
    Reread reread_;
};

} // namespace listrel::ui

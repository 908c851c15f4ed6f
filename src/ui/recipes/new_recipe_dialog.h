// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "text/texts.h"

#include <QDialog>

#include <memory>

namespace Ui {
class NewRecipeDialog;
}

namespace listrel::ui {

// The new recipe dialog: the name and the servings of a recipe to add to a
// category. OK checks them and adds the recipe; Cancel adds nothing.
class NewRecipeDialog : public QDialog {
    Q_OBJECT

public:
    explicit NewRecipeDialog(const Texts& texts, QWidget* parent = nullptr);
    ~NewRecipeDialog() override;

    // Asks for a recipe of `category`; the recipe added, or none when cancelled.
    PRecipe* execute(PRecipeCat* category);

private:
    void prepare();
    void onOkClicked();
    void refuse(int32_t message, QWidget* field);

    std::unique_ptr<Ui::NewRecipeDialog> ui;
    Texts texts_;
    PRecipeCat* category_ = nullptr;
    PRecipe* added_ = nullptr;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "grocery/find_hits.h"
#include "model/product_array.h"
#include "recipes/ingredient_entry.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class IngredientPanel;
}

namespace listrel::ui {

class IngredientList;
class ProductPicker;

// Adding and editing the ingredients of a recipe. Entry picks the products
// from the picker (the page shows it instead of the recipe tree while entry
// lasts), or takes a typed name, which becomes a new product in the store or
// category selected there when no product has it. Editing an ingredient
// selected in the list uses the same boxes with Save and Cancel.
class IngredientPanel : public QWidget {
    Q_OBJECT

public:
    // `picker` offers the products and `list` shows the recipe's ingredients.
    IngredientPanel(PProperties& props, ProductPicker& picker, IngredientList& list, QWidget* parent = nullptr);
    ~IngredientPanel() override;

    // The recipe whose ingredients are entered and edited; another one ends
    // an edit, storing nothing.
    void setRecipe(PRecipe* recipe);

    bool entering() const { return entering_; }
    bool editing() const { return editedIngredient_ != nullptr; }

    // Add Ingredients: entry begins for the recipe.
    void beginEntry();
    void finishEntry();
    // Edit Ingredient: the selected ingredient goes into the boxes.
    void editSelected();
    // The edit ends, storing nothing.
    void cancelEdit();
    // The page is left: an edit is cancelled and entry ends.
    void end();

Q_SIGNALS:
    // Entry began or ended: the picker takes the recipe tree's place while it lasts.
    void entryChanged(bool entering);
    // An ingredient was added or changed: the editor shows them again.
    void ingredientsChanged();
    // Entry or an edit began or ended: the commands that apply change.
    void commandsChanged();

private:
    void onAddClicked();
    void onFindProductClicked();
    void onSaveClicked();
    void onEditMannersClicked();
    void onProductPicked(PProduct* product);
    void onNameEdited();
    void forgetSearch();
    void showProduct(const PProduct& product);
    void fillPickLists();
    void setServingsHint();
    void showEditButtons(bool editing);
    void closeEdit(const QString& caption);
    IngredientForm typed() const;
    void emptyBoxes();
    void refuse(const IngredientRefusal& refusal);

    std::unique_ptr<Ui::IngredientPanel> ui;
    PProperties& props_;
    Texts texts_;
    ProductPicker& picker_;
    IngredientList& list_;
    PRecipe* recipe_ = nullptr;

    bool entering_ = false;
    // Every product of the grocery tree by name, while entry lasts.
    std::optional<ProductArray> products_;
    // The product picked in the list or by Find for the next ingredient.
    PProduct* pickedProduct_ = nullptr;
    // The hits of Find product, and the text they were found for.
    FindHits<PProduct> productHits_;
    QString searchedText_;
    // The ingredient Save stores into.
    PIngredient* editedIngredient_ = nullptr;
};

} // namespace listrel::ui

#pragma once

#include "model/item.h"

class QTreeWidget;

namespace listrel::ui {

// Fills the recipe tree view with the recipe categories and recipes; each
// node's ViewNode is set to the element that shows it.
void buildRecipeTree(QTreeWidget* lstRecipes, PItem* recipeRoot);

} // namespace listrel::ui

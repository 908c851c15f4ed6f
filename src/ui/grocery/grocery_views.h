#pragma once

#include "grocery/product_columns.h"
#include "model/item.h"

class QTreeWidget;

namespace listrel::ui {

// Fills the store and category tree from the grocery tree; each container's
// ViewNode is set to the element that shows it.
void buildCategoryTree(QTreeWidget* lstKategorien, PItem* groceryRoot);

// Fills the catalogue with the products of `current` that are not on the
// list and the basket with those that are.
void fillProductViews(QTreeWidget* lstBuch, QTreeWidget* lstKorb, const PCat* current, const NumberFormat& format);

} // namespace listrel::ui

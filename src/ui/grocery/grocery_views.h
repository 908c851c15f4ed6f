#pragma once

#include "grocery/product_columns.h"
#include "model/item.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace listrel::ui {

// Fills the store and category tree from the grocery tree and expands the
// first node; each container's ViewNode is set to the element that shows it.
void buildCategoryTree(QTreeWidget* lstKategorien, PItem* groceryRoot);

// Adds elements for the stores and categories below `dataParent` under
// `parentItem` (top level when null), keeping the ViewNode links.
void addContainerItems(QTreeWidget* lstKategorien, QTreeWidgetItem* parentItem, PItem* dataParent);

// Shows the open images on the selected node and the nodes above it, the closed ones elsewhere.
void showOpenPath(QTreeWidget* lstKategorien);

// Fills the catalogue with the products of `current` that are not on the
// list and the basket with those that are; with `entireList` the basket
// shows every product on the list instead.
void fillProductViews(QTreeWidget* lstBuch, QTreeWidget* lstKorb, const PCat* current, PItem* groceryRoot,
                      bool entireList, const NumberFormat& format);

// Adds an element for a product that has just moved between the views.
QTreeWidgetItem* addProductItem(QTreeWidget* view, PProduct* product, const NumberFormat& format);

} // namespace listrel::ui

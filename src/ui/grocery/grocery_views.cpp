/*
 * Turns the grocery tree into Qt tree widgets: the store and category tree, and the catalogue and
 * list views of products. Each element is tied to its node with setNodeOf, and each container's
 * ViewNode points back to its element. addContainerItems looks up a deeper node's parent element
 * through that ViewNode, so a parent must be visited before its children. fillProductViews clears
 * and refills both product views and sorts them by the first column. addProductItem adds one
 * element for a moved product and sorts that view again.
 */
#include "grocery_views.h"

#include "text/text_codec.h"
#include "grocery/basket.h"
#include "model/item_tree.h"
#include "platform/icons.h"
#include "platform/tree_items.h"

#include <QIcon>
#include <QTreeWidget>

namespace listrel::ui {

namespace {

QIcon containerIcon(const PItem* node, bool open)
{
    // Stores and categories have separate pictures; any container that is not a store gets the
    // category picture.
    if (node->kind() == NodeKind::Store)
        return programIcon(open ? "store-open" : "store");
    return programIcon(open ? "category-open" : "category");
}

QTreeWidgetItem* newProductItem(PProduct* product, const NumberFormat& format, ProductRow row)
{
    auto* item = new QTreeWidgetItem(productColumns(*product, format, row));
    // Only columns 1 and 3 are right-aligned; the other columns keep the view's default alignment.
    for (int column : {1, 3})
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    item->setIcon(0, programIcon(product->OnList ? "product-listed" : "product"));
    // Links the element to its product, so code handling a clicked or selected element can reach
    // the product.
    setNodeOf(item, product);
    return item;
}

} // namespace

void addContainerItems(QTreeWidget* view, QTreeWidgetItem* parentItem, PItem* dataParent)
{
    QList<QTreeWidgetItem*> topLevel;
    walkForest(dataParent->FirstChild, [&](PItem* node) {
        // Products and any other nodes that are not stores or categories get no element in this
        // tree.
        PCat* container = asContainer(node);
        if (!container)
            return false;
        // Direct children of dataParent go under parentItem. Deeper nodes go under their parent's
        // element, found through the ViewNode set when that parent was visited. For example,
        // Market > Dairy > Cheese: Market is top level, Dairy goes under Market's element, Cheese
        // under Dairy's.
        auto* parent = node->Parent == dataParent ? parentItem
                                                  : static_cast<QTreeWidgetItem*>(static_cast<PCat*>(node->Parent)->ViewNode);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem();
        // Elements without a parent are gathered and added to the view in one call after the walk.
        if (!parent)
            topLevel.append(item);
        item->setText(0, fromCp1252(container->Caption));
        item->setIcon(0, containerIcon(node, false));
        // Editable, so a store or category can be renamed in place.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        setNodeOf(item, node);
        container->ViewNode = item;
        return true;
    });
    view->addTopLevelItems(topLevel);
}

void buildCategoryTree(QTreeWidget* view, PItem* groceryRoot)
{
    // Clearing deletes the old elements; the walk below sets every container's ViewNode again to
    // its new element.
    view->clear();
    addContainerItems(view, nullptr, groceryRoot);
    // Only the first top-level element is expanded; an empty tree has none, so nothing happens.
    if (QTreeWidgetItem* first = view->topLevelItem(0))
        first->setExpanded(true);
}

void showOpenPath(QTreeWidget* view)
{
    // First every element gets the closed picture, then the current element and each one above it
    // get the open picture. With no current element, only the first pass has any effect.
    for (QTreeWidgetItemIterator it(view); *it; ++it)
        (*it)->setIcon(0, containerIcon(nodeOf(*it), false));
    for (QTreeWidgetItem* item = view->currentItem(); item; item = item->parent())
        item->setIcon(0, containerIcon(nodeOf(item), true));
}

void fillProductViews(QTreeWidget* lstBuch, QTreeWidget* lstKorb, const PCat* current, PItem* groceryRoot,
                      bool entireList, const NumberFormat& format)
{
    lstBuch->clear();
    lstKorb->clear();
    // With no current category, both views are left empty.
    if (!current)
        return;
    QList<QTreeWidgetItem*> catalogue;
    QList<QTreeWidgetItem*> basket;
    for (PItem* node = current->FirstChild; node; node = node->Next) {
        auto* product = as<PProduct>(node);
        // With entireList, listed products of this category are skipped here, because the loop
        // below adds every listed product; this way none is shown twice.
        if (!product || (entireList && product->OnList))
            continue;
        (product->OnList ? basket : catalogue).append(newProductItem(product, format, ProductRow::OfCategory));
    }
    if (entireList)
        for (PProduct* product : listedProducts(groceryRoot))
            basket.append(newProductItem(product, format, ProductRow::Moved));
    // The elements are added in one batch, then both views are sorted by name.
    lstBuch->addTopLevelItems(catalogue);
    lstKorb->addTopLevelItems(basket);
    lstBuch->sortItems(0, Qt::AscendingOrder);
    lstKorb->sortItems(0, Qt::AscendingOrder);
}

QTreeWidgetItem* addProductItem(QTreeWidget* view, PProduct* product, const NumberFormat& format)
{
    QTreeWidgetItem* item = newProductItem(product, format, ProductRow::Moved);
    view->addTopLevelItem(item);
    // The whole view is sorted again, so the new element lands in order; the caller gets the
    // element back.
    view->sortItems(0, Qt::AscendingOrder);
    return item;
}

} // namespace listrel::ui

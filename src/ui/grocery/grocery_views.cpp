#include "grocery_views.h"

#include "app/text_codec.h"
#include "model/item_tree.h"
#include "platform/tree_items.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

namespace listrel::ui {

void buildCategoryTree(QTreeWidget* view, PItem* groceryRoot)
{
    view->clear();
    const QIcon storeIcon = view->style()->standardIcon(QStyle::SP_DirHomeIcon);
    const QIcon categoryIcon = view->style()->standardIcon(QStyle::SP_DirIcon);
    QList<QTreeWidgetItem*> topLevel;
    walkForest(groceryRoot->FirstChild, [&](PItem* node) {
        PCat* container = asContainer(node);
        if (!container)
            return false;
        auto* parent = static_cast<QTreeWidgetItem*>(node->Parent == groceryRoot ? nullptr
                                                     : static_cast<PCat*>(node->Parent)->ViewNode);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem();
        if (!parent)
            topLevel.append(item);
        item->setText(0, fromCp1252(container->Caption));
        item->setIcon(0, node->kind() == NodeKind::Store ? storeIcon : categoryIcon);
        setNodeOf(item, node);
        container->ViewNode = item;
        return true;
    });
    view->addTopLevelItems(topLevel);
    view->expandAll();
}

void fillProductViews(QTreeWidget* lstBuch, QTreeWidget* lstKorb, const PCat* current, const NumberFormat& format)
{
    lstBuch->clear();
    lstKorb->clear();
    if (!current)
        return;
    QList<QTreeWidgetItem*> catalogue;
    QList<QTreeWidgetItem*> basket;
    for (PItem* node = current->FirstChild; node; node = node->Next) {
        auto* product = as<PProduct>(node);
        if (!product)
            continue;
        auto* item = new QTreeWidgetItem(productColumns(*product, format));
        for (int column : {1, 3})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        setNodeOf(item, product);
        (product->OnList ? basket : catalogue).append(item);
    }
    lstBuch->addTopLevelItems(catalogue);
    lstKorb->addTopLevelItems(basket);
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "product_picker.h"

#include "ui_product_picker.h"

#include "grocery/category_tree_panel.h"
#include "platform/child_signals.h"
#include "platform/icons.h"
#include "platform/node_item.h"
#include "platform/text_edge.h"

namespace listrel::ui {

ProductPicker::ProductPicker(PProperties& props, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ProductPicker>())
    , props_(props)
    , tree_(new CategoryTreePanel(props, nullptr))
{
    ui->setupUi(this);
    tree_->browseOnly();
    // A name of its own: the grocery page's tree is the category tree of the window.
    tree_->view()->setObjectName(QStringLiteral("pickerCategoryTree"));
    ui->pickerSplitter->insertWidget(0, tree_);
    ui->productList->sortByColumn(0, Qt::AscendingOrder);
    connect(tree_, &CategoryTreePanel::currentChanged, this, &ProductPicker::refill);
    connect(ui->productList, &QTreeWidget::itemClicked, this, &ProductPicker::onRowClicked);
    connect(ui->productList, &QTreeWidget::itemActivated, this, &ProductPicker::onRowClicked);
}

// The tree and the list go after this picker's own part: none of their last signals may reach it.
ProductPicker::~ProductPicker()
{
    disconnectChildren(this);
}

void ProductPicker::start()
{
    picked_ = nullptr;
    tree_->rebuild();
    tree_->openCurrent();
    refill();
}

void ProductPicker::stop()
{
    picked_ = nullptr;
    ui->productList->clear();
    tree_->clear();
}

PCat* ProductPicker::currentCategory() const
{
    return tree_->current();
}

void ProductPicker::refill()
{
    QTreeWidget* list = ui->productList;
    list->clear();
    const PCat* place = tree_->current();
    if (!place)
        return;
    QList<QTreeWidgetItem*> rows;
    for (PItem* node = place->FirstChild; node; node = node->Next)
        if (auto* product = as<PProduct>(node))
            rows.append(new NodeItem(product, {shownText(product->Caption)}));
    list->addTopLevelItems(rows);
    markPicked(picked_);
}

void ProductPicker::markPicked(const PProduct* product)
{
    picked_ = product;
    const QIcon plain = programIcon("product");
    const QIcon marked = programIcon("product-listed");
    QTreeWidget* list = ui->productList;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        row->setIcon(0, product && nodeOf(row) == product ? marked : plain);
    }
}

void ProductPicker::showProduct(const PProduct& product)
{
    tree_->select(asContainer(product.Parent));
    QTreeWidget* list = ui->productList;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (nodeOf(row) == &product) {
            list->setCurrentItem(row);
            list->scrollToItem(row);
        }
    }
}

void ProductPicker::setColumnWidth(int width)
{
    ui->pickerSplitter->setSizes({width, width});
}

void ProductPicker::focusTree()
{
    tree_->setFocus();
}

void ProductPicker::onRowClicked()
{
    Q_EMIT productPicked(nodeAs<PProduct>(ui->productList->currentItem()));
}

} // namespace listrel::ui

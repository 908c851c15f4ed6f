// SPDX-License-Identifier: GPL-3.0-or-later
#include "grocery_page.h"

#include "ui_grocery_page.h"

#include "barcode_dialog.h"
#include "category_tree_panel.h"
#include "find_dialog.h"
#include "grocery/basket.h"
#include "grocery/category_tree.h"
#include "grocery/product_dialog.h"
#include "grocery/product_entry.h"
#include "list_import_command.h"
#include "platform/child_signals.h"
#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/page_commands.h"
#include "platform/undo_history.h"
#include "product_lists.h"
#include "text/message_ids.h"

#include <QActionGroup>
#include <QHideEvent>
#include <QMenu>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>

namespace listrel::ui {

GroceryPage::GroceryPage(PProperties& props, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::GroceryPage>())
    , props_(props)
    , texts_(props.texts())
{
    ui->setupUi(this);
    tree_ = new CategoryTreePanel(props_, ui->categoryPopup);
    lists_ = new ProductLists(props_, ui->cataloguePopup, ui->basketPopup);
    ui->treeSplitter->addWidget(tree_);
    ui->treeSplitter->addWidget(lists_);
    // The tree keeps its width when the window grows; the lists take the rest.
    ui->treeSplitter->setStretchFactor(1, 1);
    tree_->acceptProductDropsFrom(lists_->catalogueView());
    productDialog_ = new ProductDialog(props_, this);
    findDialog_ = new FindDialog(texts_, this);

    setIcons();
    connectCommands();
    gatherCommands();
    connect(tree_, &CategoryTreePanel::commandsChanged, this, &GroceryPage::refreshCommands);
    connect(tree_, &CategoryTreePanel::currentChanged, this, [this] {
        lists_->showCategory(tree_->current(), false);
        updateTotals();
    });
    connect(tree_, &CategoryTreePanel::productsDropped, this, &GroceryPage::dropProducts);
    connect(lists_, &ProductLists::listChanged, this, &GroceryPage::updateTotals);
    connect(lists_, &ProductLists::commandsChanged, this, &GroceryPage::refreshCommands);
    connect(lists_, &ProductLists::productDialogRequested, this, &GroceryPage::openProductDialog);
    connect(tree_, &CategoryTreePanel::aboutToRemove, this, &GroceryPage::dropFindHits);
    connect(lists_, &ProductLists::aboutToRemove, this, &GroceryPage::dropFindHits);
}

// The panels go first, and tell this page nothing on their way out: it is half destroyed.
GroceryPage::~GroceryPage()
{
    disconnectChildren(this);
    delete lists_;
    delete tree_;
}

void GroceryPage::setIcons()
{
    ui->newStoreAction->setIcon(programIcon("store"));
    ui->newCategoryAction->setIcon(programIcon("category"));
    ui->newProductAction->setIcon(programIcon("product"));
    ui->groceryDeleteAction->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->productPropertiesAction->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->findProductAction->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui->wholeListAction->setIcon(programIcon("product-listed"));
    ui->horizontalViewAction->setIcon(style()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton));
    ui->verticalViewAction->setIcon(style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
}

void GroceryPage::connectCommands()
{
    connect(ui->newStoreAction, &QAction::triggered, tree_, &CategoryTreePanel::newStore);
    connect(ui->newCategoryAction, &QAction::triggered, tree_, &CategoryTreePanel::newCategory);
    connect(ui->renameCategoryAction, &QAction::triggered, tree_, &CategoryTreePanel::rename);
    connect(ui->deleteCategoryAction, &QAction::triggered, tree_, &CategoryTreePanel::deleteCurrent);
    connect(ui->moveCategoryUpAction, &QAction::triggered, tree_, &CategoryTreePanel::moveUp);
    connect(ui->moveCategoryDownAction, &QAction::triggered, tree_, &CategoryTreePanel::moveDown);
    for (QAction* action : {ui->deleteCategoryAction, ui->moveCategoryUpAction, ui->moveCategoryDownAction})
        tree_->bindKey(action);

    connect(ui->addToListAction, &QAction::triggered, this, &GroceryPage::addToListWithDialog);
    connect(ui->removeFromListAction, &QAction::triggered, lists_, &ProductLists::removeFromList);
    connect(ui->newProductAction, &QAction::triggered, this, &GroceryPage::newProduct);
    connect(ui->deleteProductAction, &QAction::triggered, lists_, &ProductLists::deleteProducts);
    connect(ui->productPropertiesAction, &QAction::triggered, this, &GroceryPage::showProperties);
    for (QTreeWidget* view : {lists_->catalogueView(), lists_->basketView()})
        bindKeyTo(ui->deleteProductAction, view);
    connect(ui->groceryDeleteAction, &QAction::triggered, this, &GroceryPage::deleteSelected);
    connect(ui->wholeListAction, &QAction::triggered, this, &GroceryPage::toggleWholeList);
    auto* viewLayouts = new QActionGroup(this);
    viewLayouts->addAction(ui->horizontalViewAction);
    viewLayouts->addAction(ui->verticalViewAction);
    connect(ui->horizontalViewAction, &QAction::triggered, this, [this] { switchViewLayout(false); });
    connect(ui->verticalViewAction, &QAction::triggered, this, [this] { switchViewLayout(true); });
    connect(ui->findProductAction, &QAction::triggered, this, &GroceryPage::findProduct);
    connect(ui->findNextProductAction, &QAction::triggered, this, &GroceryPage::findNext);
    connect(ui->addWithBarcodeAction, &QAction::triggered, this, &GroceryPage::addWithBarcode);
    connect(ui->importListAction, &QAction::triggered, this, &GroceryPage::importList);
}

void GroceryPage::gatherCommands()
{
    categoryCommands_ = {ui->newStoreAction,        ui->newCategoryAction, ui->renameCategoryAction,
                         ui->deleteCategoryAction,  newSeparator(this),    ui->moveCategoryUpAction,
                         ui->moveCategoryDownAction};
    productCommands_ = {ui->addToListAction,       ui->addWithBarcodeAction, ui->newProductAction,
                        ui->deleteProductAction,   newSeparator(this),       ui->findProductAction,
                        ui->findNextProductAction, newSeparator(this),       ui->productPropertiesAction};
    toolBarCommands_ = {ui->newStoreAction,      ui->newCategoryAction,       ui->newProductAction,
                        ui->groceryDeleteAction, ui->productPropertiesAction, ui->findProductAction,
                        newSeparator(this),      ui->wholeListAction,         ui->horizontalViewAction,
                        ui->verticalViewAction,  newSeparator(this)};
    fileCommands_ = {ui->importListAction};
}

void GroceryPage::rebuild()
{
    format_ = {QLocale(), props_.settings.Decimals};
    ui->wholeListAction->setChecked(props_.settings.EntireList);
    tree_->rebuild(tree_->current());
    rebuildProductViews();
    lists_->showColumns(props_.settings);
}

void GroceryPage::rebuildProductViews()
{
    lists_->fill(tree_->current(), format_);
    updateTotals();
}

PCat* GroceryPage::currentCategory() const
{
    return tree_->current();
}

void GroceryPage::applyLanguage()
{
    lists_->setPriceHeader(QLocale().currencySymbol());
    updateTotals();
}

void GroceryPage::updateTotals()
{
    const ListTotals totals = listTotals(props_.Trees.GroceryTree.get());
    const QLocale& locale = format_.locale;
    Q_EMIT totalsChanged(totals.price > 0 ? texts_.text(msg::TotalPrice)
                                 + locale.toString(totals.price, 'f', props_.settings.Decimals)
                                          : QString(),
                         totals.energy > 0 ? texts_.text(msg::TotalEnergy) + locale.toString(totals.energy, 'f', 0)
                                 + QLatin1Char(' ') + texts_.text(msg::EnergyUnit)
                                           : QString());
}

// The one place the page's commands are enabled.
void GroceryPage::refreshCommands()
{
    const QList<QAction*> productCommands = {ui->addToListAction, ui->removeFromListAction, ui->deleteProductAction,
                                             ui->productPropertiesAction};
    const QList<QAction*> treeCommands = {ui->renameCategoryAction, ui->deleteCategoryAction};
    const QList<QAction*> needCategory = {ui->newProductAction,       ui->renameCategoryAction,
                                          ui->deleteCategoryAction,   ui->moveCategoryUpAction,
                                          ui->moveCategoryDownAction, ui->groceryDeleteAction};
    for (QAction* action : productCommands + needCategory)
        action->setEnabled(true);

    const QTreeWidget* list = lists_->focusedView();
    if (list)
        for (QAction* action : treeCommands)
            action->setEnabled(false);
    if ((list && list->selectedItems().isEmpty()) || tree_->hasFocus()) {
        for (QAction* action : productCommands)
            action->setEnabled(false);
        if (list)
            ui->groceryDeleteAction->setEnabled(false);
    }

    if (!tree_->current())
        for (QAction* action : needCategory)
            action->setEnabled(false);
}

void GroceryPage::deleteSelected()
{
    if (lists_->focusedView())
        lists_->deleteProducts();
    else
        tree_->deleteCurrent();
}

void GroceryPage::dropProducts(PCat* target)
{
    const UndoStep undoStep(this, msg::UndoMove);
    moveProducts(lists_->selectedProducts(lists_->catalogueView()), target);
    rebuildProductViews();
}

void GroceryPage::toggleWholeList()
{
    props_.settings.EntireList = !props_.settings.EntireList;
    ui->wholeListAction->setChecked(props_.settings.EntireList);
    rebuildProductViews();
}

void GroceryPage::setVerticalView(bool vertical)
{
    lists_->setVertical(vertical);
    ui->verticalViewAction->setChecked(vertical);
    ui->horizontalViewAction->setChecked(!vertical);
}

void GroceryPage::switchViewLayout(bool vertical)
{
    const bool changes = props_.settings.VerticalView != vertical;
    props_.settings.VerticalView = vertical;
    setVerticalView(vertical);
    if (!changes)
        return;
    // The catalogue and the list share the room equally after a switch.
    QSplitter* splitter = lists_->splitter();
    const int extent = vertical ? splitter->width() : splitter->height();
    const int half = (extent - splitter->handleWidth() + 1) / 2;
    splitter->setSizes({half, half});
}

QSplitter* GroceryPage::treeSplitter() const
{
    return ui->treeSplitter;
}

QSplitter* GroceryPage::productSplitter() const
{
    return lists_->splitter();
}

QTreeWidget* GroceryPage::catalogueView() const
{
    return lists_->catalogueView();
}

QTreeWidget* GroceryPage::listView() const
{
    return lists_->basketView();
}

void GroceryPage::openProductDialog(int mode, PProduct* product)
{
    const UndoStep undoStep(this,
                            mode == DialogMode::NewProduct      ? msg::UndoNewProduct
                                : mode == DialogMode::AddToList ? msg::UndoPutOnList
                                                                : msg::UndoProductProperties);
    productDialog_->execute(mode, product, tree_->current());
    rebuildProductViews();
}

void GroceryPage::addToListWithDialog()
{
    if (PProduct* product = lists_->focusedProduct(); product && tree_->current())
        openProductDialog(DialogMode::AddToList, product);
}

void GroceryPage::newProduct()
{
    if (!tree_->current())
        return;
    openProductDialog(DialogMode::NewProduct, nullptr);
    lists_->catalogueView()->setFocus();
}

void GroceryPage::showProperties()
{
    if (PProduct* product = lists_->focusedProduct())
        openProductDialog(DialogMode::Properties, product);
}

void GroceryPage::findProduct()
{
    if (!findDialog_->execute())
        return;
    findHits_ = findProductHits(props_.Trees.GroceryTree.get(), findDialog_->findText(), findDialog_->findComment());
    if (findHits_.hasNext())
        findNext();
    else
        MessageBox::show(window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::NothingFound));
    enableFindNext();
}

void GroceryPage::findNext()
{
    if (!findHits_.hasNext()) {
        if (!findHits_.empty()) {
            MessageBox::show(window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                             texts_.text(msg::NoMoreHits));
            findHits_.rewind();
        }
        return;
    }
    PProduct* product = findHits_.takeNext();
    enableFindNext();
    tree_->select(asContainer(product->Parent));
    rebuildProductViews();
    lists_->select(product);
}

void GroceryPage::dropFindHits(const PItem* removed)
{
    findHits_.dropWithin(removed);
    enableFindNext();
}

void GroceryPage::forgetNodes()
{
    findHits_.clear();
    enableFindNext();
}

void GroceryPage::enableFindNext()
{
    ui->findNextProductAction->setEnabled(!findHits_.empty());
}

void GroceryPage::hideEvent(QHideEvent* event)
{
    // A minimised window hides its pages too, but leaves them where they were.
    if (!event->spontaneous()) {
        findHits_.clear();
        // Another page's Find keeps its keys to itself.
        ui->findProductAction->setEnabled(false);
        enableFindNext();
    }
    QWidget::hideEvent(event);
}

void GroceryPage::showEvent(QShowEvent* event)
{
    ui->findProductAction->setEnabled(true);
    QWidget::showEvent(event);
}

void GroceryPage::addWithBarcode()
{
    const UndoStep undoStep(this, msg::UndoPutOnList);
    PCat* place = tree_->current();
    BarcodeDialog dialog(props_, *productDialog_, place ? place : asContainer(props_.Trees.GroceryTree->FirstChild),
                         this);
    connect(&dialog, &BarcodeDialog::productListed, this, &GroceryPage::rebuildProductViews);
    dialog.execute();
}

void GroceryPage::importList()
{
    const UndoStep undoStep(this, msg::UndoImportList);
    PCat* current = tree_->current();
    PItem* parent = current ? static_cast<PItem*>(current) : props_.Trees.GroceryTree.get();
    if (!importGroceryList(window(), texts_, parent))
        return;
    tree_->rebuild(current);
    tree_->expandCurrent();
    // The imported products may have gone on the list.
    rebuildProductViews();
}

} // namespace listrel::ui

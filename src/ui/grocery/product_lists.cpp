// SPDX-License-Identifier: GPL-3.0-or-later
#include "product_lists.h"

#include "ui_product_lists.h"

#include "grocery/basket.h"
#include "grocery/product_entry.h"
#include "platform/child_signals.h"
#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/node_item.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "text/message_ids.h"

#include <QHeaderView>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace listrel::ui {

namespace {

// The views list their products by name; rows go in at their place instead
// of sorting the whole view again, which a list of many products would feel.
bool byName(const QTreeWidgetItem* a, const QTreeWidgetItem* b)
{
    // Compares captions by their UTF-16 code units rather than by locale, so "Zucchini" sorts
    // before "apple". This is the same order that sortedByName gives, which lets addItem's binary
    // search find the right place in a view filled by showCategory.
    return a->text(0) < b->text(0);
}

// Sorts on names taken once: asking each element for its text at every
// comparison costs more than the rest of filling a view.
QList<QTreeWidgetItem*> sortedByName(const QList<QTreeWidgetItem*>& items)
{
    // Each caption is read once into a pair with its element, so the sort compares strings that
    // are already taken.
    std::vector<std::pair<QString, QTreeWidgetItem*>> keyed;
    keyed.reserve(static_cast<size_t>(items.size()));
    for (QTreeWidgetItem* item : items)
        keyed.emplace_back(item->text(0), item);
    // The stable sort leaves equal names in the order they were gathered: category order first,
    // then the listed products added after them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(items.size());
    for (const auto& entry : keyed)
        sorted.append(entry.second);
    return sorted;
}

// Columns 1 (amount) and 3 (price) are aligned right. The icon reflects OnList at the time the
// element is made, so an element moved between views is made again by addItem rather than reused.
NodeItem* newProductItem(PProduct* product, const NumberFormat& format, ProductRow row)
{
    auto* item = new NodeItem(product, productColumns(*product, format, row));
    for (int column : {1, 3})
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    item->setIcon(0, programIcon(product->OnList ? "product-listed" : "product"));
    return item;
}

} // namespace

ProductLists::ProductLists(PProperties& props, QMenu* cataloguePopup, QMenu* basketPopup, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ProductLists>())
    , props_(props)
    , texts_(props.texts())
    , cataloguePopup_(cataloguePopup)
    , basketPopup_(basketPopup)
{
    ui->setupUi(this);
    catalogue_ = ui->catalogueList;
    basket_ = ui->basketList;
    // The catalogue keeps its size when the window grows; the list takes the rest.
    ui->productSplitter->setStretchFactor(1, 1);
    // The filter on each viewport sees the mouse presses and releases. The filter on each view
    // sees focus coming and going. See eventFilter.
    for (QTreeWidget* view : {catalogue_, basket_}) {
        // A minimum of one pixel lets the user shrink any column almost to nothing.
        view->header()->setMinimumSectionSize(1);
        view->header()->setSectionsClickable(false);
        view->viewport()->installEventFilter(this);
        view->installEventFilter(this);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& pos) { popupAt(view, pos); });
        // Any change of selection in either view may change which commands apply.
        connect(view, &QTreeWidget::itemSelectionChanged, this, &ProductLists::commandsChanged);
    }
    connect(catalogue_, &QTreeWidget::itemDoubleClicked, this, &ProductLists::catalogueDoubleClicked);
    connect(basket_, &QTreeWidget::itemDoubleClicked, this, &ProductLists::basketDoubleClicked);
}

// The views go after this widget's own part: none of their last signals may reach it.
ProductLists::~ProductLists()
{
    disconnectChildren(this);
}

QTreeWidget* ProductLists::catalogueView() const
{
    return catalogue_;
}

QTreeWidget* ProductLists::basketView() const
{
    return basket_;
}

QSplitter* ProductLists::splitter() const
{
    return ui->productSplitter;
}

void ProductLists::setVertical(bool vertical)
{
    // The vertical view puts the catalogue beside the list, the horizontal one above it.
    ui->productSplitter->setOrientation(vertical ? Qt::Horizontal : Qt::Vertical);
}

// Column 3 is the price, column 4 the coupon, and every column from 5 up to ProductColumnCount is
// a health value.
void ProductLists::showColumns(const Settings& settings)
{
    for (QTreeWidget* view : {catalogue_, basket_}) {
        view->setColumnHidden(3, !settings.ShowPrices);
        view->setColumnHidden(4, !settings.ShowCoupons);
        for (int column = 5; column < ProductColumnCount; ++column)
            view->setColumnHidden(column, !settings.ShowHealth);
    }
}

void ProductLists::setPriceHeader(const QString& currency)
{
    // A locale without a currency (such as C) leaves the column its caption.
    if (currency.isEmpty())
        return;
    for (QTreeWidget* view : {catalogue_, basket_})
        view->headerItem()->setText(3, currency);
}

// The format is stored before the rows are built, so showCategory, refill and every later addItem
// all use the same one.
void ProductLists::fill(const PCat* current, const NumberFormat& format)
{
    format_ = format;
    showCategory(current, true);
}

void ProductLists::showCategory(const PCat* current, bool refillList)
{
    current_ = current;
    const bool entireList = props_.settings.EntireList;
    // The whole list does not change with the category.
    refillList = refillList || !entireList || !basketShowsEntireList_;
    // The catalogue is always rebuilt, because it shows only the current category.
    catalogue_->clear();
    if (refillList)
        basket_->clear();
    // The flag drops first, so a null category leaves it false and the next call refills the
    // basket.
    basketShowsEntireList_ = false;
    if (current) {
        QList<QTreeWidgetItem*> inCatalogue;
        QList<QTreeWidgetItem*> inBasket;
        // Children that are not products are skipped.
        for (PItem* node = current->FirstChild; node; node = node->Next) {
            auto* product = as<PProduct>(node);
            // In whole-list mode, a category's listed products are left out here because
            // listedProducts supplies them. When the basket is kept, they are already in it.
            if (!product || (entireList && product->OnList))
                continue;
            (product->OnList ? inBasket : inCatalogue).append(newProductItem(product, format_, ProductRow::OfCategory));
        }
        // Every listed product of the grocery tree goes in, whatever its category.
        if (entireList && refillList)
            for (PProduct* product : listedProducts(props_.Trees.GroceryTree.get()))
                inBasket.append(newProductItem(product, format_, ProductRow::Moved));
        basketShowsEntireList_ = entireList;
        // Each view gets all its rows in a single call, already in name order.
        catalogue_->addTopLevelItems(sortedByName(inCatalogue));
        basket_->addTopLevelItems(sortedByName(inBasket));
    }
    Q_EMIT commandsChanged();
}

// Binary search for the first row whose name sorts after the new one, so equal names go after the
// existing ones. With Apple, Milk, Milk, Tea and a new Milk: middle 2 is not greater, so low
// becomes 3; middle 3 (Tea) is greater, so high becomes 3; the new row is inserted at 3.
QTreeWidgetItem* ProductLists::addItem(QTreeWidget* view, PProduct* product)
{
    QTreeWidgetItem* item = newProductItem(product, format_, ProductRow::Moved);
    int low = 0;
    int high = view->topLevelItemCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (byName(item, view->topLevelItem(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    view->insertTopLevelItem(low, item);
    return item;
}

// Returns null when neither view has the focus, so the commands that rely on it do nothing.
QTreeWidget* ProductLists::focusedView() const
{
    if (catalogue_->hasFocus())
        return catalogue_;
    if (basket_->hasFocus())
        return basket_;
    return nullptr;
}

PProduct* ProductLists::focusedProduct() const
{
    const QTreeWidget* view = focusedView();
    return view ? nodeAs<PProduct>(view->currentItem()) : nullptr;
}

// Returns the selected top-level rows in the view's row order.
std::vector<PProduct*> ProductLists::selectedProducts(const QTreeWidget* view) const
{
    std::vector<PProduct*> products;
    for (int row = 0; row < view->topLevelItemCount(); ++row)
        if (QTreeWidgetItem* item = view->topLevelItem(row); item->isSelected())
            products.push_back(nodeAs<PProduct>(item));
    return products;
}

// The row is clamped to the last one: in five rows, 7 selects row 4. An empty view is left as it
// is and does not take the focus. The selection is cleared first, so only the chosen row ends up
// selected.
void ProductLists::selectRow(QTreeWidget* view, int row)
{
    const int count = view->topLevelItemCount();
    if (count == 0)
        return;
    QTreeWidgetItem* item = view->topLevelItem(std::min(row, count - 1));
    view->setFocus();
    view->clearSelection();
    view->setCurrentItem(item);
    item->setSelected(true);
}

// The catalogue is searched before the basket, and the search stops at the first match.
void ProductLists::select(const PProduct* product)
{
    for (QTreeWidget* view : {catalogue_, basket_}) {
        for (int row = 0; row < view->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = view->topLevelItem(row);
            if (nodeOf(item) != product)
                continue;
            view->scrollToItem(item);
            selectRow(view, row);
            return;
        }
    }
}

// With Shift held, the dialog opens in AddToList mode instead of the product being moved.
void ProductLists::catalogueDoubleClicked()
{
    QTreeWidgetItem* item = catalogue_->currentItem();
    if (shiftHeld_) {
        if (PProduct* product = nodeAs<PProduct>(item))
            Q_EMIT productDialogRequested(DialogMode::AddToList, product);
        return;
    }
    // No move happens after a click in the amount column (moveFlag_ is cleared), or when the
    // double click left the current element unselected.
    if (!moveFlag_ || !item || !item->isSelected())
        return;
    // The undo step is made before any change and lives until the method returns.
    const UndoStep undoStep(this, msg::UndoPutOnList);
    // The row is taken before the element is deleted, so the selection lands on the row that
    // followed it, or on the new last row.
    const int row = catalogue_->indexOfTopLevelItem(item);
    auto* product = nodeAs<PProduct>(item);
    product->OnList = true;
    delete item;
    addItem(basket_, product);
    Q_EMIT listChanged();
    selectRow(catalogue_, row);
}

void ProductLists::basketDoubleClicked()
{
    if (shiftHeld_) {
        if (PProduct* product = nodeAs<PProduct>(basket_->currentItem()))
            Q_EMIT productDialogRequested(DialogMode::Properties, product);
        return;
    }
    removeFromList();
}

// Elements with an empty caption are not removed.
void ProductLists::removeFromList()
{
    QTreeWidgetItem* current = basket_->currentItem();
    if (!moveFlag_ || !current || current->text(0).isEmpty())
        return;
    // The caption is kept for the case where the basket ends up empty.
    const UndoStep undoStep(this, msg::UndoRemoveFromList);
    const int row = basket_->indexOfTopLevelItem(current);
    const QString caption = current->text(0);
    // In whole-list mode, products of other categories go back only to the list state, because the
    // catalogue shows only current_.
    for (PProduct* product : selectedProducts(basket_)) {
        product->OnList = false;
        if (product->Parent == current_)
            addItem(catalogue_, product);
    }
    // The elements are deleted only after their products have been read from them.
    qDeleteAll(basket_->selectedItems());
    // When the basket is empty, the focus moves to the catalogue and every element there with the
    // removed caption is selected.
    if (basket_->topLevelItemCount() > 0) {
        selectRow(basket_, row);
    } else {
        catalogue_->setFocus();
        catalogue_->clearSelection();
        for (QTreeWidgetItem* item : catalogue_->findItems(caption, Qt::MatchExactly))
            item->setSelected(true);
    }
    Q_EMIT listChanged();
}

// Needs a focused view with a selection.
void ProductLists::deleteProducts()
{
    QTreeWidget* view = focusedView();
    if (!view || view->selectedItems().isEmpty())
        return;
    const UndoStep undoStep(this, msg::UndoDeleteProduct);
    // The row is read before the refill deletes the elements, then clamped by selectRow.
    const int row = view->currentItem() ? view->indexOfTopLevelItem(view->currentItem()) : 0;
    const std::vector<PProduct*> selected = selectedProducts(view);
    // Products used by a recipe are not announced as removed; they come back in kept.
    const ProductsInUse inUse(props_.Trees.RecipeTree.get());
    for (const PProduct* product : selected)
        if (!inUse.contains(product))
            Q_EMIT aboutToRemove(product);
    const std::vector<PProduct*> kept = listrel::deleteProducts(selected, inUse);
    // The deleted products' elements go with the views' rebuild before anything else happens.
    refill();
    // Each kept product gets its own message.
    for (const PProduct* product : kept)
        MessageBox::show(view->window(), MessageBox::Icon::Information, QStringLiteral("Information"),
                         texts_.text(msg::ProductInUse) + shownText(product->Caption)
                             + texts_.text(msg::ProductInUseEnd) + texts_.text(msg::ProductInUseHint));
    selectRow(view, row);
    Q_EMIT listChanged();
}

// The amount column (1) is measured in viewport coordinates, with both edges included. A point
// below the last row never counts.
bool ProductLists::inAmountColumn(const QTreeWidget* view, const QPoint& pos) const
{
    const QHeaderView* header = view->header();
    const int amountLeft = header->sectionViewportPosition(1);
    const int amountRight = amountLeft + header->sectionSize(1);
    return view->itemAt(pos) && pos.x() >= amountLeft && pos.x() <= amountRight;
}

// Every release first allows a move. Only a left or right release in the amount column clears the
// flag, so the double click that follows does not move the product.
void ProductLists::mouseReleased(QTreeWidget* view, const QPoint& pos, Qt::MouseButton button)
{
    moveFlag_ = true;
    QTreeWidgetItem* item = view->itemAt(pos);
    // A release on empty space clears the selection.
    if (!item) {
        view->clearSelection();
        return;
    }
    if (!inAmountColumn(view, pos) || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    moveFlag_ = false;
    const UndoStep undoStep(this, msg::UndoChangeAmount);
    auto* product = nodeAs<PProduct>(item);
    // A left release passes true and a right release passes false.
    stepAmount(*product, button == Qt::LeftButton);
    item->setText(1, amountColumnText(*product, format_));
    // Only basket amounts count towards the totals.
    if (view == basket_)
        Q_EMIT listChanged();
}

// The focus and the commands are updated before the menu shows, so its commands match the view it
// opened in.
void ProductLists::popupAt(QTreeWidget* view, const QPoint& pos)
{
    // A right click on the amount steps it down instead.
    if (inAmountColumn(view, pos))
        return;
    view->setFocus();
    Q_EMIT commandsChanged();
    QMenu* popup = view == catalogue_ ? cataloguePopup_ : basketPopup_;
    popup->popup(view->viewport()->mapToGlobal(pos));
}

bool ProductLists::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    for (QTreeWidget* view : {catalogue_, basket_}) {
        if (watched == view && (type == QEvent::FocusIn || type == QEvent::FocusOut))
            Q_EMIT commandsChanged();
        if (watched != view->viewport())
            continue;
        // Shift is recorded at the press, so the double-click handlers that follow can read it.
        if (type == QEvent::MouseButtonPress)
            shiftHeld_ = static_cast<QMouseEvent*>(event)->modifiers() & Qt::ShiftModifier;
        else if (type == QEvent::MouseButtonRelease)
            mouseReleased(view, static_cast<QMouseEvent*>(event)->position().toPoint(),
                          static_cast<QMouseEvent*>(event)->button());
    }
    // No event is consumed; the views still handle every click and focus change themselves.
    return QWidget::eventFilter(watched, event);
}

} // namespace listrel::ui

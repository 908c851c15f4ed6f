// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "grocery/product_columns.h"

#include <QWidget>

#include <memory>
#include <vector>

class QMenu;
class QPoint;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class ProductLists;
}

namespace listrel::ui {

// The two product views of the grocery page: the catalogue
// (`catalogueList`, the products of the current category that are not on
// the list) and the basket (`basketList`, those that are, or the whole
// list), one above or beside the other. Moves products between them, steps
// amounts in the amount column and deletes products.
class ProductLists : public QWidget {
    Q_OBJECT

public:
    // A right click opens `cataloguePopup` in the catalogue and `basketPopup` in the basket.
    ProductLists(PProperties& props, QMenu* cataloguePopup, QMenu* basketPopup, QWidget* parent = nullptr);
    ~ProductLists() override;

    QTreeWidget* catalogueView() const;
    QTreeWidget* basketView() const;
    // The splitter between the two views; vertical puts them side by side.
    QSplitter* splitter() const;
    void setVertical(bool vertical);
    // Hides the columns the preferences do not show.
    void showColumns(const Settings& settings);
    // The price columns are headed by the currency symbol.
    void setPriceHeader(const QString& currency);

    // Shows the products of `current` (none: both views empty).
    void fill(const PCat* current, const NumberFormat& format);
    void refill() { fill(current_, format_); }
    // Shows the products of another category; the whole list, when shown,
    // stays as it is unless `refillList`.
    void showCategory(const PCat* current, bool refillList);

    // The product view with the focus, if any.
    QTreeWidget* focusedView() const;
    // The product of the focused view's current element, if any.
    PProduct* focusedProduct() const;
    std::vector<PProduct*> selectedProducts(const QTreeWidget* view) const;
    // Shows, selects and focuses the element of `product` in the view that holds it.
    void select(const PProduct* product);
    // Shift was held at the last mouse press in a product view.
    bool shiftHeld() const { return shiftHeld_; }

    void catalogueDoubleClicked();
    void basketDoubleClicked();
    void removeFromList();
    void deleteProducts();

Q_SIGNALS:
    // Products went on or off the list or changed their amount: the totals change.
    void listChanged();
    // Shift and a double click open the product dialog in this mode.
    void productDialogRequested(int mode, PProduct* product);
    // The focus or the selection moved: the commands that apply change.
    void commandsChanged();
    // The product `node` is about to be deleted.
    void aboutToRemove(const PItem* node);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mouseReleased(QTreeWidget* view, const QPoint& pos, Qt::MouseButton button);
    void popupAt(QTreeWidget* view, const QPoint& pos);
    bool inAmountColumn(const QTreeWidget* view, const QPoint& pos) const;
    QTreeWidgetItem* addItem(QTreeWidget* view, PProduct* product);
    void selectRow(QTreeWidget* view, int row);

    std::unique_ptr<Ui::ProductLists> ui;
    PProperties& props_;
    Texts texts_;
    QTreeWidget* catalogue_;
    QTreeWidget* basket_;
    QMenu* cataloguePopup_;
    QMenu* basketPopup_;
    const PCat* current_ = nullptr;
    NumberFormat format_;
    bool shiftHeld_ = false;
    // The list view holds every listed product, whatever the category.
    bool basketShowsEntireList_ = false;
    // Cleared when the last mouse release in a product view fell in the
    // amount column, so that the double-click that follows does not move.
    bool moveFlag_ = true;
};

} // namespace listrel::ui

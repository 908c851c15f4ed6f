#pragma once

#include "app/properties.h"
#include "grocery/product_columns.h"

#include <QObject>

#include <vector>

class QLabel;
class QMenu;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace Ui {
class TfrmMain;
}

namespace listrel::ui {

class TfrmAdd;

// The grocery page of the main window: the store and category tree on the
// left, the catalogue (`lstBuch`) and the grocery list (`lstKorb`) on the
// right, their menus, tool buttons and the totals in the status bar.
class GroceryPage : public QObject {
    Q_OBJECT

public:
    GroceryPage(Ui::TfrmMain& ui, PProperties& props, QLabel* totalPrice, QLabel* totalEnergy, QWidget* window);

    // Builds the views from the grocery tree and selects the start node.
    void rebuild();
    // Rebuilds the catalogue and list of the current category.
    void rebuildProductViews();
    // Shows the price, coupon and nutrition columns as the preferences say.
    void showColumns();
    void updateTotals();
    void refreshCommands();

    void lstKategorienChange();
    void lstKategorienEdited(QTreeWidgetItem* item);
    void newStore();
    void newCategory();
    void renameCategory();
    void deleteCategory();
    void moveUp();
    void moveDown();
    // A drop on the tree from the tree itself or from the catalogue.
    void lstKategorienDragDrop(const QWidget* source, QTreeWidgetItem* target);

    void lstBuchDblClick();
    void lstKorbDblClick();
    void removeFromList();
    // A mouse release in a product view; steps the amount when it falls in the amount column.
    void productViewMouseUp(QTreeWidget* view, const QPoint& pos, Qt::MouseButton button);
    void deleteProduct();
    void btnOnRClick();

    void addToListWithDialog();
    void newProduct();
    void properties();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Container>
    void addContainer();
    bool mayStopSorting();
    void moveAmongSiblings(int step);
    void popupProductMenu(QTreeWidget* view, const QPoint& pos);
    bool inAmountColumn(const QTreeWidget* view, const QPoint& pos) const;
    QTreeWidget* focusedProductView() const;
    std::vector<PProduct*> selectedProducts(const QTreeWidget* view) const;
    void openProductDialog(int mode, PProduct* product);
    void selectRow(QTreeWidget* view, int row);
    QString msg(int32_t id) const;

    Ui::TfrmMain& ui;
    PProperties& props_;
    QLabel* totalPrice_;
    QLabel* totalEnergy_;
    QWidget* window_;
    TfrmAdd* productDialog_;
    QMenu* treePopup_;
    QMenu* productPopup_;
    NumberFormat format_;
    QTreeWidgetItem* renaming_ = nullptr;
    // Cleared when the last mouse release in a product view fell in the
    // amount column, so that the double-click that follows does not move.
    bool moveFlag_ = true;
};

} // namespace listrel::ui

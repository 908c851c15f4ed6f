// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "grocery/find_hits.h"
#include "grocery/product_columns.h"

#include <QWidget>

#include <memory>

class QAction;
class QSplitter;
class QTreeWidget;

namespace Ui {
class GroceryPage;
}

namespace listrel::ui {

class CategoryTreePanel;
class ProductLists;
class ProductDialog;
class FindDialog;

// The grocery page: the store and category tree on the left, the catalogue
// and the grocery list on the right, and the commands that work on them,
// one action each for menu, popup and tool bar. The main window puts the
// page's commands into its menus and tool bar and shows the totals the page
// reports.
class GroceryPage : public QWidget {
    Q_OBJECT

public:
    explicit GroceryPage(PProperties& props, QWidget* parent = nullptr);
    ~GroceryPage() override;

    // The commands of the Categories and Products menus and of the tool bar, in order.
    const QList<QAction*>& categoryCommands() const { return categoryCommands_; }
    const QList<QAction*>& productCommands() const { return productCommands_; }
    const QList<QAction*>& toolBarCommands() const { return toolBarCommands_; }
    // The page's commands of the File menu.
    const QList<QAction*>& fileCommands() const { return fileCommands_; }

    // Builds every view from the grocery tree as the preferences say.
    void rebuild();
    // Rebuilds the catalogue and the list of the current category.
    void rebuildProductViews();

    // The current category: the store or category selected in the tree, if any.
    PCat* currentCategory() const;
    CategoryTreePanel& tree() { return *tree_; }
    // The trees are about to be replaced (undo): the hits of Find go.
    void forgetNodes();

    // The catalogue beside the list (vertical) or above it.
    void setVerticalView(bool vertical);
    QSplitter* treeSplitter() const;
    QSplitter* productSplitter() const;
    QTreeWidget* catalogueView() const;
    QTreeWidget* listView() const;

    // The currency symbol heads the price columns.
    void applyLanguage();

Q_SIGNALS:
    // The status bar texts of the list's total price and energy.
    void totalsChanged(const QString& price, const QString& energy);

protected:
    // Leaving the page drops the hits of Find.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setIcons();
    void connectCommands();
    void gatherCommands();
    void updateTotals();
    void refreshCommands();
    void deleteSelected();
    void dropProducts(PCat* target);
    void switchViewLayout(bool vertical);
    void toggleWholeList();
    void openProductDialog(int mode, PProduct* product);
    void addToListWithDialog();
    void newProduct();
    void showProperties();
    void findProduct();
    void findNext();
    void dropFindHits(const PItem* removed);
    void enableFindNext();
    void addWithBarcode();
    void importList();

    std::unique_ptr<Ui::GroceryPage> ui;
    PProperties& props_;
    Texts texts_;
    CategoryTreePanel* tree_;
    ProductLists* lists_;
    ProductDialog* productDialog_;
    FindDialog* findDialog_;
    FindHits<PProduct> findHits_;
    NumberFormat format_;
    QList<QAction*> categoryCommands_;
    QList<QAction*> productCommands_;
    QList<QAction*> toolBarCommands_;
    QList<QAction*> fileCommands_;
};

} // namespace listrel::ui

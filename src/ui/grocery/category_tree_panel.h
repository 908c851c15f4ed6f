#pragma once

#include "app/properties.h"
#include "platform/node_item.h"

#include <QObject>

class QMenu;
class QTreeWidget;

namespace listrel::ui {

// The store and category tree of the grocery page (`lstKategorien`): shows
// the stores and categories of the grocery tree, keeps the current one, and
// edits them (new, rename in place, delete, move among siblings, drag and
// drop). The data is the truth: every change to the data rebuilds the view
// from it, so the view's links never outlive their nodes.
class CategoryTreePanel : public QObject {
    Q_OBJECT

public:
    CategoryTreePanel(QTreeWidget* view, QMenu* popup, PProperties& props);

    // Builds the view in data order (sorted when the preference says so),
    // keeping the open nodes open; `select` becomes current when it is
    // shown, otherwise the first category of the first store.
    void rebuild(const PCat* select = nullptr);

    // Products dragged from `catalogue` may be dropped on the stores and categories.
    void acceptProductDropsFrom(const QWidget* catalogue);

    // The current category: the store or category selected, or none.
    PCat* current() const { return current_; }
    // Makes `node` the current one, shown and with the focus in the tree.
    void select(const PCat* node);
    // Opens the current node with everything below it.
    void expandCurrent();
    const NodeItemIndex& links() const { return links_; }

    void newStore();
    void newCategory();
    void rename();
    void deleteCurrent();
    void moveUp();
    void moveDown();
    // A drop on `target` of the tree's current node (`source` the tree
    // itself) or of the selected products (`source` the catalogue).
    void drop(const QWidget* source, QTreeWidgetItem* target);

Q_SIGNALS:
    // The user selected another store or category: its products are to be shown.
    void currentChanged();
    // Products of the catalogue were dropped on `target`.
    void productsDropped(PCat* target);
    // The focus moved or the mouse was pressed: the commands that apply change.
    void commandsChanged();
    // `node` and what lies below it are about to be removed from the tree.
    void aboutToRemove(const PItem* node);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Container>
    void addContainer();
    void selectionChanged(QTreeWidgetItem* item);
    void edited(QTreeWidgetItem* item);
    void popupAt(const QPoint& pos);
    bool mayStopSorting();
    void moveAmongSiblings(int step);
    void showOpenPath();
    QString msg(int32_t id) const;

    QTreeWidget* view_;
    QMenu* popup_;
    PProperties& props_;
    NodeItemIndex links_;
    const QWidget* productSource_ = nullptr;
    PCat* current_ = nullptr;
    // The element whose in-place edit is running, if any.
    QTreeWidgetItem* renaming_ = nullptr;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "platform/node_item.h"

#include <QWidget>

#include <memory>

class QAction;
class QMenu;
class QTreeWidget;

namespace listrel::ui {

// A tree view of the nested nodes of one item tree (stores and categories
// of the grocery tree, categories and recipes of the recipe tree) with the
// editing both share: rename in place, moves among siblings, drags within
// the view, the open path and the right-click selection. The data is the
// truth: every change to the data rebuilds the view from it, so the view's
// links never outlive their nodes. The panel is a widget holding the view of
// its own form, which takes the focus given to the panel.
class NodeTreePanel : public QWidget {
    Q_OBJECT

public:
    ~NodeTreePanel() override;

    // Builds the view in data order (sorted when the preference says so),
    // keeping the open nodes open; selects `select` when it is shown.
    virtual void rebuild(const PItem* select = nullptr) = 0;

    // Empties the view, dropping every link to a node.
    void clear();

    const NodeItemIndex& links() const { return links_; }
    QTreeWidget* view() const { return view_; }
    // The node of the selected element; none when nothing is selected.
    PItem* selectedNode() const;

    // Makes the key of `command` work while the tree has the focus, and only then.
    void bindKey(QAction* command);

    // Makes the element of `node` the current one, shown and with the focus in the tree.
    void select(const PItem* node);
    // Starts the in-place edit of the selected element's name.
    void rename();
    void moveUp();
    void moveDown();
    // A drop on `target` of the view's selected node; `source` is where the drag began.
    virtual void drop(const QWidget* source, QTreeWidgetItem* target);

Q_SIGNALS:
    // The focus moved or the mouse was pressed: the commands that apply change.
    void commandsChanged();

protected:
    // Shows the tree `props.Trees.*tree`, sorted while `props.settings.*alphabetical` is on.
    NodeTreePanel(PProperties& props, std::unique_ptr<PItem> Database::*tree, bool Settings::*alphabetical,
                  QWidget* parent);
    // The view of the derived panel's form; called once, from its constructor.
    void attach(QTreeWidget* view);

    // Builds the view anew and selects the element of `select`, or the
    // fallback when `select` is not shown, without calling selected();
    // returns the node selected.
    PItem* rebuildView(const PItem* select);
    // Shows a node just added to the tree, selected, and starts renaming it.
    void showNewNode(const PItem* node);
    // The node to select once `item` is gone: the next sibling, else the previous one, else the parent.
    PItem* neighbourOf(QTreeWidgetItem* item) const;

    PItem* treeRoot() const;

    // Whether a drag that began at `source` may be dropped here: one from the view itself.
    virtual bool takesDragsFrom(const QObject* source) const;

    PProperties& props_;
    Texts texts_;

private:
    // Whether a node gets an element; the children of a node without one are not shown either.
    virtual bool shows(const PItem* node) const = 0;
    // The name that the in-place edit changes.
    virtual Text& nameOf(PItem* node) const = 0;
    virtual QIcon iconOf(const PItem* node, bool open) const = 0;
    // The element selected after a rebuild when the node asked for is not shown; none for no selection.
    virtual QTreeWidgetItem* fallbackSelection() const = 0;
    // The user selected another element, or none.
    virtual void selected(PItem* node) = 0;
    // The menu a right click opens, once it has selected the element under the pointer.
    virtual QMenu* popupMenu() const = 0;
    // Whether `dragged` may become the last child of `target`, and the question that confirms it.
    virtual bool mayMoveUnder(const PItem* dragged, const PItem* target) const = 0;
    virtual int32_t moveQuestion(const PItem* dragged) const = 0;

    void currentItemChanged(QTreeWidgetItem* item);
    void edited(QTreeWidgetItem* item);
    void popupAt(const QPoint& pos);
    bool mayStopSorting();
    void moveAmongSiblings(int step);
    void showOpenPath();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTreeWidget* view_ = nullptr;
    std::unique_ptr<PItem> Database::*tree_;
    bool Settings::*alphabetical_;
    NodeItemIndex links_;
    // The element whose in-place edit is running, if any.
    QTreeWidgetItem* renaming_ = nullptr;
    // The selected element and its ancestors, which show the open icons.
    QList<QTreeWidgetItem*> openPath_;
};

} // namespace listrel::ui

#include "grocery_page.h"

#include "ui_main_window.h"

#include "text/message_ids.h"
#include "text/text_codec.h"
#include "grocery/basket.h"
#include "grocery/category_tree.h"
#include "grocery/product_dialog.h"
#include "grocery/product_entry.h"
#include "grocery_views.h"
#include "model/item_tree.h"
#include "platform/message_box.h"
#include "platform/tree_items.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace listrel::ui {

namespace {

QAction* popupAction(QMenu* menu, const char* name, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

// Makes a menu command's key work only while `view` has the focus, so that
// Del or Shift+Up keep their meaning in the other views.
void bindKeyTo(QAction* action, QWidget* view)
{
    action->setShortcutContext(Qt::WidgetShortcut);
    view->addAction(action);
}

} // namespace

GroceryPage::GroceryPage(Ui::TfrmMain& ui, PProperties& props, QLabel* totalPrice, QLabel* totalEnergy,
                         QWidget* window)
    : QObject(window)
    , ui(ui)
    , props_(props)
    , totalPrice_(totalPrice)
    , totalEnergy_(totalEnergy)
    , window_(window)
    , productDialog_(new TfrmAdd(props, window))
    , treePopup_(new QMenu(window))
    , productPopup_(new QMenu(window))
{
    QTreeWidget* tree = ui.lstKategorien;
    connect(tree, &QTreeWidget::currentItemChanged, this, &GroceryPage::lstKategorienChange);
    connect(tree, &QTreeWidget::itemChanged, this, &GroceryPage::lstKategorienEdited);
    connect(tree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { renaming_ = nullptr; });
    connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint& pos) {
        QTreeWidgetItem* item = tree->itemAt(pos);
        tree->setCurrentItem(item);
        if (!item)
            tree->clearSelection();
        tree->setFocus();
        refreshCommands();
        treePopup_->popup(tree->viewport()->mapToGlobal(pos));
    });
    tree->viewport()->installEventFilter(this);

    connect(ui.mnuStore1, &QAction::triggered, this, &GroceryPage::newStore);
    connect(ui.btnNewStore, &QAction::triggered, this, &GroceryPage::newStore);
    connect(ui.mnuCat1, &QAction::triggered, this, &GroceryPage::newCategory);
    connect(ui.btnNewCat, &QAction::triggered, this, &GroceryPage::newCategory);
    connect(ui.mnuRenCat1, &QAction::triggered, this, &GroceryPage::renameCategory);
    connect(ui.mnuDelCat1, &QAction::triggered, this, &GroceryPage::deleteCategory);
    connect(ui.mnuMoveUp2, &QAction::triggered, this, &GroceryPage::moveUp);
    connect(ui.mnuMoveDown1, &QAction::triggered, this, &GroceryPage::moveDown);
    for (QAction* action : {ui.mnuDelCat1, ui.mnuMoveUp2, ui.mnuMoveDown1})
        bindKeyTo(action, tree);

    connect(popupAction(treePopup_, "mnuStore", tr("New Store")), &QAction::triggered, this, &GroceryPage::newStore);
    connect(popupAction(treePopup_, "mnuCat", tr("New Category")), &QAction::triggered, this,
            &GroceryPage::newCategory);
    connect(popupAction(treePopup_, "mnuRenCa", tr("Rename")), &QAction::triggered, this,
            &GroceryPage::renameCategory);
    connect(popupAction(treePopup_, "mnuDelCa", tr("Delete")), &QAction::triggered, this,
            &GroceryPage::deleteCategory);
    treePopup_->addSeparator();
    connect(popupAction(treePopup_, "MoveUp1", tr("Move Up")), &QAction::triggered, this, &GroceryPage::moveUp);
    connect(popupAction(treePopup_, "MovewDown1", tr("Move Down")), &QAction::triggered, this,
            &GroceryPage::moveDown);

    connect(popupAction(productPopup_, "mnuAddtoL", tr("Add to the Grocery List...")), &QAction::triggered, this,
            &GroceryPage::addToListWithDialog);
    connect(popupAction(productPopup_, "mnuRemovefL", tr("Remove from List")), &QAction::triggered, this,
            &GroceryPage::removeFromList);
    connect(popupAction(productPopup_, "mnuNew", tr("New Product...")), &QAction::triggered, this,
            &GroceryPage::newProduct);
    connect(popupAction(productPopup_, "mnuDelete", tr("Delete Product")), &QAction::triggered, this,
            &GroceryPage::deleteProduct);
    connect(popupAction(productPopup_, "mnuProp", tr("Properties...")), &QAction::triggered, this,
            &GroceryPage::properties);

    for (QTreeWidget* view : {ui.lstBuch, ui.lstKorb}) {
        view->header()->setSectionsClickable(false);
        view->viewport()->installEventFilter(this);
        view->installEventFilter(this);
        bindKeyTo(ui.mnuDeleteProduct, view);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& pos) { popupProductMenu(view, pos); });
        connect(view, &QTreeWidget::itemSelectionChanged, this, &GroceryPage::refreshCommands);
    }
    tree->installEventFilter(this);
    connect(ui.lstBuch, &QTreeWidget::itemDoubleClicked, this, &GroceryPage::lstBuchDblClick);
    connect(ui.lstKorb, &QTreeWidget::itemDoubleClicked, this, &GroceryPage::lstKorbDblClick);
    connect(ui.mnuDeleteProduct, &QAction::triggered, this, &GroceryPage::deleteProduct);
    connect(ui.btnDel, &QAction::triggered, this, [this] {
        if (focusedProductView())
            deleteProduct();
        else
            deleteCategory();
    });
    connect(ui.btnOnR, &QAction::triggered, this, &GroceryPage::btnOnRClick);
    connect(ui.mnuAdd, &QAction::triggered, this, &GroceryPage::addToListWithDialog);
    connect(ui.mnuNewProduct, &QAction::triggered, this, &GroceryPage::newProduct);
    connect(ui.btnNewItem, &QAction::triggered, this, &GroceryPage::newProduct);
    connect(ui.mnuProperties, &QAction::triggered, this, &GroceryPage::properties);
    connect(ui.btnProp, &QAction::triggered, this, &GroceryPage::properties);
}

QString GroceryPage::msg(int32_t id) const
{
    return fromCp1252(props_.getMsg(id));
}

void GroceryPage::rebuild()
{
    format_ = {QLocale(), props_.settings.Decimals};
    ui.btnOnR->setChecked(props_.settings.EntireList);
    const PCat* current = props_.CurrentGroceryNode;
    {
        const QSignalBlocker quiet(ui.lstKategorien);
        buildCategoryTree(ui.lstKategorien, props_.Trees.GroceryTree.get());
        ui.lstKategorien->setSortingEnabled(props_.settings.AlphabeticalGrocery);
        if (props_.settings.AlphabeticalGrocery)
            ui.lstKategorien->sortByColumn(0, Qt::AscendingOrder);
    }
    if (current) {
        ui.lstKategorien->setCurrentItem(static_cast<QTreeWidgetItem*>(current->ViewNode));
    } else {
        // The second node is the first category of the first store, as a rule.
        QTreeWidgetItemIterator nodes(ui.lstKategorien);
        if (QTreeWidgetItem* first = *nodes) {
            QTreeWidgetItem* second = *++nodes;
            ui.lstKategorien->setCurrentItem(second ? second : first);
        }
    }
    lstKategorienChange();
    showColumns();
}

void GroceryPage::showColumns()
{
    const Settings& settings = props_.settings;
    for (QTreeWidget* view : {ui.lstBuch, ui.lstKorb}) {
        view->setColumnHidden(3, !settings.ShowPrices);
        view->setColumnHidden(4, !settings.ShowCoupons);
        for (int column = 5; column < ProductColumnCount; ++column)
            view->setColumnHidden(column, !settings.ShowHealth);
    }
}

void GroceryPage::lstKategorienChange()
{
    showOpenPath(ui.lstKategorien);
    props_.CurrentGroceryNode = asContainer(nodeOf(ui.lstKategorien->currentItem()));
    rebuildProductViews();
}

void GroceryPage::rebuildProductViews()
{
    fillProductViews(ui.lstBuch, ui.lstKorb, props_.CurrentGroceryNode, props_.Trees.GroceryTree.get(),
                     props_.settings.EntireList, format_);
    updateTotals();
    refreshCommands();
}

void GroceryPage::updateTotals()
{
    const ListTotals totals = listTotals(props_.Trees.GroceryTree.get());
    const QLocale& locale = format_.locale;
    totalPrice_->setText(totals.price > 0
                             ? msg(msg::TotalPrice) + locale.toString(totals.price, 'f', props_.settings.Decimals)
                             : QString());
    totalEnergy_->setText(totals.energy > 0
                              ? msg(msg::TotalEnergy) + locale.toString(totals.energy, 'f', 0) + QStringLiteral("kCal")
                              : QString());
}

void GroceryPage::refreshCommands()
{
    const QList<QAction*> productCommands = {ui.mnuAdd, ui.mnuDeleteProduct, ui.mnuProperties, ui.btnProp};
    const QList<QAction*> treeCommands = {ui.mnuRenCat1, ui.mnuDelCat1};
    for (QAction* action : productPopup_->actions() + treePopup_->actions() + productCommands + treeCommands
                               + QList<QAction*>{ui.mnuNewProduct, ui.btnNewItem, ui.btnDel, ui.mnuMoveUp2,
                                                 ui.mnuMoveDown1})
        action->setEnabled(true);
    const auto popup = [this](const char* name) { return window_->findChild<QAction*>(QLatin1String(name)); };

    QTreeWidget* list = focusedProductView();
    const bool treeFocused = ui.lstKategorien->hasFocus();
    if (list) {
        for (QAction* action : treeCommands + QList<QAction*>{popup("mnuRenCa"), popup("mnuDelCa")})
            action->setEnabled(false);
    }
    if ((list && list->selectedItems().isEmpty()) || treeFocused) {
        for (QAction* action : productCommands + QList<QAction*>{popup("mnuDelete"), popup("mnuProp"),
                                                                popup("mnuAddtoL"), popup("mnuRemovefL")})
            action->setEnabled(false);
        if (list)
            ui.btnDel->setEnabled(false);
    }
    popup("mnuRemovefL")->setVisible(list != ui.lstBuch);
    popup("mnuAddtoL")->setVisible(list == ui.lstBuch);

    if (!props_.CurrentGroceryNode) {
        for (QAction* action : {ui.mnuNewProduct, ui.btnNewItem, ui.mnuRenCat1, ui.mnuDelCat1, ui.mnuMoveUp2,
                                ui.mnuMoveDown1, ui.btnDel, popup("mnuNew"), popup("mnuRenCa"), popup("mnuDelCa"),
                                popup("MoveUp1"), popup("MovewDown1")})
            action->setEnabled(false);
    }
}

QTreeWidget* GroceryPage::focusedProductView() const
{
    if (ui.lstBuch->hasFocus())
        return ui.lstBuch;
    if (ui.lstKorb->hasFocus())
        return ui.lstKorb;
    return nullptr;
}

template <class Container>
void GroceryPage::addContainer()
{
    PCat* current = props_.CurrentGroceryNode;
    Container* node = newContainer<Container>(props_.Trees.GroceryTree.get(), current);
    auto* parentItem = current ? static_cast<QTreeWidgetItem*>(current->ViewNode) : nullptr;
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(ui.lstKategorien);
    {
        const QSignalBlocker quiet(ui.lstKategorien);
        item->setText(0, fromCp1252(node->Caption));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        setNodeOf(item, node);
    }
    node->ViewNode = item;
    ui.lstKategorien->setCurrentItem(item);
    ui.lstKategorien->setFocus();
    renaming_ = item;
    ui.lstKategorien->editItem(item);
}

void GroceryPage::newStore()
{
    addContainer<PStore>();
}

void GroceryPage::newCategory()
{
    addContainer<PCategory>();
}

void GroceryPage::renameCategory()
{
    if (QTreeWidgetItem* item = ui.lstKategorien->currentItem()) {
        renaming_ = item;
        ui.lstKategorien->editItem(item);
    }
}

void GroceryPage::lstKategorienEdited(QTreeWidgetItem* item)
{
    if (item != renaming_)
        return;
    renaming_ = nullptr;
    PCat* container = asContainer(nodeOf(item));
    const QSignalBlocker quiet(ui.lstKategorien);
    if (renameNode(container->Caption, toCp1252(item->text(0)))) {
        item->setText(0, fromCp1252(container->Caption));
    } else {
        MessageBox::show(window_, MessageBox::Icon::Information, msg(msg::NoticeTitle), msg(msg::NameRequired));
        item->setText(0, fromCp1252(container->Caption));
    }
}

void GroceryPage::deleteCategory()
{
    QTreeWidgetItem* item = ui.lstKategorien->currentItem();
    PCat* container = asContainer(nodeOf(item));
    if (!container)
        return;
    if (container->FirstChild) {
        const int32_t question = container->kind() == NodeKind::Store ? msg::DeleteStore : msg::DeleteCategory;
        if (!MessageBox::ask(window_, msg(msg::QuestionTitle), msg(question)))
            return;
    }
    // Afterwards the node below (or above, or the parent) is the current one.
    QTreeWidgetItem* parent = item->parent();
    const int row = parent ? parent->indexOfChild(item) : ui.lstKategorien->indexOfTopLevelItem(item);
    const int siblings = parent ? parent->childCount() : ui.lstKategorien->topLevelItemCount();
    const auto sibling = [&](int at) {
        return parent ? parent->child(at) : ui.lstKategorien->topLevelItem(at);
    };
    QTreeWidgetItem* next = row + 1 < siblings ? sibling(row + 1) : row > 0 ? sibling(row - 1) : parent;

    const ProductsInUse inUse(props_.Trees.RecipeTree.get());
    if (removeSubtree(container, inUse)) {
        // The element's node is gone: no selection change may reach it on the way out.
        const QSignalBlocker quiet(ui.lstKategorien);
        delete item;
        ui.lstKategorien->setCurrentItem(next);
    } else {
        // The products recipes use stayed, with the containers above them.
        qDeleteAll(item->takeChildren());
        addContainerItems(ui.lstKategorien, item, container);
        item->setExpanded(true);
        MessageBox::show(window_, MessageBox::Icon::Information, msg(msg::NoticeTitle),
                         msg(msg::ProductsKept) + QLatin1Char('\r') + msg(msg::ProductsKeptHint));
    }
    lstKategorienChange();
}

bool GroceryPage::mayStopSorting()
{
    if (!props_.settings.AlphabeticalGrocery)
        return true;
    if (!MessageBox::ask(window_, msg(msg::NoticeTitle),
                         msg(msg::StopSortingQuestion) + QStringLiteral("\r\n\r\n") + msg(msg::StopSortingHint),
                         MessageBox::Icon::Information))
        return false;
    props_.settings.AlphabeticalGrocery = false;
    rebuild(); // back to the data's order, which the moves change
    return true;
}

void GroceryPage::moveUp()
{
    moveAmongSiblings(-1);
}

void GroceryPage::moveDown()
{
    moveAmongSiblings(+1);
}

void GroceryPage::moveAmongSiblings(int step)
{
    if (!ui.lstKategorien->currentItem() || !mayStopSorting())
        return;
    QTreeWidgetItem* item = ui.lstKategorien->currentItem();
    PItem* node = nodeOf(item);
    if (!(step < 0 ? listrel::moveUp(node) : listrel::moveDown(node)))
        return;
    QTreeWidgetItem* parent = item->parent();
    const bool expanded = item->isExpanded();
    const int row = parent ? parent->indexOfChild(item) : ui.lstKategorien->indexOfTopLevelItem(item);
    const QSignalBlocker quiet(ui.lstKategorien);
    if (parent)
        parent->insertChild(row + step, parent->takeChild(row));
    else
        ui.lstKategorien->insertTopLevelItem(row + step, ui.lstKategorien->takeTopLevelItem(row));
    item->setExpanded(expanded);
    ui.lstKategorien->setCurrentItem(item);
}

void GroceryPage::lstKategorienDragDrop(const QWidget* source, QTreeWidgetItem* target)
{
    PCat* targetNode = asContainer(nodeOf(target));
    if (!targetNode)
        return;
    if (source == ui.lstKategorien) {
        QTreeWidgetItem* dragged = ui.lstKategorien->currentItem();
        PItem* node = nodeOf(dragged);
        if (!node || !canMoveContainer(node, targetNode))
            return;
        if (!MessageBox::ask(window_, msg(msg::NoticeTitle), msg(msg::ConfirmMove)))
            return;
        moveUnder(node, targetNode);
        QTreeWidgetItem* parent = dragged->parent();
        if (parent)
            parent->removeChild(dragged);
        else
            ui.lstKategorien->takeTopLevelItem(ui.lstKategorien->indexOfTopLevelItem(dragged));
        target->addChild(dragged);
        target->setExpanded(true);
        ui.lstKategorien->setCurrentItem(dragged);
    } else if (source == ui.lstBuch) {
        moveProducts(selectedProducts(ui.lstBuch), targetNode);
        rebuildProductViews();
    }
}

std::vector<PProduct*> GroceryPage::selectedProducts(const QTreeWidget* view) const
{
    std::vector<PProduct*> products;
    for (int row = 0; row < view->topLevelItemCount(); ++row)
        if (QTreeWidgetItem* item = view->topLevelItem(row); item->isSelected())
            products.push_back(as<PProduct>(nodeOf(item)));
    return products;
}

void GroceryPage::selectRow(QTreeWidget* view, int row)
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

void GroceryPage::lstBuchDblClick()
{
    if (props_.ShiftFlag) {
        addToListWithDialog();
        return;
    }
    QTreeWidgetItem* item = ui.lstBuch->currentItem();
    if (!moveFlag_ || !item || !item->isSelected())
        return;
    const int row = ui.lstBuch->indexOfTopLevelItem(item);
    auto* product = as<PProduct>(nodeOf(item));
    product->OnList = true;
    delete item;
    addProductItem(ui.lstKorb, product, format_);
    updateTotals();
    selectRow(ui.lstBuch, row);
}

void GroceryPage::lstKorbDblClick()
{
    if (props_.ShiftFlag) {
        properties();
        return;
    }
    removeFromList();
}

void GroceryPage::removeFromList()
{
    QTreeWidgetItem* current = ui.lstKorb->currentItem();
    if (!moveFlag_ || !current || current->text(0).isEmpty())
        return;
    const int row = ui.lstKorb->indexOfTopLevelItem(current);
    const QString caption = current->text(0);
    for (PProduct* product : selectedProducts(ui.lstKorb)) {
        if (product->Parent == props_.CurrentGroceryNode)
            addProductItem(ui.lstBuch, product, format_);
        product->OnList = false;
    }
    qDeleteAll(ui.lstKorb->selectedItems());
    if (ui.lstKorb->topLevelItemCount() > 0) {
        selectRow(ui.lstKorb, row);
    } else {
        ui.lstBuch->setFocus();
        ui.lstBuch->clearSelection();
        for (QTreeWidgetItem* item : ui.lstBuch->findItems(caption, Qt::MatchExactly))
            item->setSelected(true);
    }
    updateTotals();
}

bool GroceryPage::inAmountColumn(const QTreeWidget* view, const QPoint& pos) const
{
    const QHeaderView* header = view->header();
    const int amountLeft = header->sectionViewportPosition(1);
    const int amountRight = amountLeft + header->sectionSize(1);
    return view->itemAt(pos) && pos.x() >= amountLeft && pos.x() <= amountRight;
}

void GroceryPage::productViewMouseUp(QTreeWidget* view, const QPoint& pos, Qt::MouseButton button)
{
    moveFlag_ = true;
    QTreeWidgetItem* item = view->itemAt(pos);
    if (!item) {
        view->clearSelection();
        return;
    }
    if (!inAmountColumn(view, pos) || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    moveFlag_ = false;
    auto* product = as<PProduct>(nodeOf(item));
    stepAmount(*product, button == Qt::LeftButton);
    item->setText(1, amountColumnText(*product, format_));
    if (view == ui.lstKorb)
        updateTotals();
}

void GroceryPage::popupProductMenu(QTreeWidget* view, const QPoint& pos)
{
    // A right click on the amount steps it down instead.
    if (inAmountColumn(view, pos))
        return;
    view->setFocus();
    refreshCommands();
    productPopup_->popup(view->viewport()->mapToGlobal(pos));
}

void GroceryPage::deleteProduct()
{
    QTreeWidget* view = focusedProductView();
    if (!view || ui.Tab->currentWidget() != ui.tabGrocery)
        return;
    QTreeWidgetItem* current = view->currentItem();
    if (view->selectedItems().isEmpty())
        return;
    const int row = current ? view->indexOfTopLevelItem(current) : 0;
    const std::vector<PProduct*> selected = selectedProducts(view);
    // Items first: a deleted product must not be reached through its item any more.
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItem* item : view->selectedItems())
        items.push_back(item);
    const std::vector<PProduct*> kept = deleteProducts(selected, ProductsInUse(props_.Trees.RecipeTree.get()));
    for (QTreeWidgetItem* item : items) {
        auto* product = static_cast<PProduct*>(nodeOf(item));
        if (std::find(kept.begin(), kept.end(), product) != kept.end()) {
            item->setSelected(false);
            MessageBox::show(window_, MessageBox::Icon::Information, QStringLiteral("Information"),
                             msg(msg::ProductInUse) + fromCp1252(product->Caption) + msg(msg::ProductInUseEnd)
                                 + msg(msg::ProductInUseHint));
        } else {
            delete item;
        }
    }
    selectRow(view, row);
    updateTotals();
    refreshCommands();
}

void GroceryPage::btnOnRClick()
{
    props_.settings.EntireList = !props_.settings.EntireList;
    ui.btnOnR->setChecked(props_.settings.EntireList);
    rebuildProductViews();
}

void GroceryPage::openProductDialog(int mode, PProduct* product)
{
    props_.CurrentProduct = product;
    productDialog_->execute(mode, product, props_.CurrentGroceryNode);
    rebuildProductViews();
}

void GroceryPage::addToListWithDialog()
{
    QTreeWidget* view = focusedProductView();
    if (!props_.CurrentGroceryNode || !view || !view->currentItem())
        return;
    openProductDialog(DialogMode::AddToList, as<PProduct>(nodeOf(view->currentItem())));
}

void GroceryPage::newProduct()
{
    if (!props_.CurrentGroceryNode)
        return;
    openProductDialog(DialogMode::NewProduct, nullptr);
    ui.lstBuch->setFocus();
}

void GroceryPage::properties()
{
    QTreeWidget* view = focusedProductView();
    if (!view || !view->currentItem())
        return;
    openProductDialog(DialogMode::Properties, as<PProduct>(nodeOf(view->currentItem())));
}

bool GroceryPage::eventFilter(QObject* watched, QEvent* event)
{
    QTreeWidget* tree = ui.lstKategorien;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        refreshCommands();
        break;
    case QEvent::MouseButtonPress:
        if (watched == ui.lstBuch->viewport() || watched == ui.lstKorb->viewport())
            props_.ShiftFlag = static_cast<QMouseEvent*>(event)->modifiers() & Qt::ShiftModifier;
        break;
    case QEvent::MouseButtonRelease:
        for (QTreeWidget* view : {ui.lstBuch, ui.lstKorb}) {
            if (watched == view->viewport()) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                productViewMouseUp(view, mouse->position().toPoint(), mouse->button());
            }
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (watched == tree->viewport()) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const bool fromHere = drag->source() == tree || drag->source() == ui.lstBuch;
            QTreeWidgetItem* target = tree->itemAt(drag->position().toPoint());
            const bool valid = fromHere && (event->type() == QEvent::DragEnter || target);
            if (valid)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        break;
    case QEvent::Drop:
        if (watched == tree->viewport()) {
            auto* drop = static_cast<QDropEvent*>(event);
            lstKategorienDragDrop(qobject_cast<QWidget*>(drop->source()), tree->itemAt(drop->position().toPoint()));
            drop->setDropAction(Qt::IgnoreAction); // the views follow the data, nothing is to be removed by Qt
            drop->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace listrel::ui

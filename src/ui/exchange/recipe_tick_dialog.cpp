// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_tick_dialog.h"

#include "ui_recipe_tick_dialog.h"

#include "exchange/import_report.h"
#include "exchange/recipe_ticks.h"
#include "model/item_tree.h"
#include "model/product_array.h"
#include "platform/icons.h"
#include "platform/node_item.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QKeySequence>
#include <QShortcut>
#include <QSignalBlocker>

#include <unordered_map>

namespace listrel::ui {

// The shortcuts are children of the dialog, so they live and die with it.
RecipeTickDialog::RecipeTickDialog(const Texts& texts, const Settings& settings, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::RecipeTickDialog>())
    , texts_(texts)
    , settings_(settings)
{
    ui->setupUi(this);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->recipeTickTree, &QTreeWidget::itemChanged, this, &RecipeTickDialog::onItemTicked);
    connect(ui->encodingCombo, &QComboBox::currentIndexChanged, this, &RecipeTickDialog::onEncodingChosen);
    connect(ui->tickAllButton, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(ui->untickAllButton, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(ui->tickCategoryButton, &QPushButton::clicked, this, &RecipeTickDialog::tickCurrentCategory);
    // Besides the buttons' letters, which their captions set, the keys a list's "all" commonly has.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] { tickAll(true); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), this, [this] { tickAll(false); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this, [this] { tickCurrentCategory(); });
}

RecipeTickDialog::~RecipeTickDialog() = default;

// With no reread function the encoding box stays hidden, as run shows it only when reread_ is set.
bool RecipeTickDialog::execute(PItem* root, Purpose purpose)
{
    reread_ = nullptr;
    return run(root, purpose);
}

// The combo must be filled before run, because run decides its visibility. reread_ is cleared
// afterwards so that no later encoding change can call a function bound to this import.
bool RecipeTickDialog::executeImport(ReadRecipes read, TextEncoding chosen, Reread reread)
{
    reread_ = std::move(reread);
    fillEncodings(chosen, read.found);
    const bool confirmed = run(read.root, Purpose::Import);
    reread_ = nullptr;
    return confirmed;
}

// Marks are cleared before building so nothing starts ticked. Confirming needs both OK and at
// least one tick. The tree is cleared at the end because its items hold pointers to nodes that
// need outlive this call only.
bool RecipeTickDialog::run(PItem* root, Purpose purpose)
{
    root_ = root;
    setWindowTitle(texts_.text(msg::TickTitle));
    ui->tickLabel->setText(texts_.text(msg::TickLabel));
    ui->okButton->setText(texts_.text(purpose == Purpose::Export ? msg::TickExport : msg::TickImport));
    ui->encodingLabel->setVisible(bool(reread_));
    ui->encodingCombo->setVisible(bool(reread_));
    clearMarks(root->FirstChild);
    build(root);
    if (purpose == Purpose::Import)
        selectFirst();
    const bool confirmed = exec() == QDialog::Accepted && anyTicked(root_);
    ui->recipeTickTree->clear();
    root_ = nullptr;
    return confirmed;
}

// The blocker keeps setCurrentIndex from firing onEncodingChosen, which would read the file again.
// The Detect entry gets the found encoding's name in brackets after its own.
void RecipeTickDialog::fillEncodings(TextEncoding chosen, TextEncoding found)
{
    QComboBox* combo = ui->encodingCombo;
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const TextEncoding encoding : {TextEncoding::Detect, TextEncoding::Utf8, TextEncoding::Utf16,
                                        TextEncoding::Windows1252, TextEncoding::Cp437}) {
        QString name = encodingName(encoding, texts_);
        // What the bytes were found to be, so that the user sees what another choice would change.
        if (encoding == TextEncoding::Detect)
            name += QStringLiteral(" (%1)").arg(encodingName(found, texts_));
        combo->addItem(name, static_cast<int>(encoding));
        if (encoding == chosen)
            combo->setCurrentIndex(combo->count() - 1);
    }
}

void RecipeTickDialog::onEncodingChosen()
{
    if (!reread_)
        return;
    const auto chosen = static_cast<TextEncoding>(ui->encodingCombo->currentData().toInt());
    // The tree read again replaces root_, so ticks made before the change are not carried over:
    // the marks end up in the tree read last.
    const ReadRecipes read = reread_(chosen);
    root_ = read.root;
    fillEncodings(chosen, read.found);
    clearMarks(root_->FirstChild);
    build(root_);
    selectFirst();
}

// The map sends each shown node to its tree item, seeded with root to the invisible root item;
// items.at needs a node's parent to have been added before it. Nodes that are neither categories
// nor recipes get no item, and the callback returns true only for categories. Signals are blocked
// so setCheckState on new items does not reach onItemTicked.
void RecipeTickDialog::build(PItem* root)
{
    QTreeWidget* view = ui->recipeTickTree;
    const QSignalBlocker quiet(view);
    view->clear();
    const QIcon category = programIcon("category");
    const QIcon recipe = programIcon("recipe");
    std::unordered_map<const PItem*, QTreeWidgetItem*> items = {{root, view->invisibleRootItem()}};
    walkForest(root->FirstChild, [&](PItem* node) {
        const Text* caption = nullptr;
        if (const auto* recipeCat = as<PRecipeCat>(node))
            caption = &recipeCat->Caption;
        else if (const auto* shown = as<PRecipe>(node))
            caption = &shown->Caption;
        else
            return false;
        auto* item = new NodeItem(node, {shownText(*caption)});
        item->setIcon(0, node->kind() == NodeKind::Recipe ? recipe : category);
        item->setCheckState(0, Qt::Unchecked);
        items.at(node->Parent)->addChild(item);
        items.emplace(node, item);
        return node->kind() == NodeKind::RecipeCat;
    });
    if (settings_.AlphabeticalRecipes)
        view->sortItems(0, Qt::AscendingOrder);
    // Only top-level rows are expanded; deeper categories stay closed until ticked.
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        view->topLevelItem(i)->setExpanded(true);
}

void RecipeTickDialog::selectFirst()
{
    if (QTreeWidgetItem* first = ui->recipeTickTree->topLevelItem(0))
        ui->recipeTickTree->setCurrentItem(first);
}

// Items that carry no node are ignored. After setTicked the boxes are refreshed from the Marked
// flags, since the tick can change other nodes than this one.
void RecipeTickDialog::onItemTicked(QTreeWidgetItem* item)
{
    PItem* node = nodeOf(item);
    if (!node)
        return;
    setTicked(node, item->checkState(0) == Qt::Checked);
    item->setExpanded(true);
    showTicks(item);
}

// Walks the subtree with an explicit stack, then the ancestors, each box taken from its node's
// Marked flag. Signals are blocked so these changes do not come back as ticks.
void RecipeTickDialog::showTicks(QTreeWidgetItem* item)
{
    const QSignalBlocker quiet(ui->recipeTickTree);
    const auto show = [](QTreeWidgetItem* shown) {
        shown->setCheckState(0, nodeOf(shown)->Marked ? Qt::Checked : Qt::Unchecked);
    };
    QList<QTreeWidgetItem*> below = {item};
    while (!below.isEmpty()) {
        QTreeWidgetItem* next = below.takeLast();
        show(next);
        for (int i = 0; i < next->childCount(); ++i)
            below.append(next->child(i));
    }
    for (QTreeWidgetItem* ancestor = item->parent(); ancestor; ancestor = ancestor->parent())
        show(ancestor);
}

// Only the top-level nodes are walked; setTicked on a category carries the tick to what lies below
// it.
void RecipeTickDialog::tickAll(bool ticked)
{
    if (!root_)
        return;
    for (PItem* node = root_->FirstChild; node; node = node->Next)
        if (node->kind() == NodeKind::RecipeCat || node->kind() == NodeKind::Recipe)
            setTicked(node, ticked);
    showAllTicks();
}

// A recipe row stands for its parent. A recipe directly under root has root as its parent, which
// is no category, so nothing is ticked.
void RecipeTickDialog::tickCurrentCategory()
{
    PItem* node = nodeOf(ui->recipeTickTree->currentItem());
    if (node && node->kind() == NodeKind::Recipe)
        node = node->Parent;
    if (!node || node->kind() != NodeKind::RecipeCat)
        return;
    setTicked(node, true);
    showAllTicks();
}

void RecipeTickDialog::showAllTicks()
{
    QTreeWidget* view = ui->recipeTickTree;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        showTicks(view->topLevelItem(i));
}

} // namespace listrel::ui

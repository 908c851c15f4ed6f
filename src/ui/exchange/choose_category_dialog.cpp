// SPDX-License-Identifier: GPL-3.0-or-later
#include "choose_category_dialog.h"

#include "ui_choose_category_dialog.h"

#include "grocery/category_tree.h"
#include "model/item_tree.h"
#include "model/product_array.h"
#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/node_item.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QCompleter>
#include <QInputDialog>
#include <QSignalBlocker>

#include <unordered_map>

namespace listrel::ui {

ChooseCategoryDialog::ChooseCategoryDialog(PProperties& props, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ChooseCategoryDialog>())
    , props_(props)
    , texts_(props.texts())
{
    ui->setupUi(this);
    connect(ui->newCategoryButton, &QPushButton::clicked, this, &ChooseCategoryDialog::onNewCategoryClicked);
    connect(ui->moveToMannerButton, &QPushButton::clicked, this, &ChooseCategoryDialog::onMoveToMannerClicked);
    connect(ui->addButton, &QPushButton::clicked, this, &ChooseCategoryDialog::onAddClicked);
    connect(ui->categoryChoiceTree, &QTreeWidget::itemDoubleClicked, this, &ChooseCategoryDialog::onAddClicked);
    connect(ui->dontAddButton, &QPushButton::clicked, this, [this] { finish(UnknownProductAnswer::Choice::DontAdd); });
    connect(ui->stopImportButton, &QPushButton::clicked, this,
            [this] { finish(UnknownProductAnswer::Choice::StopImport); });
    // Choosing a product, or a category, says which of the two the user means.
    connect(ui->productCombo, &QComboBox::editTextChanged, this, [this] { ui->useProductRadio->setChecked(true); });
    connect(ui->categoryChoiceTree, &QTreeWidget::currentItemChanged, this,
            [this] { ui->newProductRadio->setChecked(true); });
    ui->productCombo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    ui->productCombo->completer()->setFilterMode(Qt::MatchContains);
    ui->productCombo->completer()->setCompletionMode(QCompleter::PopupCompletion);
}

ChooseCategoryDialog::~ChooseCategoryDialog() = default;

UnknownProductAnswer ChooseCategoryDialog::execute(const UnknownProduct& question)
{
    answer_ = {};
    ui->ingredientEdit->setText(shownText(question.productName));
    ui->mannerEdit->setText(shownText(question.manner));
    ui->suggestedCategoryLabel->setText(shownText(question.suggestedCategory));
    ui->suggestedLabel->setVisible(!question.suggestedCategory.empty());
    ui->suggestedCategoryLabel->setVisible(!question.suggestedCategory.empty());
    ui->dontAskAgainCheck->setChecked(false);
    buildTree();
    fillProducts(question.suggestedProduct);
    (question.suggestedProduct ? ui->useProductRadio : ui->newProductRadio)->setChecked(true);
    // Closing the window leaves the ingredient out, as "Don't Add" does.
    exec();
    answer_.productName = storedText(ui->ingredientEdit->text());
    answer_.manner = storedText(ui->mannerEdit->text());
    answer_.doNotAskAgain = ui->dontAskAgainCheck->isChecked();
    ui->categoryChoiceTree->clear();
    ui->productCombo->clear();
    products_.clear();
    return std::move(answer_);
}

void ChooseCategoryDialog::fillProducts(const PProduct* suggested)
{
    ProductArray catalogue(props_.Trees.GroceryTree->FirstChild);
    catalogue.sortByName();
    products_.assign(catalogue.count() - 1, nullptr);
    QStringList names;
    names.reserve(static_cast<qsizetype>(products_.size()));
    int suggestedRow = -1;
    for (size_t i = 0; i < products_.size(); ++i) {
        products_[i] = catalogue[i];
        names.append(shownText(catalogue[i]->Caption));
        if (catalogue[i] == suggested)
            suggestedRow = static_cast<int>(i);
    }
    const QSignalBlocker quiet(ui->productCombo);
    ui->productCombo->clear();
    ui->productCombo->addItems(names);
    ui->productCombo->setCurrentIndex(suggestedRow);
    if (suggestedRow < 0)
        ui->productCombo->clearEditText();
}

void ChooseCategoryDialog::buildTree()
{
    QTreeWidget* view = ui->categoryChoiceTree;
    view->clear();
    PItem* root = props_.Trees.GroceryTree.get();
    const QIcon store = programIcon("store");
    const QIcon category = programIcon("category");
    std::unordered_map<const PItem*, QTreeWidgetItem*> items = {{root, view->invisibleRootItem()}};
    walkForest(root->FirstChild, [&](PItem* node) {
        PCat* container = asContainer(node);
        if (!container)
            return false;
        auto* item = new NodeItem(node, {shownText(container->Caption)});
        item->setIcon(0, node->kind() == NodeKind::Store ? store : category);
        items.at(node->Parent)->addChild(item);
        items.emplace(node, item);
        return true;
    });
    if (props_.settings.AlphabeticalGrocery)
        view->sortItems(0, Qt::AscendingOrder);
    if (QTreeWidgetItem* first = view->topLevelItem(0))
        first->setExpanded(true);
}

PCat* ChooseCategoryDialog::chosenCategory() const
{
    return asContainer(nodeOf(ui->categoryChoiceTree->currentItem()));
}

PProduct* ChooseCategoryDialog::chosenProduct() const
{
    // The name as typed or completed, in any letter case.
    const int row = ui->productCombo->findText(ui->productCombo->currentText().trimmed(), Qt::MatchFixedString);
    return row < 0 ? nullptr : products_[static_cast<size_t>(row)];
}

void ChooseCategoryDialog::onNewCategoryClicked()
{
    bool confirmed = false;
    const QString typed = QInputDialog::getText(this, texts_.text(msg::NewCategoryTitle).remove(QLatin1Char('&')),
                                                texts_.text(msg::NewCategoryPrompt), QLineEdit::Normal,
                                                shownText(UntitledName), &confirmed);
    // Cancelling the box makes nothing.
    if (!confirmed || refuseUnkeepableText(this, texts_, typed))
        return;
    PCat* parent = chosenCategory();
    auto* created = newContainer<PCategory>(props_.Trees.GroceryTree.get(), parent);
    renameNode(created->Caption, storedText(typed.trimmed()));
    answer_.createdCategories.push_back(created);

    auto* item = new NodeItem(created, {shownText(created->Caption)});
    item->setIcon(0, programIcon("category"));
    if (QTreeWidgetItem* selected = ui->categoryChoiceTree->currentItem(); selected && parent) {
        selected->addChild(item);
        selected->setExpanded(true);
    } else {
        ui->categoryChoiceTree->addTopLevelItem(item);
    }
    ui->categoryChoiceTree->setCurrentItem(item);
    ui->categoryChoiceTree->setFocus();
}

void ChooseCategoryDialog::onMoveToMannerClicked()
{
    QLineEdit* caption = ui->ingredientEdit;
    if (!caption->hasSelectedText())
        return;
    const QString text = caption->text();
    const int start = caption->selectionStart();
    const QString moved = caption->selectedText();
    ui->mannerEdit->setText((ui->mannerEdit->text() + QLatin1Char(' ') + moved).trimmed());
    caption->setText((text.left(start) + text.mid(start + moved.size())).trimmed());
    ui->mannerEdit->setFocus();
}

void ChooseCategoryDialog::onAddClicked()
{
    PCat* category = chosenCategory();
    if (ui->useProductRadio->isChecked()) {
        PProduct* product = chosenProduct();
        if (!product) {
            MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                             texts_.text(msg::ChooseProductFirst));
            return;
        }
        answer_.product = product;
        answer_.category = category;
        finish(UnknownProductAnswer::Choice::UseProduct);
        return;
    }
    if (!category) {
        MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::ChooseCategoryFirst));
        return;
    }
    if (refuseUnkeepableText(this, texts_, ui->ingredientEdit->text())
        || refuseUnkeepableText(this, texts_, ui->mannerEdit->text()))
        return;
    answer_.category = category;
    finish(UnknownProductAnswer::Choice::Add);
}

void ChooseCategoryDialog::finish(UnknownProductAnswer::Choice choice)
{
    answer_.choice = choice;
    accept();
}

} // namespace listrel::ui

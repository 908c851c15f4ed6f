// SPDX-License-Identifier: GPL-3.0-or-later
#include "ingredient_panel.h"

#include "ui_ingredient_panel.h"

#include "grocery/product_entry.h"
#include "ingredient_list.h"
#include "new_product_place_dialog.h"
#include "pick_list_dialog.h"
#include "platform/child_signals.h"
#include "platform/icons.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "product_picker.h"
#include "recipes/pick_list.h"
#include "text/message_ids.h"

namespace listrel::ui {

namespace {

void fillPickList(QComboBox* box, const PItem* root, bool sorted)
{
    // The entries are turned into shown text. clear() also drops the text typed in the box, so
    // callers that keep it must set it again afterwards.
    QStringList names;
    for (const Text& name : pickListEntries(root))
        names << shownText(name);
    if (sorted)
        names.sort(Qt::CaseInsensitive);
    box->clear();
    box->addItems(names);
}

} // namespace

IngredientPanel::IngredientPanel(PProperties& props, ProductPicker& picker, IngredientList& list, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::IngredientPanel>())
    , props_(props)
    , texts_(props.texts())
    , picker_(picker)
    , list_(list)
{
    ui->setupUi(this);
    // The amount, unit and manner texts are limited to 8, 15 and 20 characters.
    ui->amountCombo->lineEdit()->setMaxLength(8);
    ui->unitCombo->lineEdit()->setMaxLength(15);
    ui->mannerCombo->lineEdit()->setMaxLength(20);
    // Index -1 leaves no entry chosen, so the amount box starts empty.
    ui->amountCombo->setCurrentIndex(-1);
    KeyFilter::install(ui->amountCombo, KeyRule::Amount);
    ui->productSearchButton->setIcon(programIcon("product"));
    ui->productSearchButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    connect(ui->addIngredientButton, &QPushButton::clicked, this, &IngredientPanel::onAddClicked);
    connect(ui->finishEntryButton, &QPushButton::clicked, this, &IngredientPanel::finishEntry);
    connect(ui->productSearchButton, &QToolButton::clicked, this, &IngredientPanel::onFindProductClicked);
    connect(ui->saveIngredientButton, &QPushButton::clicked, this, &IngredientPanel::onSaveClicked);
    connect(ui->cancelEditButton, &QPushButton::clicked, this, &IngredientPanel::cancelEdit);
    connect(ui->editMannersButton, &QToolButton::clicked, this, &IngredientPanel::onEditMannersClicked);
    connect(ui->ingredientNameEdit, &QLineEdit::textEdited, this, &IngredientPanel::onNameEdited);
    connect(&picker_, &ProductPicker::productPicked, this, &IngredientPanel::onProductPicked);
}

// The boxes go after this panel's own part: none of their last signals may reach it.
IngredientPanel::~IngredientPanel()
{
    disconnectChildren(this);
}

void IngredientPanel::setRecipe(PRecipe* recipe)
{
    // Moving to another recipe cancels an edit without saving it. The same recipe keeps the edit,
    // and entry is not ended here.
    if (recipe != recipe_)
        cancelEdit();
    recipe_ = recipe;
}

void IngredientPanel::beginEntry()
{
    // Entry begins only with a recipe, only once, and never during an edit.
    if (!recipe_ || entering_ || editedIngredient_)
        return;
    // products_ is built anew for each entry, sorted by name, and lives until finishEntry resets
    // it. onAddClicked dereferences it, which is why adding requires entering_.
    products_.emplace(props_.Trees.GroceryTree->FirstChild);
    products_->sortByName();
    entering_ = true;
    Q_EMIT entryChanged(true);

    forgetSearch();
    showEditButtons(false);
    ui->ingredientNameEdit->clear();
    picker_.start();
    fillPickLists();
    emptyBoxes();
    setServingsHint();
    show();
    ui->ingredientNameEdit->setFocus();
    Q_EMIT commandsChanged();
}

void IngredientPanel::finishEntry()
{
    // Finishing when no entry runs does nothing, so end() can call it freely.
    if (!entering_)
        return;
    entering_ = false;
    products_.reset();
    forgetSearch();
    picker_.stop();
    hide();
    ui->ingredientNameEdit->clear();
    emptyBoxes();
    Q_EMIT entryChanged(false);
    Q_EMIT commandsChanged();
}

void IngredientPanel::end()
{
    // Cancelling first means closeEdit still sees entry running and leaves the hiding to
    // finishEntry.
    cancelEdit();
    finishEntry();
}

// The picked product and the hits of Find go; the typed name decides again.
void IngredientPanel::forgetSearch()
{
    productHits_.clear();
    searchedText_.clear();
    pickedProduct_ = nullptr;
    // A null mark clears the picker's mark of the last pick.
    picker_.markPicked(nullptr);
}

void IngredientPanel::showProduct(const PProduct& product)
{
    ui->ingredientNameEdit->setText(shownText(product.Caption));
    // The product's amount is shown with the number of decimals from the settings.
    ui->amountCombo->setEditText(amountText(product, NumberFormat{QLocale(), props_.settings.Decimals}));
    ui->unitCombo->setEditText(shownText(product.UnitName));
    ui->ingredientNameEdit->setFocus();
}

void IngredientPanel::onProductPicked(PProduct* product)
{
    forgetSearch();
    // forgetSearch clears the old pick and hits before this one is kept. A null product just
    // empties the name.
    pickedProduct_ = product;
    picker_.markPicked(product);
    if (product)
        showProduct(*product);
    else
        ui->ingredientNameEdit->clear();
}

void IngredientPanel::onNameEdited()
{
    // textEdited fires only when the user types, not on setText. So showProduct filling in a name
    // keeps the pick it just made.
    forgetSearch();
}

// Each press shows the next product whose name or comments hold the typed
// text and picks it; a press after the last one searches again.
void IngredientPanel::onFindProductClicked()
{
    if (!entering_)
        return;
    // searchedText_ survives between rounds; only an empty one reads the name box, which now shows
    // the last hit's caption. For example, typing "mil" and pressing three times with two hits
    // shows A, then B, then searches "mil" again.
    if (!productHits_.hasNext()) {
        if (searchedText_.isEmpty())
            searchedText_ = ui->ingredientNameEdit->text().trimmed();
        productHits_ = findProductHits(props_.Trees.GroceryTree.get(), storedText(searchedText_), {});
        if (!productHits_.hasNext()) {
            // Without hits the text is forgotten, so the next press reads the name box anew.
            searchedText_.clear();
            MessageBox::show(window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                             texts_.text(msg::ProductNotFound));
            ui->ingredientNameEdit->setFocus();
            return;
        }
    }
    PProduct* product = productHits_.takeNext();
    picker_.showProduct(*product);
    pickedProduct_ = product;
    picker_.markPicked(product);
    showProduct(*product);
}

void IngredientPanel::onAddClicked()
{
    if (!recipe_ || !entering_)
        return;
    // One undo step covers both attempts, including any new product made for a chosen place.
    const UndoStep undoStep(this, msg::UndoAddIngredient);
    const IngredientForm form = typed();
    // Without a place, a name no product has is refused before anything changes: the user then says where it goes.
    auto result =
        addIngredient(*recipe_, form, pickedProduct_, nullptr, *products_, texts_, props_.settings, QLocale());
    if (const auto* unplaced = std::get_if<IngredientRefusal>(&result);
        unplaced && unplaced->field == IngredientField::Tree) {
        NewProductPlaceDialog question(texts_, props_.Trees.GroceryTree.get(), window());
        // With no place to offer, the refusal is shown, and refuse puts the focus on the picker's
        // tree.
        if (!question.hasPlaces())
            return refuse(*unplaced);
        const std::optional<PCat*> place = question.execute(form.caption.trimmed(), picker_.currentCategory());
        // Cancelling the place question adds nothing and returns the focus to the name.
        if (!place) {
            ui->ingredientNameEdit->setFocus();
            return;
        }
        result = addIngredient(*recipe_, form, pickedProduct_, *place, *products_, texts_, props_.settings, QLocale());
    }
    if (const auto* refused = std::get_if<IngredientRefusal>(&result)) {
        refuse(*refused);
        return;
    }
    const AddedIngredient& added = std::get<AddedIngredient>(result);
    // A new product must appear in the picker, so its rows are built again.
    if (added.newProduct)
        picker_.refill();
    forgetSearch();
    ui->ingredientNameEdit->clear();
    emptyBoxes();
    Q_EMIT ingredientsChanged();
    // Entry goes on with empty boxes. select() gives the list the focus on the row of the added
    // product's caption.
    list_.select(shownText(added.ingredient->Product->Caption));
}

void IngredientPanel::editSelected()
{
    PIngredient* ingredient = list_.selected();
    // An edit needs a recipe and a selected row whose last click fell outside the amount column,
    // and no edit already running. It may start during entry.
    if (!recipe_ || !ingredient || !list_.moveFlag() || editedIngredient_)
        return;
    editedIngredient_ = ingredient;
    fillPickLists();
    ui->ingredientNameEdit->setText(list_.selectedCaption());
    ui->amountCombo->setEditText(editedAmount(*ingredient, *recipe_, QLocale()));
    ui->unitCombo->setEditText(shownText(ingredient->UnitName));
    ui->mannerCombo->setEditText(shownText(ingredient->Manner));
    showEditButtons(true);
    // The locked list cannot move to another row while the boxes hold this one.
    list_.setLocked(true);
    setServingsHint();
    show();
    ui->amountCombo->setFocus();
    Q_EMIT commandsChanged();
}

void IngredientPanel::onSaveClicked()
{
    if (!recipe_ || !editedIngredient_)
        return;
    const UndoStep undoStep(this, msg::UndoEditIngredient);
    // On a refusal the edit stays open, with the focus in the field at fault.
    if (const auto refused = saveIngredient(*editedIngredient_, *recipe_, typed(), texts_, QLocale())) {
        refuse(*refused);
        return;
    }
    // The name box is read-only during the edit. It is read here because finishEntry and closeEdit
    // clear it.
    const QString caption = ui->ingredientNameEdit->text();
    editedIngredient_ = nullptr;
    showEditButtons(false);
    Q_EMIT ingredientsChanged();
    // Saving also ends any running entry. closeEdit then sees entering_ false and hides the panel.
    finishEntry();
    closeEdit(caption);
}

void IngredientPanel::cancelEdit()
{
    if (!editedIngredient_)
        return;
    // The caption is read before closeEdit clears the name box, so the edited row can be selected
    // again.
    const QString caption = ui->ingredientNameEdit->text();
    editedIngredient_ = nullptr;
    showEditButtons(false);
    closeEdit(caption);
}

// After an edit: the panel goes unless entry goes on, and the edited row is selected.
void IngredientPanel::closeEdit(const QString& caption)
{
    // The list is unlocked first; a disabled view could not take the focus that select() gives it.
    list_.setLocked(false);
    ui->ingredientNameEdit->clear();
    emptyBoxes();
    if (!entering_)
        hide();
    list_.select(caption);
    Q_EMIT commandsChanged();
}

void IngredientPanel::onEditMannersClicked()
{
    PickListDialog editor(props_, window());
    editor.execute(props_.Trees.MannerList.get());
    // The manner list may have changed in the dialog. The box is refilled and the typed text put
    // back.
    const QString typed = ui->mannerCombo->currentText();
    fillPickList(ui->mannerCombo, props_.Trees.MannerList.get(), true);
    ui->mannerCombo->setEditText(typed);
    ui->mannerCombo->setFocus();
}

void IngredientPanel::fillPickLists()
{
    fillPickList(ui->unitCombo, props_.Trees.UnitList.get(), false);
    fillPickList(ui->mannerCombo, props_.Trees.MannerList.get(), true);
}

void IngredientPanel::setServingsHint()
{
    // Without a recipe the count is 1. Above 1 the plural text follows, so 4 servings give the
    // hint, then "4", then the plural word.
    const int servings = recipe_ ? servingsOf(*recipe_) : 1;
    ui->servingsHintLabel->setText(texts_.text(msg::AmountForServings) + QString::number(servings)
                                   + texts_.text(servings > 1 ? msg::AmountServings : msg::AmountServing));
}

void IngredientPanel::showEditButtons(bool editing)
{
    // While editing, Add, Finish and Find hide and Save and Cancel show. The default button swaps
    // so Enter presses the visible one.
    ui->addIngredientButton->setVisible(!editing);
    ui->finishEntryButton->setVisible(!editing);
    ui->productSearchButton->setVisible(!editing);
    ui->saveIngredientButton->setVisible(editing);
    ui->cancelEditButton->setVisible(editing);
    ui->ingredientNameEdit->setReadOnly(editing);
    ui->addIngredientButton->setDefault(!editing);
    ui->saveIngredientButton->setDefault(editing);
}

IngredientForm IngredientPanel::typed() const
{
    // The texts go on as typed, untrimmed.
    return {ui->ingredientNameEdit->text(), ui->amountCombo->currentText(), ui->unitCombo->currentText(),
            ui->mannerCombo->currentText()};
}

void IngredientPanel::emptyBoxes()
{
    for (QComboBox* box : {ui->amountCombo, ui->unitCombo, ui->mannerCombo}) {
        // Each box gets both no chosen entry and empty typed text.
        box->setCurrentIndex(-1);
        box->setEditText({});
    }
}

void IngredientPanel::refuse(const IngredientRefusal& refusal)
{
    // The refusal's own text is shown, then the focus goes to the field it names.
    MessageBox::show(window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle), refusal.text);
    switch (refusal.field) {
    case IngredientField::Caption:
        ui->ingredientNameEdit->setFocus();
        break;
    case IngredientField::Amount:
        ui->amountCombo->setFocus();
        break;
    case IngredientField::Unit:
        ui->unitCombo->setFocus();
        break;
    case IngredientField::Manner:
        ui->mannerCombo->setFocus();
        break;
    case IngredientField::Tree:
        // A Tree refusal sends the user to the picker's tree to choose a place.
        picker_.focusTree();
        break;
    }
}

} // namespace listrel::ui

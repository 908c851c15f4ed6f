// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_dialog.h"

#include "ui_event_dialog.h"

#include "calendar/events.h"
#include "model/item_tree.h"
#include "platform/combo_boxes.h"
#include "platform/icons.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "platform/node_item.h"
#include "platform/text_edge.h"
#include "recipes/pick_list_dialog.h"
#include "text/message_ids.h"

#include <QHash>
#include <QLineEdit>

namespace listrel::ui {

namespace {

constexpr int MealLength = 10;

} // namespace

EventDialog::EventDialog(PProperties& props, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::EventDialog>())
    , props_(props)
    , texts_(props.texts())
    , mealEditor_(new PickListDialog(props, this))
{
    ui->setupUi(this);
    ui->dateEdit->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    ui->mealCombo->lineEdit()->setMaxLength(MealLength);
    for (QLineEdit* box : {ui->hoursEdit, ui->minutesEdit})
        KeyFilter::install(box, KeyRule::Digits);
    // Two digits move on to the next box.
    connect(ui->hoursEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() == 2)
            ui->minutesEdit->setFocus();
    });
    connect(ui->minutesEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() == 2)
            ui->mealCombo->setFocus();
    });
    connect(ui->recipeChoiceTree, &QTreeWidget::itemClicked, this, &EventDialog::onRecipeClicked);
    connect(ui->editMealsButton, &QToolButton::clicked, this, &EventDialog::onEditMealsClicked);
    connect(ui->okButton, &QPushButton::clicked, this, &EventDialog::onOkClicked);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

EventDialog::~EventDialog() = default;

PEvent* EventDialog::newEvent(QDate today)
{
    event_ = nullptr;
    added_ = nullptr;
    recipeToAdd_ = nullptr;
    ui->dateEdit->setDate(today);
    for (QLineEdit* box : {ui->eventEdit, ui->hoursEdit, ui->minutesEdit})
        box->clear();
    ui->addIngredientsCheck->setVisible(true);
    prepare();
    ui->mealCombo->setCurrentText(QString());
    exec();
    ui->recipeChoiceTree->clear();
    return added_;
}

bool EventDialog::editEvent(PEvent& event)
{
    event_ = &event;
    recipeToAdd_ = nullptr;
    ui->addIngredientsCheck->setVisible(false);
    ui->dateEdit->setDate(eventDate(event));
    ui->eventEdit->setText(shownText(event.Caption));
    const EventTimeText time = eventTimeText(event);
    ui->hoursEdit->setText(time.hours);
    ui->minutesEdit->setText(time.minutes);
    prepare();
    ui->mealCombo->setCurrentText(shownText(event.Meal));
    const bool stored = exec() == QDialog::Accepted;
    ui->recipeChoiceTree->clear();
    event_ = nullptr;
    return stored;
}

void EventDialog::prepare()
{
    fillRecipes();
    currentRecipe_ = nullptr;
    fillFromPickList(ui->mealCombo, props_.Trees.MealList.get());
    ui->eventEdit->setFocus();
}

// The dialog's own elements show the recipe tree while it is open; the
// recipes page's tree and its links stay as they are.
void EventDialog::fillRecipes()
{
    ui->recipeChoiceTree->clear();
    QHash<const PItem*, QTreeWidgetItem*> shown;
    walkForest(props_.Trees.RecipeTree->FirstChild, [&](PItem* node) {
        const auto* recipe = as<PRecipe>(node);
        const auto* category = as<PRecipeCat>(node);
        if (!recipe && !category)
            return false;
        const QString name = shownText(recipe ? recipe->Caption : category->Caption);
        auto* item = new NodeItem(node, {name});
        item->setIcon(0, programIcon(recipe ? "recipe" : "category"));
        if (QTreeWidgetItem* parent = shown.value(node->Parent))
            parent->addChild(item);
        else
            ui->recipeChoiceTree->addTopLevelItem(item);
        shown.insert(node, item);
        // A recipe's ingredients are not shown.
        return category != nullptr;
    });
    if (QTreeWidgetItem* first = ui->recipeChoiceTree->topLevelItem(0))
        ui->recipeChoiceTree->expandRecursively(ui->recipeChoiceTree->indexFromItem(first));
}

void EventDialog::onRecipeClicked(QTreeWidgetItem* item)
{
    if (item->parent())
        ui->eventEdit->setText(item->text(0));
    ui->eventEdit->setFocus();
    currentRecipe_ = nodeAs<PRecipe>(item);
}

void EventDialog::onEditMealsClicked()
{
    mealEditor_->execute(props_.Trees.MealList.get());
    const QString typed = ui->mealCombo->currentText();
    fillFromPickList(ui->mealCombo, props_.Trees.MealList.get());
    ui->mealCombo->setCurrentText(typed);
    ui->mealCombo->setFocus();
}

void EventDialog::refuse(int32_t message, QWidget* field)
{
    MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle), texts_.text(message));
    field->setFocus();
}

void EventDialog::onOkClicked()
{
    const QString name = ui->eventEdit->text().trimmed();
    if (name.isEmpty())
        return refuse(msg::NameRequired, ui->eventEdit);
    if (refuseUnkeepableText(this, texts_, name)) {
        ui->eventEdit->setFocus();
        return;
    }
    if (refuseUnkeepableText(this, texts_, ui->mealCombo->currentText())) {
        ui->mealCombo->setFocus();
        return;
    }
    const std::optional<QTime> time = eventTimeOfDay(ui->hoursEdit->text(), ui->minutesEdit->text());
    if (!time)
        return refuse(msg::EventTimeInvalid, ui->hoursEdit);

    PEvent* event = event_ ? event_ : emplaceChild<PEvent>(props_.Trees.EventTree.get());
    event->Caption = storedText(name);
    event->Meal = storedText(ui->mealCombo->currentText());
    event->When = eventDateTime(ui->dateEdit->date(), *time);
    if (!event_) {
        added_ = event;
        if (ui->addIngredientsCheck->isChecked())
            recipeToAdd_ = currentRecipe_;
    }
    accept();
}

} // namespace listrel::ui

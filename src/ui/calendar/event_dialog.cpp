// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_dialog.h"

#include "ui_event_dialog.h"

#include "calendar/event_changes.h"
#include "calendar/events.h"
#include "model/item_tree.h"
#include "platform/combo_boxes.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "platform/node_item.h"
#include "platform/text_edge.h"
#include "recipe_choice.h"
#include "recipes/pick_list_dialog.h"
#include "text/message_ids.h"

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
    ui->repeatSpin->setMaximum(MostWeeklyRepeats);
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

PEvent* EventDialog::newEvent(QDate today, const QString& meal)
{
    event_ = nullptr;
    added_ = nullptr;
    recipeToAdd_ = nullptr;
    ui->dateEdit->setDate(today);
    for (QLineEdit* box : {ui->eventEdit, ui->hoursEdit, ui->minutesEdit})
        box->clear();
    ui->addIngredientsCheck->setVisible(true);
    prepare();
    ui->mealCombo->setCurrentText(meal);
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
    // The dialog's own elements show the recipe tree while it is open; the
    // recipes page's tree and its links stay as they are.
    fillRecipeChoices(ui->recipeChoiceTree, props_.Trees.RecipeTree.get());
    ui->repeatSpin->setValue(0);
    currentRecipe_ = nullptr;
    fillFromPickList(ui->mealCombo, props_.Trees.MealList.get());
    ui->eventEdit->setFocus();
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

    const EventFields fields{storedText(name), storedText(ui->mealCombo->currentText()), ui->dateEdit->date(), *time};
    PItem* events = props_.Trees.EventTree.get();
    PEvent* event = event_;
    if (event)
        listrel::editEvent(*event, fields);
    else
        event = addEvent(events, fields);
    repeatWeekly(events, *event, ui->repeatSpin->value());
    if (!event_) {
        added_ = event;
        if (ui->addIngredientsCheck->isChecked())
            recipeToAdd_ = currentRecipe_;
    }
    accept();
}

} // namespace listrel::ui

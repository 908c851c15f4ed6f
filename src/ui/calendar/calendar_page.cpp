// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_page.h"

#include "ui_calendar_page.h"

#include "app/caption_table.h"
#include "calendar/event_columns.h"
#include "calendar/events.h"
#include "calendar/meal_plan.h"
#include "days_dialog.h"
#include "event_dialog.h"
#include "model/item_tree.h"
#include "platform/child_signals.h"
#include "platform/clock.h"
#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/node_item.h"
#include "platform/page_commands.h"
#include "platform/undo_history.h"
#include "recipes/recipe_to_list_dialogs.h"
#include "text/message_ids.h"

#include <QStyle>

namespace listrel::ui {

CalendarPage::CalendarPage(PProperties& props, RecipeToListDialogs& toList, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CalendarPage>())
    , props_(props)
    , texts_(props.texts())
    , toList_(toList)
    , daysDialog_(new DaysDialog(this))
{
    ui->setupUi(this);
    // The date column holds a date with its day's name whole, as "Wed 30.12.26".
    ui->eventList->setColumnWidth(0,
                                  std::max(80, fontMetrics().horizontalAdvance(QStringLiteral("Www 00.00.00")) + 16));
    ui->newEventAction->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->editEventAction->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->deleteEventAction->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

    connect(ui->newEventAction, &QAction::triggered, this, &CalendarPage::newEvent);
    connect(ui->editEventAction, &QAction::triggered, this, &CalendarPage::editEvent);
    connect(ui->deleteEventAction, &QAction::triggered, this, &CalendarPage::deleteEvent);
    connect(ui->deleteOldEventsAction, &QAction::triggered, this, &CalendarPage::deleteOldEvents);
    connect(ui->addDaysToListAction, &QAction::triggered, this, &CalendarPage::addDaysToList);
    bindKeyTo(ui->deleteEventAction, ui->eventList);
    connect(ui->eventList, &QTreeWidget::itemDoubleClicked, this, &CalendarPage::editEvent);
    connect(ui->eventList, &QTreeWidget::itemSelectionChanged, this, &CalendarPage::refreshCommands);
    connect(ui->eventList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ui->eventPopup->popup(ui->eventList->viewport()->mapToGlobal(at)); });

    eventCommands_ = {ui->newEventAction,        ui->editEventAction, ui->deleteEventAction,
                      ui->deleteOldEventsAction, newSeparator(this),  ui->addDaysToListAction};
    toolBarCommands_ = {ui->newEventAction, ui->editEventAction, ui->deleteEventAction, newSeparator(this)};
    refreshCommands();
}

// The list goes after this page's own part: none of its last signals may reach it.
CalendarPage::~CalendarPage()
{
    disconnectChildren(this);
}

QTreeWidget* CalendarPage::eventView() const
{
    return ui->eventList;
}

void CalendarPage::rebuild()
{
    const Settings& settings = props_.settings;
    const DateTimeFormat format{QLocale(), settings.DateFormat, settings.TimeFormat};
    const PEvent* selected = selectedEvent();
    ui->eventList->clear();
    QList<QTreeWidgetItem*> rows;
    // The printed and exported events take the same events in the same order.
    for (PEvent* event : eventsInOrder(props_.Trees.EventTree.get(), settings.OldEvents, Clock::now().date()))
        rows.append(new NodeItem(event, eventColumns(*event, format)));
    ui->eventList->addTopLevelItems(rows);
    selectEvent(selected);
    refreshCommands();
}

EventDialog& CalendarPage::eventDialog()
{
    if (!eventDialog_) {
        eventDialog_ = new EventDialog(props_, this);
        applyCaptions(texts_, {eventDialog_});
    }
    return *eventDialog_;
}

PEvent* CalendarPage::selectedEvent() const
{
    const QList<QTreeWidgetItem*> selected = ui->eventList->selectedItems();
    return selected.isEmpty() ? nullptr : nodeAs<PEvent>(selected.front());
}

void CalendarPage::selectEvent(const PEvent* event)
{
    for (int row = 0; event && row < ui->eventList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = ui->eventList->topLevelItem(row);
        if (nodeOf(item) == event) {
            ui->eventList->setCurrentItem(item);
            ui->eventList->scrollToItem(item);
            return;
        }
    }
}

// The one place the page's commands are enabled.
void CalendarPage::refreshCommands()
{
    const bool selected = selectedEvent() != nullptr;
    for (QAction* action : {ui->editEventAction, ui->deleteEventAction})
        action->setEnabled(selected);
}

void CalendarPage::newEvent()
{
    const UndoStep undoStep(this, msg::UndoNewEvent);
    PEvent* added = eventDialog().newEvent(Clock::now().date());
    if (!added)
        return;
    rebuild();
    selectEvent(added);
    if (const PRecipe* recipe = eventDialog().recipeToAdd())
        toList_.addRecipe(*recipe, RecipeToListDialogs::Progress::Hidden);
}

void CalendarPage::editEvent()
{
    const UndoStep undoStep(this, msg::UndoEditEvent);
    PEvent* event = selectedEvent();
    if (event && eventDialog().editEvent(*event)) {
        rebuild();
        selectEvent(event);
    }
}

void CalendarPage::deleteEvent()
{
    const UndoStep undoStep(this, msg::UndoDeleteEvent);
    PEvent* event = selectedEvent();
    if (!event || !MessageBox::ask(window(), texts_.text(msg::QuestionTitle), texts_.text(msg::DeleteEvent)))
        return;
    QTreeWidgetItem* row = ui->eventList->selectedItems().front();
    const int index = ui->eventList->indexOfTopLevelItem(row);
    delete row;
    removeNode(event, ProductsInUse());
    const int count = ui->eventList->topLevelItemCount();
    if (count > 0) {
        ui->eventList->setCurrentItem(ui->eventList->topLevelItem(std::min(index, count - 1)));
        ui->eventList->setFocus();
    }
    refreshCommands();
}

void CalendarPage::deleteOldEvents()
{
    const UndoStep undoStep(this, msg::UndoDeleteEvent);
    if (!MessageBox::ask(window(), texts_.text(msg::QuestionTitle),
                         texts_.text(msg::DeleteOldEvents) + QStringLiteral("\r\n")
                             + texts_.text(msg::DeleteOldEventsHint)))
        return;
    ui->eventList->clear();
    listrel::deleteOldEvents(props_.Trees.EventTree.get(), Clock::now().date());
    rebuild();
}

void CalendarPage::addDaysToList()
{
    const UndoStep undoStep(this, msg::UndoRecipeToList);
    const auto days = daysDialog_->execute(Clock::now().date());
    if (!days)
        return;
    const PlannedNeeds planned =
        plannedNeeds(props_.Trees.EventTree.get(), props_.Trees.RecipeTree.get(), days->first, days->second);
    const ListingReport listed = placeNeeds(planned.needs, props_.settings, toList_);
    const DateTimeFormat format{QLocale(), props_.settings.DateFormat, props_.settings.TimeFormat};
    MessageBox::show(window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                     mealPlanReport(planned, listed, texts_, format));
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_page.h"

#include "ui_calendar_page.h"

#include "app/caption_table.h"
#include "calendar/event_changes.h"
#include "calendar/event_columns.h"
#include "calendar/events.h"
#include "calendar/meal_plan.h"
#include "copy_week_dialog.h"
#include "days_dialog.h"
#include "event_dialog.h"
#include "plan_model.h"
#include "plan_view.h"
#include "platform/child_signals.h"
#include "platform/clock.h"
#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/node_item.h"
#include "platform/page_commands.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "recipe_choice.h"
#include "recipes/pick_list.h"
#include "recipes/recipe_to_list_dialogs.h"
#include "text/message_ids.h"

#include <QButtonGroup>
#include <QStyle>

namespace listrel::ui {

CalendarPage::CalendarPage(PProperties& props, RecipeToListDialogs& toList, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CalendarPage>())
    , props_(props)
    , texts_(props.texts())
    , toList_(toList)
    , daysDialog_(new DaysDialog(this))
    , planModel_(new PlanModel(this))
{
    ui->setupUi(this);
    ui->planView->setPlanModel(planModel_);
    ui->planPage->setStretchFactor(0, 1);
    ui->shownDayEdit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    auto* views = new QButtonGroup(this);
    views->addButton(ui->listViewButton, static_cast<int>(CalendarViewChoice::List));
    views->addButton(ui->weekViewButton, static_cast<int>(CalendarViewChoice::Week));
    views->addButton(ui->monthViewButton, static_cast<int>(CalendarViewChoice::Month));
    connect(views, &QButtonGroup::idClicked, this, [this](int id) { showView(static_cast<CalendarViewChoice>(id)); });
    connect(ui->previousButton, &QToolButton::clicked, this, [this] { step(-1); });
    connect(ui->nextButton, &QToolButton::clicked, this, [this] { step(1); });
    connect(ui->todayButton, &QToolButton::clicked, this, [this] { showDay(Clock::now().date()); });
    connect(ui->shownDayEdit, &QDateEdit::dateChanged, this, &CalendarPage::showDay);
    connect(ui->planView, &PlanView::eventPicked, this, &CalendarPage::refreshCommands);
    connect(ui->planView, &PlanView::editAsked, this, &CalendarPage::editEvent);
    connect(ui->planView, &PlanView::addAsked, this,
            [this](const QModelIndex& cell) { newEventIn(planModel_->dayOf(cell), planModel_->mealShownIn(cell)); });
    connect(ui->planView, &PlanView::recipeDropped, this, &CalendarPage::placeDroppedRecipe);
    connect(ui->planView, &PlanView::eventDropped, this, &CalendarPage::placeDroppedEvent);
    connect(ui->planView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ui->eventPopup->popup(ui->planView->viewport()->mapToGlobal(at)); });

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
    connect(ui->copyWeekAction, &QAction::triggered, this, &CalendarPage::copyWeek);
    connect(ui->addDaysToListAction, &QAction::triggered, this, &CalendarPage::addDaysToList);
    bindKeyTo(ui->deleteEventAction, ui->eventList);
    ui->planView->addAction(ui->deleteEventAction);
    connect(ui->eventList, &QTreeWidget::itemDoubleClicked, this, &CalendarPage::editEvent);
    connect(ui->eventList, &QTreeWidget::itemSelectionChanged, this, &CalendarPage::refreshCommands);
    connect(ui->eventList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ui->eventPopup->popup(ui->eventList->viewport()->mapToGlobal(at)); });

    eventCommands_ = {ui->newEventAction, ui->editEventAction, ui->deleteEventAction,  ui->deleteOldEventsAction,
                      ui->copyWeekAction, newSeparator(this),  ui->addDaysToListAction};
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

// The view and the day shown come from the settings, which keep them.
void CalendarPage::rebuild()
{
    recipesStale_ = true;
    shownDay_ = QDate::fromString(QString::fromStdString(props_.settings.CalendarDay), Qt::ISODate);
    if (!shownDay_.isValid())
        shownDay_ = Clock::now().date();
    showView(view());
}

void CalendarPage::showEvents()
{
    rebuildList();
    rebuildPlan();
    refreshCommands();
}

// The list's rows name events: while the list is hidden it is kept empty,
// so that no row outlives its event.
void CalendarPage::rebuildList()
{
    const bool listShown = view() == CalendarViewChoice::List;
    const PEvent* selected = listShown ? selectedEvent() : nullptr;
    ui->eventList->clear();
    if (!listShown)
        return;
    const Settings& settings = props_.settings;
    const DateTimeFormat format{QLocale(), settings.DateFormat, settings.TimeFormat};
    QList<QTreeWidgetItem*> rows;
    // The printed and exported events take the same events in the same order.
    for (PEvent* event : eventsInOrder(props_.Trees.EventTree.get(), settings.OldEvents, Clock::now().date()))
        rows.append(new NodeItem(event, eventColumns(*event, format)));
    ui->eventList->addTopLevelItems(rows);
    selectEvent(selected);
}

QWidget* CalendarPage::shownView() const
{
    return view() == CalendarViewChoice::List ? static_cast<QWidget*>(ui->eventList) : ui->planView;
}

PlanView* CalendarPage::planView() const
{
    return ui->planView;
}

CalendarViewChoice CalendarPage::view() const
{
    return static_cast<CalendarViewChoice>(props_.settings.CalendarView);
}

void CalendarPage::showView(CalendarViewChoice view)
{
    props_.settings.CalendarView = static_cast<int32_t>(view);
    ui->viewStack->setCurrentWidget(view == CalendarViewChoice::List ? ui->listPage
                                                                     : static_cast<QWidget*>(ui->planPage));
    const QList<QAbstractButton*> buttons = {ui->listViewButton, ui->weekViewButton, ui->monthViewButton};
    buttons[static_cast<int>(view)]->setChecked(true);
    showEvents();
    if (isVisible())
        shownView()->setFocus();
}

void CalendarPage::showPlan()
{
    if (view() == CalendarViewChoice::List)
        showView(CalendarViewChoice::Week);
}

void CalendarPage::showDay(QDate day)
{
    if (!day.isValid())
        return;
    shownDay_ = day;
    props_.settings.CalendarDay = day.toString(Qt::ISODate).toStdString();
    rebuildPlan();
    refreshCommands();
}

void CalendarPage::step(int direction)
{
    showDay(view() == CalendarViewChoice::Month ? shownDay_.addMonths(direction)
                                                : shownDay_.addDays(qint64{direction} * DaysPerWeek));
}

// The week or month shown, made anew from the trees; the picked event and
// the current cell stay where they can.
void CalendarPage::rebuildPlan()
{
    const bool planShown = view() != CalendarViewChoice::List;
    for (QWidget* navigation : {static_cast<QWidget*>(ui->previousButton), static_cast<QWidget*>(ui->todayButton),
                                static_cast<QWidget*>(ui->nextButton), static_cast<QWidget*>(ui->shownDayEdit)})
        navigation->setVisible(planShown);
    if (!planShown)
        return;
    if (recipesStale_)
        fillRecipeChoices(ui->recipePanelTree, props_.Trees.RecipeTree.get());
    recipesStale_ = false;
    PlanView* plan = ui->planView;
    const PEvent* picked = plan->selectedEvent();
    const QModelIndex current = plan->currentIndex();
    const QDate currentDay = planModel_->rowCount() > 0 ? planModel_->dayOf(current) : QDate();
    const int currentRow = current.row();
    const auto span = view() == CalendarViewChoice::Week ? PlanModel::Span::Week : PlanModel::Span::Month;
    planModel_->show(span, shownDay_, props_.Trees.EventTree.get(), props_.Trees.RecipeTree.get(),
                     pickListEntries(props_.Trees.MealList.get()), texts_.text(msg::CalendarOtherMeals));
    const QSignalBlocker quiet(ui->shownDayEdit);
    ui->shownDayEdit->setDate(shownDay_);
    QModelIndex cell = planModel_->cellOfDay(currentDay.isValid() ? currentDay : shownDay_);
    if (!cell.isValid())
        cell = planModel_->cellOfDay(shownDay_);
    if (span == PlanModel::Span::Week && currentRow >= 0 && currentRow < planModel_->rowCount())
        cell = cell.siblingAtRow(currentRow);
    plan->setCurrentIndex(cell);
    if (picked && planModel_->cellOf(picked).isValid())
        plan->selectEvent(picked);
}

EventDialog& CalendarPage::eventDialog()
{
    if (!eventDialog_) {
        eventDialog_ = new EventDialog(props_, this);
        applyCaptions(texts_, {eventDialog_});
    }
    return *eventDialog_;
}

// Made when first asked for, so that the start does not wait for it.
CopyWeekDialog& CalendarPage::copyWeekDialog()
{
    if (!copyWeekDialog_) {
        copyWeekDialog_ = new CopyWeekDialog(texts_, this);
        applyCaptions(texts_, {copyWeekDialog_});
    }
    return *copyWeekDialog_;
}

PEvent* CalendarPage::selectedEvent() const
{
    if (view() != CalendarViewChoice::List)
        return ui->planView->selectedEvent();
    const QList<QTreeWidgetItem*> selected = ui->eventList->selectedItems();
    return selected.isEmpty() ? nullptr : nodeAs<PEvent>(selected.front());
}

void CalendarPage::selectEvent(const PEvent* event)
{
    if (view() != CalendarViewChoice::List)
        return ui->planView->selectEvent(event);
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
    ui->copyWeekAction->setEnabled(view() == CalendarViewChoice::Week);
}

// In the week or month view a new event starts on the current cell's day and meal.
void CalendarPage::newEvent()
{
    const QModelIndex cell = ui->planView->currentIndex();
    if (view() != CalendarViewChoice::List && cell.isValid())
        newEventIn(planModel_->dayOf(cell), planModel_->mealShownIn(cell));
    else
        newEventIn(Clock::now().date(), QString());
}

void CalendarPage::newEventIn(QDate day, const QString& meal)
{
    const UndoStep undoStep(this, msg::UndoNewEvent);
    PEvent* added = eventDialog().newEvent(day, meal);
    if (!added)
        return;
    showEvents();
    selectEvent(added);
    if (const PRecipe* recipe = eventDialog().recipeToAdd())
        toList_.addRecipe(*recipe, RecipeToListDialogs::Progress::Hidden);
}

void CalendarPage::editEvent()
{
    const UndoStep undoStep(this, msg::UndoEditEvent);
    PEvent* event = selectedEvent();
    if (event && eventDialog().editEvent(*event)) {
        showEvents();
        selectEvent(event);
    }
}

void CalendarPage::deleteEvent()
{
    const UndoStep undoStep(this, msg::UndoDeleteEvent);
    PEvent* event = selectedEvent();
    if (!event || !MessageBox::ask(window(), texts_.text(msg::QuestionTitle), texts_.text(msg::DeleteEvent)))
        return;
    if (view() != CalendarViewChoice::List) {
        removeEvent(event);
        showEvents();
        ui->planView->setFocus();
        return;
    }
    QTreeWidgetItem* row = ui->eventList->selectedItems().front();
    const int index = ui->eventList->indexOfTopLevelItem(row);
    delete row;
    removeEvent(event);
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
    showEvents();
}

// Copies the week shown onto a week the user picks and shows that.
void CalendarPage::copyWeek()
{
    if (!planModel_->showsEvents()) {
        MessageBox::show(window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::CopyWeekNothing));
        return;
    }
    const UndoStep undoStep(this, msg::UndoCopyWeek);
    const QDate from = planModel_->shown().first;
    const std::optional<QDate> to = copyWeekDialog().execute(from);
    if (!to)
        return;
    listrel::copyWeek(props_.Trees.EventTree.get(), from, *to);
    showDay(shownDay_.addDays(from.daysTo(*to)));
}

void CalendarPage::placeDroppedRecipe(const QString& name, const QModelIndex& cell)
{
    if (refuseUnkeepableText(window(), texts_, name))
        return;
    const UndoStep undoStep(this, msg::UndoNewEvent);
    PEvent* added =
        addEvent(props_.Trees.EventTree.get(),
                 {storedText(name), planModel_->mealIn(cell, Text()), planModel_->dayOf(cell), NoTimeOfDay});
    showEvents();
    ui->planView->selectEvent(added);
}

// A dragged event is taken only while it is one of the tree's.
void CalendarPage::placeDroppedEvent(quintptr dragged, const QModelIndex& cell, bool copy)
{
    PEvent* event = nullptr;
    for (PItem* node = props_.Trees.EventTree->FirstChild; node && !event; node = node->Next)
        if (reinterpret_cast<quintptr>(node) == dragged)
            event = as<PEvent>(node);
    if (!event)
        return;
    const UndoStep undoStep(this, copy ? msg::UndoCopyEvent : msg::UndoMove);
    const QDate day = planModel_->dayOf(cell);
    const Text meal = planModel_->mealIn(cell, event->Meal);
    if (copy)
        event = copyEvent(props_.Trees.EventTree.get(), *event, day, meal);
    else
        listrel::moveEvent(*event, day, meal);
    showEvents();
    ui->planView->selectEvent(event);
}

// The days selected in the week or month view, or those the days dialog asks for.
void CalendarPage::addDaysToList()
{
    const UndoStep undoStep(this, msg::UndoRecipeToList);
    const auto selected = view() != CalendarViewChoice::List ? ui->planView->selectedDays() : std::nullopt;
    const auto days = selected ? selected : daysDialog_->execute(Clock::now().date());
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

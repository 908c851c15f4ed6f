// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "settings/settings.h"

#include <QDate>
#include <QWidget>

#include <memory>

class QAction;
class QTreeWidget;

namespace Ui {
class CalendarPage;
}

namespace listrel::ui {

class RecipeToListDialogs;
class EventDialog;
class CopyWeekDialog;
class DaysDialog;
class PlanModel;
class PlanView;

// The calendar page: the meal events in `eventList`, in date-time order,
// or a week or month in `planView` with the recipes to drag onto its days,
// and the commands that add, edit, delete, move and copy them or shop for
// the meals of some days, one action each for menu, popup and tool bar.
// Every change goes through the functions of calendar/event_changes.h. The
// main window puts the commands into its Events menu and tool bar.
class CalendarPage : public QWidget {
    Q_OBJECT

public:
    CalendarPage(PProperties& props, RecipeToListDialogs& toList, QWidget* parent = nullptr);
    ~CalendarPage() override;

    // The commands of the Events menu and of the tool bar, in order.
    const QList<QAction*>& eventCommands() const { return eventCommands_; }
    const QList<QAction*>& toolBarCommands() const { return toolBarCommands_; }

    // Fills the list from the event tree in the preferences' date and time
    // formats, without past events unless they asked for them.
    void rebuild();
    QTreeWidget* eventView() const;
    // The list, or the week or month view, whichever is shown.
    QWidget* shownView() const;
    PlanView* planView() const;
    CalendarViewChoice view() const;
    void showView(CalendarViewChoice view);
    // Shows days to plan on: the week view when the list is shown.
    void showPlan();
    // The day whose week or month the plan shows.
    QDate shownDay() const { return shownDay_; }
    void showDay(QDate day);

private:
    EventDialog& eventDialog();
    CopyWeekDialog& copyWeekDialog();
    PEvent* selectedEvent() const;
    void selectEvent(const PEvent* event);
    void refreshCommands();
    void showEvents();
    void rebuildList();
    void rebuildPlan();
    void step(int direction);
    void newEvent();
    void newEventIn(QDate day, const QString& meal);
    void editEvent();
    void deleteEvent();
    void deleteOldEvents();
    void copyWeek();
    void addDaysToList();
    void placeDroppedRecipe(const QString& name, const QModelIndex& cell);
    void placeDroppedEvent(quintptr dragged, const QModelIndex& cell, bool copy);

    std::unique_ptr<Ui::CalendarPage> ui;
    PProperties& props_;
    Texts texts_;
    RecipeToListDialogs& toList_;
    // Made when first needed, with its captions.
    EventDialog* eventDialog_ = nullptr;
    DaysDialog* daysDialog_;
    CopyWeekDialog* copyWeekDialog_ = nullptr;
    PlanModel* planModel_;
    QDate shownDay_;
    // Whether the recipe panel is to be filled again before it shows.
    bool recipesStale_ = true;
    QList<QAction*> eventCommands_;
    QList<QAction*> toolBarCommands_;
};

} // namespace listrel::ui

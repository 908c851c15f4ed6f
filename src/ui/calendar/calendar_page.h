// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"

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
class DaysDialog;

// The calendar page: the meal events in `eventList`, in date-time order,
// and the commands that add, edit and delete them or shop for the meals of
// some days, one action each for menu, popup and tool bar. The main window
// puts the commands into its Events menu and tool bar.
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

private:
    EventDialog& eventDialog();
    PEvent* selectedEvent() const;
    void selectEvent(const PEvent* event);
    void refreshCommands();
    void newEvent();
    void editEvent();
    void deleteEvent();
    void deleteOldEvents();
    void addDaysToList();

    std::unique_ptr<Ui::CalendarPage> ui;
    PProperties& props_;
    Texts texts_;
    RecipeToListDialogs& toList_;
    // Made when first needed, with its captions.
    EventDialog* eventDialog_ = nullptr;
    DaysDialog* daysDialog_;
    QList<QAction*> eventCommands_;
    QList<QAction*> toolBarCommands_;
};

} // namespace listrel::ui

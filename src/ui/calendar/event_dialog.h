// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"

#include <QDate>
#include <QDialog>

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class EventDialog;
}

namespace listrel::ui {

class PickListDialog;

// The event dialog: date, name, meal and time of an event. Its own tree of
// the recipes offers their names; for a new event, the recipe chosen there
// can go onto the grocery list. OK checks the name and the time before
// anything is stored, and the event may be repeated weekly as events of
// their own; Cancel stores nothing.
class EventDialog : public QDialog {
    Q_OBJECT

public:
    explicit EventDialog(PProperties& props, QWidget* parent = nullptr);
    ~EventDialog() override;

    // A new event on `day` with `meal` to start with; the event added, or
    // none when cancelled.
    PEvent* newEvent(QDate day, const QString& meal = {});
    // Edits `event`; false when cancelled.
    bool editEvent(PEvent& event);
    // After newEvent: the recipe whose ingredients the user wants on the
    // grocery list, if any.
    const PRecipe* recipeToAdd() const { return recipeToAdd_; }

private:
    void prepare();
    void onRecipeClicked(QTreeWidgetItem* item);
    void onEditMealsClicked();
    void onOkClicked();
    void refuse(int32_t message, QWidget* field);

    std::unique_ptr<Ui::EventDialog> ui;
    PProperties& props_;
    Texts texts_;
    PickListDialog* mealEditor_;
    // The event edited; none for a new one.
    PEvent* event_ = nullptr;
    PEvent* added_ = nullptr;
    const PRecipe* currentRecipe_ = nullptr;
    const PRecipe* recipeToAdd_ = nullptr;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/event_grid.h"
#include "calendar/event_recipes.h"

#include <QAbstractTableModel>

#include <optional>

namespace listrel::ui {

// The cells of the week and month views over an EventGrid, made anew for
// each week or month shown. A week shows its days as columns and the meals
// as rows; a month its weeks as rows, each cell one day with all its events.
class PlanModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Span { Week, Month };

    explicit PlanModel(QObject* parent = nullptr);

    // Shows the week or month of `day`; `otherRow` names the row of the
    // events without a meal of the list.
    void show(Span span, QDate day, PItem* eventRoot, const PItem* recipeRoot, std::vector<Text> meals,
              const QString& otherRow);
    Span shownSpan() const { return span_; }
    const ShownDays& shown() const { return grid_->shown(); }
    bool showsEvents() const { return !grid_->empty(); }
    // The month a month view shows; in a week view, that of its first day.
    QDate month() const { return month_; }

    std::span<PEvent* const> events(const QModelIndex& cell) const;
    QDate dayOf(const QModelIndex& cell) const;
    // The meal an event gets in `cell`, `ownMeal` being the one it has.
    Text mealIn(const QModelIndex& cell, const Text& ownMeal) const;
    QString mealShownIn(const QModelIndex& cell) const;
    // The cell of `event` when it is shown; `event` is not read.
    QModelIndex cellOf(const PEvent* event) const;
    QModelIndex cellOfDay(QDate day) const;
    // Whether the event names a recipe; those that do not are shown in a style of their own.
    bool namesRecipe(const PEvent& event) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int dayIndex(const QModelIndex& cell) const;
    int gridRow(const QModelIndex& cell) const;

    Span span_ = Span::Week;
    QDate month_;
    std::optional<EventGrid> grid_;
    std::optional<EventRecipes> recipes_;
    QString otherRow_;
};

} // namespace listrel::ui

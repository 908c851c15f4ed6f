// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_model.h"

#include "platform/text_edge.h"

#include <QLocale>

#include <algorithm>

namespace listrel::ui {

PlanModel::PlanModel(QObject* parent) : QAbstractTableModel(parent) {}

void PlanModel::show(Span span, QDate day, PItem* eventRoot, const PItem* recipeRoot, std::vector<Text> meals,
                     const QString& otherRow)
{
    // The reset brackets the new grid so attached views drop their old indexes; PlanView clears
    // its picked and pressed events on modelAboutToBeReset.
    beginResetModel();
    span_ = span;
    // A week view replaces this with the month of the week's first day, so a week from 30 March to
    // 5 April belongs to March.
    month_ = QDate(day.year(), day.month(), 1);
    // The locale's first day of the week decides where each week row and each month grid begins.
    const Qt::DayOfWeek firstDay = QLocale().firstDayOfWeek();
    if (span == Span::Week) {
        grid_.emplace(eventRoot, weekOf(day, firstDay), std::move(meals));
        month_ = QDate(grid_->shown().first.year(), grid_->shown().first.month(), 1);
    } else {
        // A month grid gets no meals, so each day there is a single row holding all its events.
        grid_.emplace(eventRoot, monthOf(day, firstDay), std::vector<Text>());
    }
    recipes_.emplace(recipeRoot);
    otherRow_ = otherRow;
    endResetModel();
}

int PlanModel::dayIndex(const QModelIndex& cell) const
{
    // A week's columns are its days; a month counts row by row, so row 2, column 3 is day 2 *
    // DaysPerWeek + 3 from the first shown.
    return span_ == Span::Week ? cell.column() : cell.row() * DaysPerWeek + cell.column();
}

int PlanModel::gridRow(const QModelIndex& cell) const
{
    // Every month cell reads row 0 of the grid, its day's only row.
    return span_ == Span::Week ? cell.row() : 0;
}

std::span<PEvent* const> PlanModel::events(const QModelIndex& cell) const
{
    if (!grid_ || !cell.isValid())
        return {};
    return grid_->at(dayIndex(cell), gridRow(cell));
}

QDate PlanModel::dayOf(const QModelIndex& cell) const
{
    return grid_ && cell.isValid() ? grid_->shown().first.addDays(dayIndex(cell)) : QDate();
}

Text PlanModel::mealIn(const QModelIndex& cell, const Text& ownMeal) const
{
    return span_ == Span::Week ? grid_->mealIn(gridRow(cell), ownMeal) : ownMeal;
}

QString PlanModel::mealShownIn(const QModelIndex& cell) const
{
    // Rows from otherRow() on, and every month cell, stand for no meal and give an empty string.
    return span_ == Span::Week && cell.row() < grid_->otherRow() ? shownText(grid_->meals()[size_t(cell.row())])
                                                                 : QString();
}

// Found by the address alone: the event may be gone from the tree already.
QModelIndex PlanModel::cellOf(const PEvent* event) const
{
    // Only pointers are compared, so a removed event is never dereferenced; a null event skips the
    // loops and gives an invalid index.
    for (int row = 0; event && row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column) {
            const std::span<PEvent* const> shown = events(index(row, column));
            if (std::find(shown.begin(), shown.end(), event) != shown.end())
                return index(row, column);
        }
    return {};
}

QModelIndex PlanModel::cellOfDay(QDate day) const
{
    if (!grid_)
        return {};
    // Days outside the shown range, before or after it, give an invalid index.
    const auto days = grid_->shown().first.daysTo(day);
    if (days < 0 || days >= grid_->shown().days)
        return {};
    const int at = static_cast<int>(days);
    // In a month, day 10 from the first shown is row 10 / DaysPerWeek, column 10 % DaysPerWeek.
    return span_ == Span::Week ? index(0, at) : index(at / DaysPerWeek, at % DaysPerWeek);
}

bool PlanModel::namesRecipe(const PEvent& event) const
{
    return recipes_ && recipes_->of(event) != nullptr;
}

int PlanModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !grid_)
        return 0;
    // A month has one row per shown week: its shown days divided by DaysPerWeek.
    return span_ == Span::Week ? grid_->rows() : grid_->shown().days / DaysPerWeek;
}

int PlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !grid_ ? 0 : DaysPerWeek;
}

// The cell's text: the day of the month in a month view, then one line per event.
QVariant PlanModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    QStringList lines;
    if (span_ == Span::Month)
        lines << QString::number(dayOf(index).day());
    for (const PEvent* event : events(index))
        lines << shownText(event->Caption);
    return lines.join(QLatin1Char('\n'));
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !grid_)
        return {};
    const QLocale locale;
    if (orientation == Qt::Horizontal) {
        const QDate day = grid_->shown().first.addDays(section);
        if (span_ == Span::Month)
            return locale.dayName(day.dayOfWeek(), QLocale::ShortFormat);
        return locale.dayName(day.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ')
            + locale.toString(day, QLocale::ShortFormat);
    }
    if (span_ == Span::Month)
        return grid_->shown().first.addDays(qint64{section} * DaysPerWeek).weekNumber();
    // Week rows are headed by their meal, the rows from otherRow() on by the text given to show().
    return section < grid_->otherRow() ? shownText(grid_->meals()[size_t(section)]) : otherRow_;
}

} // namespace listrel::ui

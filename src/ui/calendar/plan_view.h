// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <QDate>
#include <QTableView>

#include <optional>
#include <utility>

class QMimeData;

namespace listrel::ui {

class PlanModel;

// What a dragged event carries: the process and the node's address, as
// decimal text "pid:address"; only a drop in the same process takes it, and
// only while its event tree holds that node.
inline constexpr char EventMimeType[] = "application/x-listrel-event";

// The week or month view: each cell shows its events one per line, those
// naming no recipe in italics. A click picks an event in its cell, the
// arrows move from event to event and cell to cell; the view tells the page
// what the user asks for and changes nothing itself.
class PlanView : public QTableView {
    Q_OBJECT

public:
    explicit PlanView(QWidget* parent = nullptr);

    void setPlanModel(PlanModel* model);
    PlanModel* planModel() const { return model_; }

    PEvent* selectedEvent() const { return selected_; }
    // Makes the cell of `event` current with the event picked in it.
    void selectEvent(const PEvent* event);
    // The first and the last day of the selected cells; none without any.
    std::optional<std::pair<QDate, QDate>> selectedDays() const;
    // Where the line of `event` is shown, in the viewport.
    QRect eventRect(const PEvent* event) const;
    // What a drag of `event` carries.
    QMimeData* dragData(const PEvent* event) const;

    // Whether the event is picked, for the painting of its line.
    bool isPicked(const PEvent* event) const { return event && event == selected_; }
    // The lines a cell starts with before its events: the day in a month.
    int leadingLines() const;
    int lineHeight() const;

Q_SIGNALS:
    void eventPicked();
    void addAsked(const QModelIndex& cell);
    void editAsked();
    void recipeDropped(const QString& name, const QModelIndex& cell);
    void eventDropped(quintptr event, const QModelIndex& cell, bool copy);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    PEvent* eventAt(QPoint point) const;
    void pick(PEvent* event);
    // Moves the pick to the next (or previous) event of the current cell; false at its end.
    bool pickNextInCell(int step);

    PlanModel* model_ = nullptr;
    PEvent* selected_ = nullptr;
    PEvent* pressed_ = nullptr;
    QPoint pressedAt_;
};

} // namespace listrel::ui

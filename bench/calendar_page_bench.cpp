// SPDX-License-Identifier: GPL-3.0-or-later
#include "kitchen.h"

#include "calendar/calendar_page.h"
#include "calendar/plan_model.h"
#include "calendar/plan_view.h"
#include "recipes/recipe_to_list_dialogs.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

// The calendar page's week and month views on the offscreen platform with
// the 100k-node kitchen: 5,000 events, four a day over about 3.4 years.

namespace listrel::bench {
namespace {

// A day amid the kitchen's events.
const QDate ShownDay(2024, 6, 12);

struct Planner {
    PProperties props;
    ui::RecipeToListDialogs toList{props, nullptr};

    explicit Planner(CalendarViewChoice view)
    {
        props.Trees = readDatabase(kitchen(100'000).bytes);
        props.settings.CalendarView = static_cast<int32_t>(view);
        props.settings.CalendarDay = ShownDay.toString(Qt::ISODate).toStdString();
    }
};

// A page shown in a window of a usual size, so that each step paints.
struct ShownPage {
    Planner planner;
    ui::CalendarPage page;

    explicit ShownPage(CalendarViewChoice view) : planner(view), page(planner.props, planner.toList)
    {
        page.resize(1200, 800);
        page.show();
        page.rebuild();
        // Laid out, so that the cells have their sizes.
        QCoreApplication::processEvents();
    }
};

// Next and back again, each step the grid built from the events and painted.
void step(benchmark::State& state, CalendarViewChoice view, int days)
{
    ShownPage shown(view);
    int direction = 1;
    for (auto _ : state) {
        shown.page.showDay(shown.page.shownDay().addDays(direction * days));
        shown.page.planView()->viewport()->repaint();
        direction = -direction;
    }
}

void switchWeek(benchmark::State& state)
{
    step(state, CalendarViewChoice::Week, 7);
}
BENCHMARK(switchWeek)->Unit(benchmark::kMillisecond);

void switchMonth(benchmark::State& state)
{
    step(state, CalendarViewChoice::Month, 31);
}
BENCHMARK(switchMonth)->Unit(benchmark::kMillisecond);

// An event dropped on the next day and back, each drop painted.
void dropEventInWeek(benchmark::State& state)
{
    ShownPage shown(CalendarViewChoice::Week);
    ui::PlanView* view = shown.page.planView();
    const ui::PlanModel* model = view->planModel();
    PEvent* dragged = nullptr;
    for (int row = 0; !dragged && row < model->rowCount(); ++row)
        if (const auto events = model->events(model->cellOfDay(ShownDay).siblingAtRow(row)); !events.empty())
            dragged = events.front();
    int day = 0;
    for (auto _ : state) {
        day = 1 - day;
        const QModelIndex target = model->cellOfDay(ShownDay.addDays(day)).siblingAtRow(1);
        const QPoint at = view->visualRect(target).center();
        std::unique_ptr<QMimeData> data(view->dragData(dragged));
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        // A drag enters the view and moves over it before it drops.
        QDragEnterEvent enter(at, actions, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(at, actions, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &move);
        QDropEvent drop(QPointF(at), actions, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &drop);
        view->viewport()->repaint();
        if (model->cellOf(dragged) != target)
            state.SkipWithError("the drop did not move the event");
    }
}
BENCHMARK(dropEventInWeek)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace listrel::bench

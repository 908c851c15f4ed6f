#include "calendar_page.h"

#include "ui_calendar_page.h"

#include "calendar/event_columns.h"
#include "calendar/listed_events.h"
#include "platform/clock.h"
#include "platform/node_item.h"

namespace listrel::ui {

CalendarPage::CalendarPage(PProperties& props, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CalendarPage>())
    , props_(props)
{
    ui->setupUi(this);
    ui->lstEvents->setColumnWidth(0, 80);
}

CalendarPage::~CalendarPage() = default;

QTreeWidget* CalendarPage::eventView() const
{
    return ui->lstEvents;
}

void CalendarPage::rebuild()
{
    const Settings& settings = props_.settings;
    const DateTimeFormat format{QLocale(), settings.DateFormat, settings.TimeFormat};
    ui->lstEvents->clear();
    QList<QTreeWidgetItem*> rows;
    // The printed and exported events take the same events in the same order.
    for (PEvent* event : listedEvents(props_.Trees.EventTree.get(), settings.OldEvents, Clock::now().date()))
        rows.append(new NodeItem(event, eventColumns(*event, format)));
    ui->lstEvents->addTopLevelItems(rows);
}

} // namespace listrel::ui

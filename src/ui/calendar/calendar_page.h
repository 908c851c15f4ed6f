#pragma once

#include "app/properties.h"

#include <QWidget>

#include <memory>

class QTreeWidget;

namespace Ui {
class CalendarPage;
}

namespace listrel::ui {

// The calendar page: the meal events in `lstEvents`.
class CalendarPage : public QWidget {
    Q_OBJECT

public:
    explicit CalendarPage(PProperties& props, QWidget* parent = nullptr);
    ~CalendarPage() override;

    // Fills the list from the event tree in the preferences' date and time formats.
    void rebuild();
    QTreeWidget* eventView() const;

private:
    std::unique_ptr<Ui::CalendarPage> ui;
    PProperties& props_;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;

namespace listrel::ui {

// Opens a page when a drag of data its page takes enters the page's button,
// so that the drag goes on there: a recipe dragged from the recipes page
// reaches the calendar's days this way. The button itself takes no drop.
class PageDragOpener : public QObject {
    Q_OBJECT

public:
    PageDragOpener(QAbstractButton* button, const char* format, std::function<void()> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const char* format_;
    std::function<void()> open_;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_drag_opener.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QMimeData>

#include <utility>

namespace listrel::ui {

PageDragOpener::PageDragOpener(QAbstractButton* button, const char* format, std::function<void()> open)
    : QObject(button)
    , format_(format)
    , open_(std::move(open))
{
    button->setAcceptDrops(true);
    button->installEventFilter(this);
}

bool PageDragOpener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DragEnter)
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDragEnterEvent*>(event);
    if (drag->mimeData()->hasFormat(QLatin1String(format_)))
        open_();
    drag->ignore();
    return true;
}

} // namespace listrel::ui

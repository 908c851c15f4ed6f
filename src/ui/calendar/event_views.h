/*
 * Declares fillEventList, which lists an event root's events in a tree widget.
 */
#pragma once

#include "calendar/event_columns.h"
#include "model/item.h"

class QTreeWidget;

namespace listrel::ui {

void fillEventList(QTreeWidget* lstEvents, PItem* eventRoot, const DateTimeFormat& format);

} // namespace listrel::ui

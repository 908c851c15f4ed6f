#pragma once

#include "model/item.h"

#include <QLocale>
#include <QStringList>

namespace listrel {

// The four columns of an event row: date, time, meal, event text.
QStringList eventColumns(const PEvent& event, const QLocale& locale);

} // namespace listrel

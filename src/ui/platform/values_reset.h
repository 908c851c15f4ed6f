// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <QString>

#include <cstddef>

class QWidget;

namespace listrel::ui {

// Tells, once for the file read, how many of its values a reader reset to
// what the program keeps (value_limits.h); nothing when there were none.
void tellValuesReset(QWidget* window, const Texts& texts, size_t count, const QString& path);

} // namespace listrel::ui

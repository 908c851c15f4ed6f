// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "text/texts.h"

class QWidget;

namespace listrel::ui {

// Import Grocery List: asks for a text file in the import format and adds
// its categories and products below `parent` (the current category, or the
// grocery root). The file may be UTF-8 or Windows-1252 (list_import_file.h).
// Afterwards it says how many products came in and where, and offers to put
// them on the list. False when nothing was read: the user cancelled, or the
// file could not be read or is no import file, which the user is told.
bool importGroceryList(QWidget* window, const Texts& texts, PItem* parent);

} // namespace listrel::ui

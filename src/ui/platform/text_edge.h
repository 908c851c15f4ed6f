// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "model/item.h"
#include "text/texts.h"

#include <QString>

#include <optional>
#include <string_view>

class QWidget;

// The one edge between the texts of the data and the windows.
//
// A message of the language in use comes from Texts::text(id), the only
// lookup of messages in the windows: a window that needs messages is given
// the Texts, not the whole application state. The names and other texts the
// data keeps in Windows-1252 pass through shownText() on their way into a
// widget and storedText() on their way back, after refuseUnkeepableText()
// has turned away what the files cannot hold. Nothing else in the windows
// converts from or to Windows-1252.

namespace listrel::ui {

// A text the data keeps, as a window shows it.
QString shownText(std::string_view stored);

// Whether `a` comes before `b` as shownText() of each compares; a long list
// sorts by what the data keeps without making a QString of every row.
bool shownBefore(std::string_view a, std::string_view b);

// What the user typed or picked, as the data keeps it. Characters the data
// cannot hold become '?': text the user typed is checked with
// refuseUnkeepableText() first.
Text storedText(const QString& typed);

// The program's name, as window titles and the title of error boxes show it.
QString programName();

// The notice that refuses `text` for the characters in it the data files
// cannot hold, naming them; none when it has none.
std::optional<QString> unkeepableTextNotice(const Texts& texts, const QString& text);

// Text the user typed or pasted with characters the data files cannot hold
// is refused before anything is stored, with a notice over `parent` that
// names them. True when `text` was refused; the caller then stores nothing
// and sends the user back to the field.
bool refuseUnkeepableText(QWidget* parent, const Texts& texts, const QString& text);

} // namespace listrel::ui

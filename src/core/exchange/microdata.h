// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>

#include <string_view>

// Microdata (itemscope, itemtype, itemprop) of a web page, read with an
// HTML5 parser into the form JSON-LD gives the same data, so that one
// reader takes both.

namespace listrel {

// The page's top-level items, each {"@type": [...], property: value or
// [values]...}; a property's value is the nested item's object or the
// element's value (a meta's content, a link's address, a time's datetime,
// else its text, with a line break for each line-breaking element).
QJsonArray readMicrodata(std::string_view page);

} // namespace listrel

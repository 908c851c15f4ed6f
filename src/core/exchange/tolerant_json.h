// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonValue>

#include <string_view>

// JSON as web pages write it into their scripts, which is not always JSON:
// wrapped in an HTML comment or CDATA, with // and /* */ comments, commas
// before a closing bracket, line breaks and tabs inside strings, escapes
// JSON lacks ("\'"), several values one after the other, or in Windows-1252.

namespace listrel {

// The value `script` holds; several values become an array of them.
// Undefined when even the cleaned text is no JSON.
QJsonValue readTolerantJson(std::string_view script);

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The text of HTML written where plain text belongs, as web pages put it
// into the texts of their recipe data: character references ("&amp;",
// "&#8217;", "&frac12;", also encoded twice) decoded and tags left out.

namespace listrel {

// The text of `html`: character references decoded, the tags that break a
// line (<br>, <p>, <li>, <div>, headings) as line breaks and the other tags
// left out. A "<" that starts no tag ("1 < 2") stays.
QString htmlToText(QStringView html);

// `text` on one line: every run of blanks and line breaks one blank, none at the ends.
QString simplifiedLine(QStringView text);

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

// The data files keep texts in the Windows-1252 code page. These convert at
// the edge between the data model and everything that speaks Unicode.

namespace listrel {

QString fromCp1252(std::string_view bytes);

// Whether `a` comes before `b` as their QStrings compare, without making them:
// a long list sorts by its stored names without a copy of each.
bool cp1252Less(std::string_view a, std::string_view b);

// The byte of `character` in the code page, if it has one.
bool toCp1252Byte(char32_t character, char& byte);

// Characters the code page cannot hold become '?'; `lossless` tells whether
// any did, so the caller can show the stored text at once.
std::string toCp1252(const QString& text, bool* lossless = nullptr);

// The characters of `text` that the code page cannot hold, each once, in the
// order they first appear (a character beyond the 16-bit range as one item).
// Text the user enters is checked with this before anything is stored.
QStringList charactersOutsideCp1252(const QString& text);

// The message that refuses text holding `characters`: `intro` (message
// CharactersNotKept of the current language) and the characters, each
// after a blank.
QString charactersNotKeptMessage(std::string_view intro, const QStringList& characters);

// UTF-8 for output that is not one of the program's data files.
std::string cp1252ToUtf8(std::string_view bytes);

} // namespace listrel

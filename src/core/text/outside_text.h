// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text that comes from outside the program's own files: imported files,
// pasted text, web pages. It is read into Unicode one way everywhere, and
// brought into the Windows-1252 code page of the data files one way, with
// the closest text for what the code page lacks.

namespace listrel {

enum class TextEncoding {
    Detect, // a byte-order mark, else UTF-8 when the bytes are valid UTF-8, else Windows-1252
    Utf8,
    Utf16, // either byte order, told by its byte-order mark (little-endian without one)
    Windows1252,
    Cp437, // the code page of old DOS files, which nothing can tell from Windows-1252
};

// How the tool's command line and the settings name an encoding: "auto",
// "utf-8", "utf-16", "windows-1252", "cp437".
std::string_view encodingKey(TextEncoding encoding);
std::optional<TextEncoding> encodingNamed(std::string_view key);

// Whether every byte is ASCII, which reads the same in every encoding but UTF-16.
bool isAsciiText(std::string_view bytes);

// The encoding `bytes` are read in when nothing else is said: a byte-order
// mark decides first (UTF-8 or UTF-16), then bytes that are valid UTF-8 and
// hold a character beyond ASCII are UTF-8, anything else is Windows-1252.
TextEncoding detectEncoding(std::string_view bytes);

// `bytes` as Unicode, read in `encoding` (Detect: as detectEncoding says).
// A byte-order mark is not part of the text.
QString decodeOutsideText(std::string_view bytes, TextEncoding encoding = TextEncoding::Detect);

// Text in the code page of the data files, and how many characters of the
// original it could not hold and replaced by their closest text.
struct KeptText {
    std::string bytes;
    int64_t replaced = 0;
};

// `text` in Windows-1252. What the code page lacks becomes its closest text:
// letters lose the marks the code page has no letter for ("ł" to "l", "ő" to
// "o"), compatibility forms become what they stand for ("⅓" to "1/3", "ﬁ" to
// "fi"), typographic marks become their Windows-1252 forms ("‐" to "-", a
// narrow no-break space to a no-break space), zero-width and presentation
// characters and symbols without a likeness (emoji) go. A character with no
// closest text at all is written as its code point ("[U+4E2D]"), so nothing
// turns silently into "?". Each replaced character counts once.
KeptText toClosestCp1252(QStringView text);

// Outside bytes straight into the code page of the data files: decoded as
// `encoding` says, then as toClosestCp1252. Windows-1252 and ASCII bytes are
// taken as they are, without a round trip through Unicode.
KeptText keepOutsideText(std::string_view bytes, TextEncoding encoding = TextEncoding::Detect);

} // namespace listrel

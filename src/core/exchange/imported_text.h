// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/outside_text.h"

#include <QStringView>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Recipe text from outside (a file's bytes or pasted text) in the
// Windows-1252 code page of the data files, read through the one decoder
// and the one closest-text replacement of outside_text.h. It remembers
// which lines had characters replaced and which hold bytes no text has, so
// that a reader can tell it of each recipe.

namespace listrel {

class ImportedText {
public:
    // The bytes of a file, read in `encoding`; Detect reads them as
    // detectEncoding says. Windows-1252 bytes are used where they are, so
    // they must outlive this object.
    ImportedText(std::string_view bytes, TextEncoding encoding);
    // Text pasted from the clipboard.
    explicit ImportedText(QStringView text);

    ImportedText(const ImportedText&) = delete;
    ImportedText& operator=(const ImportedText&) = delete;

    std::string_view text() const { return text_; }
    // The encoding the bytes were read in (Utf16 for pasted text).
    TextEncoding encoding() const { return encoding_; }
    // Where the lines start, in text(), that had a character replaced by
    // its closest text, in ascending order.
    const std::vector<size_t>& replacedLines() const { return replacedLines_; }
    // Where the lines start that hold a NUL byte, which no text has.
    const std::vector<size_t>& binaryLines() const { return binaryLines_; }

private:
    void keep(QString decoded);
    void findBinaryLines();

    std::string converted_;
    std::string_view text_;
    TextEncoding encoding_;
    std::vector<size_t> replacedLines_;
    std::vector<size_t> binaryLines_;
};

} // namespace listrel

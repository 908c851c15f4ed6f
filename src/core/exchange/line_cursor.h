// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The lines of a large text one by one, with their numbers and offsets. A
// line ends at CR LF, LF or a lone CR; a last line without an end counts
// too. Each byte is looked at once.

namespace listrel {

class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return next_ >= text_.size(); }
    // The next line without its end; empty at the end of the text.
    std::string_view next();
    // The line number (from 1) and the offset of the line next() gave last.
    int64_t lineNumber() const { return number_; }
    size_t offset() const { return start_; }
    // Where the line after it starts: the end of what has been read.
    size_t readUpTo() const { return next_; }

private:
    std::string_view text_;
    size_t start_ = 0;
    size_t next_ = 0;
    int64_t number_ = 0;
};

} // namespace listrel

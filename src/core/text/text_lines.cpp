// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_lines.h"

namespace listrel {

std::string_view LineReader::next()
{
    const size_t end = rest_.find_first_of("\r\n");
    const std::string_view line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
        rest_ = {};
        return line;
    }
    const bool crLf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
    rest_.remove_prefix(end + (crLf ? 2 : 1));
    return line;
}

std::vector<std::string_view> tabFields(std::string_view line, size_t maxFields)
{
    std::vector<std::string_view> fields;
    while (fields.size() < maxFields) {
        const size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    return fields;
}

std::string_view trimmed(std::string_view text, std::string_view blanks)
{
    // A loop of its own: find_first_not_of searches `blanks` with memchr for every character.
    const auto blank = [blanks](char c) {
        for (const char b : blanks)
            if (c == b)
                return true;
        return false;
    };
    size_t first = 0;
    size_t end = text.size();
    while (first < end && blank(text[first]))
        ++first;
    while (end > first && blank(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

} // namespace listrel

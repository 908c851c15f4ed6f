// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/line_cursor.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace listrel {

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The first CR or LF in [from, text's end), or the text's size: sixteen
// bytes at a time where the processor can, since most lines are short and
// two calls of memchr a line cost more than the search.
size_t lineEndFrom(std::string_view text, size_t from)
{
    const char* const data = text.data();
    const size_t size = text.size();
    size_t at = from;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; at + 16 <= size; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (found != 0)
            return at + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(found)));
    }
#endif
    while (at < size && !isLineEnd(data[at]))
        ++at;
    return at;
}

} // namespace

std::string_view LineCursor::next()
{
    start_ = next_;
    ++number_;
    if (atEnd())
        return {};
    const size_t end = lineEndFrom(text_, start_);
    next_ = end;
    if (end < text_.size())
        next_ += text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1;
    return text_.substr(start_, end - start_);
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_stream.h"

namespace listrel {

std::string ByteReader::text()
{
    return std::string(textView());
}

std::string_view ByteReader::textView()
{
    const int32_t length = i32();
    if (length < 0 || static_cast<size_t>(length) > remaining())
        throw StreamReadError("string length out of range");
    const std::string_view result = bytes_.substr(pos_, static_cast<size_t>(length));
    pos_ += static_cast<size_t>(length);
    return result;
}

void ByteWriter::text(std::string_view v)
{
    if (v.size() > static_cast<size_t>(INT32_MAX))
        throw std::length_error("text too long for the file format");
    i32(static_cast<int32_t>(v.size()));
    bytes_.append(v);
}

void ByteWriter::flush()
{
    if (!sink_ || bytes_.empty())
        return;
    sink_(bytes_);
    bytes_.clear();
}

} // namespace listrel

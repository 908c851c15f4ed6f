// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sparse_text.h"

#include <cstring>

namespace listrel {

std::string_view SparseText::view() const
{
    if (!bytes_)
        return {};
    std::size_t length = 0;
    std::memcpy(&length, bytes_.get(), sizeof length);
    return {bytes_.get() + sizeof length, length};
}

void SparseText::assign(std::string_view text)
{
    if (text.empty()) {
        bytes_.reset();
        return;
    }
    // Made before the old bytes go, which `text` may lie in.
    auto bytes = std::make_unique_for_overwrite<char[]>(sizeof(std::size_t) + text.size());
    const std::size_t length = text.size();
    std::memcpy(bytes.get(), &length, sizeof length);
    std::memcpy(bytes.get() + sizeof length, text.data(), length);
    bytes_ = std::move(bytes);
}

} // namespace listrel

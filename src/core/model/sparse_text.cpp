// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sparse_text.h"

#include "model/node_memory.h"

#include <cstring>

namespace listrel {

namespace {

std::size_t lengthOf(const char* bytes)
{
    std::size_t length = 0;
    std::memcpy(&length, bytes, sizeof length);
    return length;
}

} // namespace

void SparseText::Release::operator()(char* bytes) const noexcept
{
    nodeMemory::give(bytes, sizeof(std::size_t) + lengthOf(bytes));
}

std::string_view SparseText::view() const
{
    if (!bytes_)
        return {};
    return {bytes_.get() + sizeof(std::size_t), lengthOf(bytes_.get())};
}

void SparseText::assign(std::string_view text)
{
    if (text.empty()) {
        bytes_.reset();
        return;
    }
    // Made before the old bytes go, which `text` may lie in.
    const std::size_t length = text.size();
    std::unique_ptr<char[], Release> bytes(static_cast<char*>(nodeMemory::take(sizeof length + length)));
    std::memcpy(bytes.get(), &length, sizeof length);
    std::memcpy(bytes.get() + sizeof length, text.data(), length);
    bytes_ = std::move(bytes);
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/content_hash.h"

#include <algorithm>
#include <functional>

namespace listrel {

namespace {

// Pieces are regrouped into blocks of 65,536 bytes, and each whole block is hashed on its own, so
// the value depends on the bytes alone and not on where add() was called.
constexpr size_t BlockSize = size_t{64} << 10;

} // namespace

size_t combinedHash(size_t seed, size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15U + (seed << 6) + (seed >> 2));
}

void ContentHash::addBlock(std::string_view block)
{
    seed_ = combinedHash(seed_, std::hash<std::string_view>{}(block));
}

void ContentHash::add(std::string_view bytes)
{
    if (!pending_.empty()) {
        // A pending start is topped up to a whole block first: with 65,000 bytes pending and 1,000
        // added, 536 complete the block and the other 464 go on.
        const size_t taken = std::min(bytes.size(), BlockSize - pending_.size());
        pending_.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (pending_.size() < BlockSize)
            return;
        addBlock(pending_);
        pending_.clear();
    }
    for (; bytes.size() >= BlockSize; bytes.remove_prefix(BlockSize))
        addBlock(bytes.substr(0, BlockSize));
    pending_.assign(bytes);
}

size_t ContentHash::value() const
{
    // The shorter last block is mixed in only here, so value() may be asked between adds without
    // changing later results.
    return combinedHash(seed_, std::hash<std::string_view>{}(pending_));
}

size_t contentHash(std::string_view bytes)
{
    ContentHash hash;
    hash.add(bytes);
    return hash.value();
}

} // namespace listrel

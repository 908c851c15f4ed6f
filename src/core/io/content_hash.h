// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A hash of bytes that is the same however they are cut into pieces, so that
// a database written in pieces can be compared with the file read whole.

namespace listrel {

class ContentHash {
public:
    void add(std::string_view bytes);
    // Of everything added so far.
    size_t value() const;

private:
    void addBlock(std::string_view block);

    size_t seed_ = 0;
    // The start of the next block, while it is shorter than a block.
    std::string pending_;
};

size_t contentHash(std::string_view bytes);

// `seed` with `value` mixed into it.
size_t combinedHash(size_t seed, size_t value);

} // namespace listrel

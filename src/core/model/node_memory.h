// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The memory of the item trees' nodes. A database or an import holds up to
// millions of small nodes that are made one after another and freed
// together. They come from blocks of two megabytes whose pages the system
// maps at once, and a freed node's place goes on a list of places of its
// size for the next node of that size. This spares every node the general
// allocator's header and its joining of freed neighbours, and the kernel a
// page fault for every 4 KB of nodes. Blocks stay with the process for the
// nodes that come later.
//
// Each thread has places of its own, so nothing is locked; a node may be
// freed on another thread than the one that made it. Under AddressSanitizer
// nodes come from the general allocator, so that it sees every use of a
// freed node.

namespace listrel::nodeMemory {

void* take(std::size_t size);
void give(void* node, std::size_t size) noexcept;

} // namespace listrel::nodeMemory

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item.h"

#include <vector>

// Where a node stands in its tree, as the positions among its siblings from
// the root down: the same place in another copy of the tree, such as one
// restored by undo.

namespace listrel {

using NodePath = std::vector<int>;

// Empty for no node and for a root.
NodePath pathOf(const PItem* node);
// The node at `path` below `root`; none when the tree has no such place.
PItem* nodeAt(PItem* root, const NodePath& path);

} // namespace listrel

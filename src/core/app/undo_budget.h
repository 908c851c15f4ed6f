// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// The bounds of the undo history: so many steps, and so many bytes of data
// snapshots in all. The oldest steps go first.

namespace listrel {

struct UndoBudget {
    size_t steps = 100;
    size_t bytes = size_t{256} << 20;
};

// How many of the oldest steps must go so that the others fit into
// `budget.bytes`; `sizes` are the steps' snapshot sizes, oldest first.
size_t oldestStepsOverBudget(const std::vector<size_t>& sizes, const UndoBudget& budget);

} // namespace listrel

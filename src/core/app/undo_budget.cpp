// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/undo_budget.h"

namespace listrel {

size_t oldestStepsOverBudget(const std::vector<size_t>& sizes, const UndoBudget& budget)
{
    // The newest steps are kept while they fit, counting from the newest back.
    size_t kept = 0;
    size_t bytes = 0;
    for (auto size = sizes.rbegin(); size != sizes.rend() && bytes + *size <= budget.bytes; ++size) {
        bytes += *size;
        ++kept;
    }
    return sizes.size() - kept;
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/node_path.h"

#include <algorithm>

namespace listrel {

NodePath pathOf(const PItem* node)
{
    NodePath path;
    for (; node && node->Parent; node = node->Parent) {
        int position = 0;
        for (const PItem* sibling = node->Prev; sibling; sibling = sibling->Prev)
            ++position;
        path.push_back(position);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

PItem* nodeAt(PItem* root, const NodePath& path)
{
    if (path.empty())
        return nullptr;
    PItem* node = root;
    for (const int position : path) {
        node = node ? node->FirstChild : nullptr;
        for (int step = 0; node && step < position; ++step)
            node = node->Next;
    }
    return node;
}

} // namespace listrel

#pragma once

#include "item.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

// Operations on item trees. Walks follow the sibling and child links with
// loops, never recursion, so a million siblings or a very deep nesting is safe.

namespace listrel {

// Pre-order walk of the forest that starts at `first`: the node, its
// children, then its next siblings, and so on to the end of `first`'s chain.
// `visit` may return false to skip the children of the node just visited.
template <class Node, class Visit>
void walkForest(Node* first, Visit&& visit)
{
    if (!first)
        return;
    Node* const boundary = first->Parent;
    Node* node = first;
    for (;;) {
        bool descend = true;
        if constexpr (std::is_same_v<decltype(visit(node)), bool>)
            descend = visit(node);
        else
            visit(node);
        if (descend && node->FirstChild) {
            node = node->FirstChild;
            continue;
        }
        while (!node->Next) {
            node = node->Parent;
            if (node == boundary)
                return;
        }
        node = node->Next;
    }
}

// Makes the fresh `node` the last child of `parent` and returns it.
template <class T>
T* appendChild(PItem* parent, T* node)
{
    node->Parent = parent;
    node->Next = nullptr;
    node->Prev = parent->LastChild;
    if (parent->LastChild)
        parent->LastChild->Next = node;
    else
        parent->FirstChild = node;
    parent->LastChild = node;
    return node;
}

// The products that ingredients of a recipe tree link to, gathered in one
// walk, so that a command removing many products asks in constant time.
class ProductsInUse {
public:
    explicit ProductsInUse(const PItem* recipeRoot);
    bool contains(const PProduct* product) const { return used_.count(product) > 0; }

private:
    std::unordered_set<const PProduct*> used_;
};

// Whether some ingredient below `recipeRoot` links to `product`.
bool productInUse(const PItem* recipeRoot, const PProduct* product);

// Takes `node` (which has a parent) out of its sibling chain; it keeps its subtree.
void unlinkNode(PItem* node);

// Unlinks `node` and destroys it with its subtree. Refuses (false) for a
// product in use and for a node without a parent.
bool removeNode(PItem* node, const ProductsInUse& inUse);

// Removes everything below `node` bottom-up except products in use and the
// containers above them; true only when `node` itself was removed.
bool removeSubtree(PItem* node, const ProductsInUse& inUse);

// Nodes of the forest from `first`; with tickedOnly only the ticked ones
// (descending into unticked nodes too).
int64_t countNodes(const PItem* first, bool tickedOnly);

// Nodes of the forest from `first` that a list document holds: every node
// but the products that are not on the list.
int64_t countListNodes(const PItem* first);

// Products whose name contains `findText` (when it is not blank) or whose
// comments contain `findComment` (when it is not blank), upper-cased. The
// hits come in the reverse of walk order.
std::vector<PProduct*> findProducts(PItem* first, std::string_view findText,
                                    std::string_view findComment);

// Recipes whose name contains `findText` or whose instructions contain
// `findComment`, upper-cased; an empty text matches nothing. Reverse walk order.
std::vector<PRecipe*> findRecipes(PItem* first, std::string_view findText,
                                  std::string_view findComment);

} // namespace listrel

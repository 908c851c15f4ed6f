// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "model/item_tree.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

// The hits of Find, shown one after another by Find Next, from the first
// again after the last. The kind of node
// is part of the type: the grocery page steps through FindHits<PProduct>,
// the recipe page through FindHits<PRecipe>, so a hit of one is never taken
// for the other. The hits refer into a tree without owning it: whoever
// removes nodes drops the hits within them first (dropWithin), and a page
// that is left drops all of its hits (clear).

namespace listrel {

template <class Node>
class FindHits {
public:
    FindHits() = default;
    explicit FindHits(std::vector<Node*> hits) : hits_(std::move(hits)) {}

    bool hasNext() const { return next_ < hits_.size(); }

    // The hit to show now; the one after it becomes the next. Only while hasNext().
    Node* takeNext() { return hits_[next_++]; }

    // Whether there are hits at all, shown or not: Find Next stays on while
    // there are, and after the last one it says so and rewinds.
    bool empty() const { return hits_.empty(); }

    // The first hit becomes the next again.
    void rewind() { next_ = 0; }

    void clear()
    {
        hits_.clear();
        next_ = 0;
    }

    // Drops the hits that are `removed` or lie below it, and those shown
    // already; call it before `removed` is taken out of its tree.
    void dropWithin(const PItem* removed)
    {
        hits_.erase(hits_.begin(), hits_.begin() + static_cast<std::ptrdiff_t>(next_));
        next_ = 0;
        const auto within = [removed](const PItem* hit) {
            for (const PItem* node = hit; node; node = node->Parent)
                if (node == removed)
                    return true;
            return false;
        };
        hits_.erase(std::remove_if(hits_.begin(), hits_.end(), within), hits_.end());
    }

private:
    std::vector<Node*> hits_;
    size_t next_ = 0;
};

// The products of the grocery tree found by name (`findText`) or comments
// (`findComment`), the last in tree order first.
inline FindHits<PProduct> findProductHits(PItem* groceryRoot, std::string_view findText, std::string_view findComment)
{
    return FindHits<PProduct>(findProducts(groceryRoot->FirstChild, findText, findComment));
}

// The recipes of the recipe tree found by title (`findText`) or
// instructions (`findComment`), the last in tree order first.
inline FindHits<PRecipe> findRecipeHits(PItem* recipeRoot, std::string_view findText, std::string_view findComment)
{
    return FindHits<PRecipe>(findRecipes(recipeRoot->FirstChild, findText, findComment));
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "item_tree.h"

#include "node_memory.h"
#include "text.h"

namespace listrel {

void* PItem::operator new(std::size_t size)
{
    return nodeMemory::take(size);
}

void PItem::operator delete(void* node, std::size_t size) noexcept
{
    nodeMemory::give(node, size);
}

float amountOf(float whole, uint16_t num, uint16_t den)
{
    const float fraction = den == 0 ? 0.0f : static_cast<float>(static_cast<double>(num) / den);
    return whole + fraction;
}

PItem::~PItem()
{
    // Post-order deletion along the links: a leaf is deleted, then the walk
    // goes on with its next sibling or, after the last one, its parent, which
    // has become a leaf. Every node deleted here is a leaf, so no destructor nests.
    PItem* node = FirstChild;
    while (node) {
        if (node->FirstChild) {
            node = node->FirstChild;
            continue;
        }
        PItem* following = node->Next;
        PItem* parent = node->Parent;
        if (!following)
            parent->FirstChild = nullptr;
        delete node;
        node = following ? following : (parent == this ? nullptr : parent);
    }
}

ProductsInUse::ProductsInUse(const PItem* recipeRoot)
{
    walkForest(recipeRoot->FirstChild, [this](const PItem* node) {
        if (const auto* ingredient = as<PIngredient>(node); ingredient && ingredient->Product)
            used_.insert(ingredient->Product);
    });
}

bool productInUse(const PItem* recipeRoot, const PProduct* product)
{
    bool found = false;
    walkForest(recipeRoot->FirstChild, [&](const PItem* node) {
        if (const auto* ingredient = as<PIngredient>(node); ingredient && ingredient->Product == product)
            found = true;
        return !found;
    });
    return found;
}

PItem* appendChild(PItem* parent, std::unique_ptr<PItem> owned)
{
    PItem* node = owned.release();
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

void insertBefore(std::unique_ptr<PItem> owned, PItem* sibling)
{
    PItem* node = owned.release();
    PItem* parent = sibling->Parent;
    node->Parent = parent;
    node->Next = sibling;
    node->Prev = sibling->Prev;
    if (sibling->Prev)
        sibling->Prev->Next = node;
    else
        parent->FirstChild = node;
    sibling->Prev = node;
}

std::unique_ptr<PItem> detachNode(PItem* node)
{
    PItem* parent = node->Parent;
    if (node->Prev)
        node->Prev->Next = node->Next;
    else
        parent->FirstChild = node->Next;
    if (node->Next)
        node->Next->Prev = node->Prev;
    else
        parent->LastChild = node->Prev;
    node->Prev = node->Next = nullptr;
    node->Parent = nullptr;
    return std::unique_ptr<PItem>(node);
}

bool removeNode(PItem* node, const ProductsInUse& inUse)
{
    if (const auto* product = as<PProduct>(node); product && inUse.contains(product))
        return false;
    if (!node->Parent)
        return false;
    detachNode(node).reset();
    return true;
}

bool removeSubtree(PItem* top, const ProductsInUse& inUse)
{
    PItem* node = top;
    bool childrenDone = false;
    for (;;) {
        if (!childrenDone && node->FirstChild) {
            node = node->FirstChild;
            continue;
        }
        // Every child of `node` has been handled; it still has children only
        // where one of them was kept.
        PItem* following = node == top ? nullptr : node->Next;
        PItem* parent = node->Parent;
        const bool removed = !node->FirstChild && removeNode(node, inUse);
        if (node == top)
            return removed;
        childrenDone = following == nullptr;
        node = following ? following : parent;
    }
}

int64_t countNodes(const PItem* first, bool tickedOnly)
{
    int64_t count = 0;
    walkForest(first, [&](const PItem* node) {
        if (!tickedOnly || node->Marked)
            ++count;
    });
    return count;
}

int64_t countListNodes(const PItem* first)
{
    int64_t count = 0;
    walkForest(first, [&](const PItem* node) {
        const auto* product = as<PProduct>(node);
        if (!product || product->OnList)
            ++count;
    });
    return count;
}

std::vector<PProduct*> findProducts(PItem* first, std::string_view findText, std::string_view findComment)
{
    const bool byName = !isBlank(findText);
    const bool byComment = !isBlank(findComment);
    std::vector<PProduct*> hits;
    walkForest(first, [&](PItem* node) {
        auto* product = as<PProduct>(node);
        if (product
            && ((byName && containsUpper(product->Caption, findText))
                || (byComment && containsUpper(product->Comments, findComment))))
            hits.push_back(product);
    });
    return {hits.rbegin(), hits.rend()};
}

std::vector<PRecipe*> findRecipes(PItem* first, std::string_view findText, std::string_view findComment)
{
    std::vector<PRecipe*> hits;
    walkForest(first, [&](PItem* node) {
        auto* recipe = as<PRecipe>(node);
        if (recipe && (containsUpper(recipe->Caption, findText) || containsUpper(recipe->Instructions, findComment)))
            hits.push_back(recipe);
    });
    return {hits.rbegin(), hits.rend()};
}

} // namespace listrel

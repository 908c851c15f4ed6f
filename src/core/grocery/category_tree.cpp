#include "category_tree.h"

#include "model/text.h"

namespace listrel {

namespace {

// Puts `node` right before `before`, both children of one parent.
void insertBefore(PItem* node, PItem* before)
{
    unlinkNode(node);
    PItem* parent = before->Parent;
    node->Parent = parent;
    node->Next = before;
    node->Prev = before->Prev;
    if (before->Prev)
        before->Prev->Next = node;
    else
        parent->FirstChild = node;
    before->Prev = node;
}

} // namespace

bool isAcceptableName(std::string_view name)
{
    return !name.empty() && upperAscii(name) != upperAscii(UntitledName);
}

bool renameNode(std::string& caption, std::string_view typed)
{
    if (!isAcceptableName(typed))
        return false;
    caption = typed.substr(0, MaxNameLength);
    return true;
}

bool moveUp(PItem* node)
{
    if (!node->Prev)
        return false;
    insertBefore(node, node->Prev);
    return true;
}

bool moveDown(PItem* node)
{
    if (!node->Next)
        return false;
    insertBefore(node->Next, node);
    return true;
}

bool canMoveContainer(const PItem* dragged, const PItem* target)
{
    if (!target || target == dragged || target == dragged->Parent)
        return false;
    for (const PItem* above = target->Parent; above; above = above->Parent)
        if (above == dragged)
            return false;
    return true;
}

void moveUnder(PItem* node, PItem* target)
{
    unlinkNode(node);
    appendChild(target, node);
}

void moveProducts(const std::vector<PProduct*>& products, PCat* target)
{
    for (PProduct* product : products)
        if (product->Parent != target)
            moveUnder(product, target);
}

} // namespace listrel

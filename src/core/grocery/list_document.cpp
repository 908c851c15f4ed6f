// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_document.h"

#include "grocery/product_entry.h"
#include "io/data_file.h"
#include "io/files.h"
#include "model/item_tree.h"
#include "model/node_fields.h"
#include "model/tree_stream.h"

#include <deque>
#include <unordered_map>
#include <utility>

namespace listrel {

namespace {

// The children of one grocery node by kind and name, the first of each name.
class ChildIndex {
public:
    explicit ChildIndex(PItem* parent)
    {
        for (PItem* child = parent->FirstChild; child; child = child->Next)
            remember(child);
    }

    PItem* find(NodeKind kind, const std::string& name) const
    {
        const auto& names = byKind_[slot(kind)];
        const auto found = names.find(name);
        return found == names.end() ? nullptr : found->second;
    }

    void remember(PItem* child)
    {
        if (const auto* container = asContainer(child))
            byKind_[slot(child->kind())].try_emplace(container->Caption, child);
        else if (const auto* product = as<PProduct>(child))
            byKind_[slot(NodeKind::Product)].try_emplace(product->Caption, child);
    }

private:
    static size_t slot(NodeKind kind) { return kind == NodeKind::Store ? 0 : kind == NodeKind::Category ? 1 : 2; }

    std::unordered_map<std::string, PItem*> byKind_[3];
};

template <class Container>
PItem* containerFor(const PCat& fileNode, PItem* parent, ChildIndex& index)
{
    if (PItem* found = index.find(Container::Kind, fileNode.Caption))
        return found;
    auto* created = emplaceChild<Container>(parent);
    created->Caption = fileNode.Caption;
    index.remember(created);
    return created;
}

void mergeProduct(const PProduct& fileProduct, PItem* parent, ChildIndex& index)
{
    if (auto* found = static_cast<PProduct*>(index.find(NodeKind::Product, fileProduct.Caption))) {
        found->OnList = true;
        found->Amount = fileProduct.Amount;
        found->UnitName = fileProduct.UnitName;
        return;
    }
    auto* created = emplaceChild<PProduct>(parent);
    // The number belongs to the file; the barcode and the fraction stay behind.
    copyFields(fileProduct, *created, [](const auto& field) {
        return !isField(field, &PProduct::Number) && !isField(field, &PProduct::Barcode)
            && !isField(field, &PProduct::AmountNum) && !isField(field, &PProduct::AmountDen);
    });
    created->OnList = true;
    index.remember(created);
}

} // namespace

std::string writeListDocument(PItem* groceryRoot)
{
    ByteWriter out;
    writeFileVersion(out);
    writeListSubset(out, groceryRoot);
    return out.take();
}

void saveListDocument(const QString& path, PItem* groceryRoot)
{
    writeFileAtomically(path, writeListDocument(groceryRoot));
}

std::unique_ptr<PItem> readListDocument(std::string_view bytes, size_t* valuesReset)
{
    return readSingleTreeFile(bytes, TreeShape::Grocery, valuesReset);
}

std::unique_ptr<PItem> loadListDocument(const QString& path, size_t* valuesReset)
{
    return readFileAs(path, FileKind::GroceryList,
                      [valuesReset](std::string_view bytes) { return readListDocument(bytes, valuesReset); });
}

void mergeListDocument(PItem* groceryRoot, const PItem* documentRoot)
{
    // Pairs of a document node whose children are still to merge and its
    // grocery counterpart, in document order.
    std::deque<std::pair<const PItem*, PItem*>> pending = {{documentRoot, groceryRoot}};
    while (!pending.empty()) {
        const auto [fileParent, parent] = pending.front();
        pending.pop_front();
        ChildIndex index(parent);
        for (const PItem* node = fileParent->FirstChild; node; node = node->Next) {
            if (const auto* store = as<PStore>(node))
                pending.emplace_back(node, containerFor<PStore>(*store, parent, index));
            else if (const auto* category = as<PCategory>(node))
                pending.emplace_back(node, containerFor<PCategory>(*category, parent, index));
            else if (const auto* product = as<PProduct>(node))
                mergeProduct(*product, parent, index);
        }
    }
}

bool listHoldsProducts(const PItem* groceryRoot)
{
    bool found = false;
    walkForest(groceryRoot->FirstChild, [&](const PItem* node) {
        const auto* product = as<PProduct>(node);
        found = found || (product && product->OnList);
        return !found;
    });
    return found;
}

void clearList(PItem* groceryRoot)
{
    walkForest(groceryRoot->FirstChild, [](PItem* node) {
        if (auto* product = as<PProduct>(node))
            product->OnList = false;
    });
}

} // namespace listrel

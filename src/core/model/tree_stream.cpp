// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree_stream.h"

#include "item_tree.h"
#include "node_fields.h"
#include "value_limits.h"

#include <QtGlobal>

#include <limits>
#include <stdexcept>
#include <type_traits>

namespace listrel {

namespace {

// The smallest record: a tag, an empty string and the level.
constexpr size_t MinRecordSize = 1 + 4 + 4;

bool fitsUnder(TreeShape shape, NodeKind child, NodeKind parent)
{
    const bool underRoot = parent == NodeKind::Item;
    const bool underContainer = parent == NodeKind::Store || parent == NodeKind::Category;
    switch (shape) {
    case TreeShape::Grocery:
        if (child == NodeKind::Store || child == NodeKind::Category)
            return underRoot || underContainer;
        return child == NodeKind::Product && underContainer;
    case TreeShape::Recipes:
        if (child == NodeKind::RecipeCat)
            return underRoot || parent == NodeKind::RecipeCat;
        if (child == NodeKind::Recipe)
            return parent == NodeKind::RecipeCat;
        return child == NodeKind::Ingredient && parent == NodeKind::Recipe;
    case TreeShape::Events:
        return child == NodeKind::Event && underRoot;
    case TreeShape::PickList:
        return child == NodeKind::Unit && underRoot;
    }
    return false;
}

template <class T>
void readValue(ByteReader& in, T& value)
{
    if constexpr (std::is_same_v<T, Text>)
        value = in.text();
    else if constexpr (std::is_same_v<T, SparseText>)
        value = in.textView();
    else if constexpr (std::is_same_v<T, bool>)
        value = in.flag();
    else
        value = in.number<T>();
}

template <class T>
void writeValue(ByteWriter& out, const T& value)
{
    if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, SparseText>)
        out.text(value);
    else if constexpr (std::is_same_v<T, bool>)
        out.flag(value);
    else
        out.number(value);
}

template <class Node>
std::unique_ptr<PItem> readNode(ByteReader& in)
{
    auto node = std::make_unique<Node>();
    visitFields(*node, [&in](const auto&, auto& value) { readValue(in, value); });
    return node;
}

std::unique_ptr<PItem> readNodeTagged(ByteReader& in, uint8_t tag)
{
    std::unique_ptr<PItem> node;
    forEachStoredKind([&]<class T>(std::type_identity<T>) {
        if (!node && tag == static_cast<uint8_t>(NodeFields<T>::tag))
            node = readNode<T>(in);
    });
    if (!node)
        throw StreamReadError("unknown record tag");
    return node;
}

std::unique_ptr<PItem> readRecord(ByteReader& in, const ReadTreeOptions& options, size_t count)
{
    std::unique_ptr<PItem> node = readNodeTagged(in, in.u8());
    const size_t resets = fitToLimits(*node);
    if (options.valuesReset)
        *options.valuesReset += resets;
    if (auto* product = as<PProduct>(node.get()); product && options.buildProductTable) {
        if (product->Number >= 0 && static_cast<size_t>(product->Number) < count)
            (*options.buildProductTable)[static_cast<size_t>(product->Number)] = product;
    }
    if (auto* ingredient = as<PIngredient>(node.get()); ingredient && options.linkIngredients) {
        const ProductTable& table = *options.linkIngredients;
        const int32_t number = ingredient->ProductNumber;
        if (number >= 0 && static_cast<size_t>(number) < table.size())
            ingredient->Product = table[static_cast<size_t>(number)];
        if (!ingredient->Product)
            throw StreamReadError("ingredient refers to a product that does not exist");
    }
    return node;
}

const PProduct& linkedProduct(const PIngredient& ingredient)
{
    if (!ingredient.Product)
        throw std::logic_error("an ingredient without a product cannot be written");
    return *ingredient.Product;
}

// Writes node records; numbers the products it writes from 0.
class RecordWriter {
public:
    RecordWriter(ByteWriter& out, bool exchangeNames) : out_(out), exchangeNames_(exchangeNames) {}

    void write(PItem& node)
    {
        // Values enter memory only through their limits; one beyond them here is a bug.
        Q_ASSERT(withinLimits(node));
        visitNode(node, [this](auto& typed) { writeRecord(typed); });
        out_.i32(node.Level);
    }

private:
    template <class Node>
    void writeRecord(Node& node)
    {
        out_.u8(static_cast<uint8_t>(NodeFields<Node>::tag));
        visitFields(node, [&](const auto& field, auto& value) { writeField(node, field, value); });
    }

    template <class Node, class F, class T>
    void writeField(const Node& node, const F&, T& value)
    {
        if constexpr (F::role == FieldRole::Stored) {
            writeValue(out_, value);
        } else if constexpr (F::role == FieldRole::NumberedByWriter) {
            value = productCounter_++;
            writeValue(out_, value);
        } else if constexpr (F::role == FieldRole::WrittenAsZero) {
            writeValue(out_, T{});
        } else if constexpr (F::role == FieldRole::LinkedProductNumber) {
            writeValue(out_, passesNames(node) ? node.ProductNumber : linkedProduct(node).Number);
        } else if constexpr (F::role == FieldRole::LinkedCategoryName) {
            out_.text(exchangeNames_ ? categoryName(node) : std::string_view());
        } else if constexpr (F::role == FieldRole::LinkedProductName) {
            out_.text(!exchangeNames_         ? std::string_view()
                          : passesNames(node) ? std::string_view(node.ProductNameText)
                                              : std::string_view(linkedProduct(node).Caption));
        }
    }

    // An ingredient of a tree read from an exchange file links no product
    // and passes on the names it was read with.
    bool passesNames(const PIngredient& ingredient) const { return exchangeNames_ && !ingredient.Product; }

    std::string_view categoryName(const PIngredient& ingredient) const
    {
        if (passesNames(ingredient))
            return ingredient.CategoryNameText;
        const PCat* category = asContainer(linkedProduct(ingredient).Parent);
        return category ? std::string_view(category->Caption) : std::string_view();
    }

    ByteWriter& out_;
    bool exchangeNames_;
    int32_t productCounter_ = 0;
};

void writeCount(ByteWriter& out, int64_t count)
{
    if (count > std::numeric_limits<int32_t>::max())
        throw std::length_error("too many nodes for the file format");
    out.i32(static_cast<int32_t>(count));
}

// Writes the count and the records of the nodes below `root` that `include`
// accepts; the walk descends only into those, so the count is exactly the
// number of records. Sets the level of every node it passes.
template <class Include>
void writeRecords(ByteWriter& out, PItem* root, bool exchangeNames, Include include)
{
    int64_t count = 0;
    walkForest(root->FirstChild, [&](const PItem* node) {
        if (!include(node))
            return false;
        ++count;
        return true;
    });
    writeCount(out, count);

    RecordWriter records(out, exchangeNames);
    walkForest(root->FirstChild, [&](PItem* node) {
        node->Level = node->Parent == root ? 1 : node->Parent->Level + 1;
        if (!include(node))
            return false;
        records.write(*node);
        out.recordEnd();
        return true;
    });
}

} // namespace

std::unique_ptr<PItem> readTree(ByteReader& in, TreeShape shape, const ReadTreeOptions& options)
{
    const int32_t signedCount = in.i32();
    if (signedCount < 0 || static_cast<size_t>(signedCount) > in.remaining() / MinRecordSize)
        throw StreamReadError("record count out of range");
    const auto count = static_cast<size_t>(signedCount);
    if (options.buildProductTable)
        options.buildProductTable->assign(count, nullptr);

    auto root = std::make_unique<PItem>();
    root->Level = 0;
    PItem* previous = root.get();
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<PItem> node = readRecord(in, options, count);
        const int32_t level = in.i32();
        if (level < 1 || level > previous->Level + 1)
            throw StreamReadError("record level out of sequence");
        PItem* parent = previous;
        for (int32_t up = previous->Level; up >= level; --up)
            parent = parent->Parent;
        if (!fitsUnder(shape, node->kind(), parent->kind()))
            throw StreamReadError("record of a kind that does not belong there");
        node->Level = level;
        previous = appendChild(parent, std::move(node));
    }
    return root;
}

void writeTree(ByteWriter& out, PItem* root, bool tickedOnly, bool exchangeNames)
{
    writeRecords(out, root, exchangeNames, [tickedOnly](const PItem* node) { return !tickedOnly || node->Marked; });
}

void writeListSubset(ByteWriter& out, PItem* root)
{
    writeRecords(out, root, false, [](const PItem* node) {
        const auto* product = as<PProduct>(node);
        return !product || product->OnList;
    });
}

} // namespace listrel

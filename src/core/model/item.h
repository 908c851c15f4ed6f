// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/sparse_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The item tree: every collection of the program (stores, categories and
// products; recipe categories, recipes and ingredients; events; the three
// pick lists) is a tree of nodes that carry their own links. A node owns its
// children through the first-child / next-sibling chain.
//
// Texts hold Windows-1252 bytes exactly as the data files store them.

namespace listrel {

using Text = std::string;

// Days since 30 December 1899, time of day as the fraction.
using DateTime = double;

// The kind of a node follows from its class; kind() tells it without a cast.
enum class NodeKind { Item, Cat, Store, Category, Product, RecipeCat, Recipe, Ingredient, Unit, Event };

class PItem {
public:
    PItem() = default;
    PItem(const PItem&) = delete;
    PItem& operator=(const PItem&) = delete;
    // Destroys the whole subtree without recursion, so any depth is safe.
    virtual ~PItem();
    virtual NodeKind kind() const { return NodeKind::Item; }

    // Nodes of every kind come from the node memory (node_memory.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size) noexcept;

    PItem* Next = nullptr;
    PItem* Prev = nullptr;
    PItem* FirstChild = nullptr;
    PItem* Parent = nullptr;
    // Not stored: the last child, so appending does not walk the siblings.
    PItem* LastChild = nullptr;
    int32_t Level = -1;
    bool Marked = false;
};

// Common base of the two grocery containers.
class PCat : public PItem {
public:
    static constexpr NodeKind Kind = NodeKind::Cat;
    NodeKind kind() const override { return Kind; }
    Text Caption;
};

class PStore final : public PCat {
public:
    static constexpr NodeKind Kind = NodeKind::Store;
    NodeKind kind() const override { return Kind; }
};

class PCategory final : public PCat {
public:
    static constexpr NodeKind Kind = NodeKind::Category;
    NodeKind kind() const override { return Kind; }
};

// An amount is a float whole part plus a 16-bit fraction (denominator 0 = none);
// both the fraction and the sum are rounded to single precision.
float amountOf(float whole, uint16_t num, uint16_t den);

// The members are ordered by size, which saves 16 bytes of padding in each
// of up to millions of products; the files' order is node_fields.h's.
class PProduct final : public PItem {
public:
    static constexpr NodeKind Kind = NodeKind::Product;
    NodeKind kind() const override { return Kind; }
    bool OnList = false;
    bool Coupon = false;
    uint16_t Fat = 0;
    uint16_t Carbo = 0;
    uint16_t Proteines = 0;
    uint16_t Energy = 0;
    uint16_t AmountNum = 0;
    uint16_t AmountDen = 0;
    int32_t Number = 0;
    float Amount = 0;
    float Price = 0;
    int64_t Barcode = 0;
    DateTime CouponExpires = 0;
    Text Caption;
    Text UnitName;
    SparseText Comments;
    SparseText PictureFile;

    float amount() const { return amountOf(Amount, AmountNum, AmountDen); }
};

class PRecipeCat final : public PItem {
public:
    static constexpr NodeKind Kind = NodeKind::RecipeCat;
    NodeKind kind() const override { return Kind; }
    Text Caption;
};

class PRecipe final : public PItem {
public:
    static constexpr NodeKind Kind = NodeKind::Recipe;
    NodeKind kind() const override { return Kind; }
    uint16_t Servings = 0;
    uint16_t Fat = 0;
    uint16_t Carbo = 0;
    uint16_t Proteines = 0;
    uint16_t Energy = 0;
    // Reserved values and texts are carried unchanged through every stream.
    uint32_t Reserved1 = 0;
    DateTime PrepTime = 0;
    uint64_t Reserved2 = 0;
    Text Caption;
    Text PictureFile;
    Text ReservedText1;
    Text ReservedText2;
    Text ReservedText3;
    Text Instructions;
};

class PIngredient final : public PItem {
public:
    static constexpr NodeKind Kind = NodeKind::Ingredient;
    NodeKind kind() const override { return Kind; }
    float Amount = 0;
    uint16_t AmountNum = 0;
    uint16_t AmountDen = 0;
    Text UnitName;
    Text Manner;
    // The names an exchange file gives; a merged ingredient links its product instead.
    SparseText CategoryNameText;
    SparseText ProductNameText;
    PProduct* Product = nullptr;
    // The product number the ingredient's record carried when it was read;
    // the writer writes the linked product's number instead.
    int32_t ProductNumber = -1;
    bool Checked = false;

    float amount() const { return amountOf(Amount, AmountNum, AmountDen); }
};

// The name an ingredient shows: its product's, or the name it was read
// with while it links no product.
inline std::string_view ingredientName(const PIngredient& ingredient)
{
    return ingredient.Product ? std::string_view(ingredient.Product->Caption) : ingredient.ProductNameText.view();
}

// One entry of a pick list (units, manners, meals).
class PUnit final : public PItem {
public:
    static constexpr NodeKind Kind = NodeKind::Unit;
    NodeKind kind() const override { return Kind; }
    Text Caption;
};

class PEvent final : public PItem {
public:
    static constexpr NodeKind Kind = NodeKind::Event;
    NodeKind kind() const override { return Kind; }
    Text Caption;
    Text Meal;
    DateTime When = 0;
};

// The node as T when it is of T's kind, else nullptr.
template <class T>
T* as(PItem* node)
{
    return node && node->kind() == T::Kind ? static_cast<T*>(node) : nullptr;
}

template <class T>
const T* as(const PItem* node)
{
    return node && node->kind() == T::Kind ? static_cast<const T*>(node) : nullptr;
}

inline bool isContainer(const PItem* node)
{
    return node && (node->kind() == NodeKind::Store || node->kind() == NodeKind::Category);
}

inline PCat* asContainer(PItem* node)
{
    return isContainer(node) ? static_cast<PCat*>(node) : nullptr;
}

} // namespace listrel

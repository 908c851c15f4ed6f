// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "byte_stream.h"
#include "item.h"

#include <memory>
#include <vector>

// The tree stream: a 32-bit record count, then one record per node in
// pre-order (tag byte, the kind's fields, the 32-bit level). The reader
// rebuilds the links from the levels.

namespace listrel {

// Which node kinds a tree may hold, and under which parents. A stream that
// puts a node anywhere else did not come from a writer and is unreadable.
enum class TreeShape { Grocery, Recipes, Events, PickList };

// Products by the number the last writer gave them; ingredients in files
// refer to products through it.
using ProductTable = std::vector<PProduct*>;

struct ReadTreeOptions {
    // Filled with the products read, by product number.
    ProductTable* buildProductTable = nullptr;
    // Ingredients are linked to the products of this table; an ingredient
    // whose number finds no product makes the stream unreadable.
    const ProductTable* linkIngredients = nullptr;
    // Every value beyond its range (value_limits.h) is replaced as it is
    // read; this counts the replacements.
    size_t* valuesReset = nullptr;
};

// Reads one tree stream below a new bare root of level 0. Raises
// StreamReadError for a stream that ends early or holds a record no writer
// produces (unknown tag, a level jump, a count or length beyond the data);
// a value beyond its range is no reason to refuse a stream.
std::unique_ptr<PItem> readTree(ByteReader& in, TreeShape shape, const ReadTreeOptions& options = {});

// Writes the nodes below `root`. Sets every written node's level and
// numbers the written products 0, 1, 2, ... in write order. With
// tickedOnly only ticked nodes whose ancestors are ticked are counted and
// written; with exchangeNames ingredients carry their product's category
// and name, or, when they link no product (a tree read from an exchange
// file), the names they were read with. Every value written lies within
// its range (asserted in debug builds).
void writeTree(ByteWriter& out, PItem* root, bool tickedOnly, bool exchangeNames);

// Writes every store and category and only the products on the list.
void writeListSubset(ByteWriter& out, PItem* root);

} // namespace listrel

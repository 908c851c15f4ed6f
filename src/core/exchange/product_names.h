// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <cstddef>
#include <memory>
#include <string_view>

// The products of the grocery catalogue by name, for the import merge: by
// the name itself, ignoring the case of a to z, and by the names a user
// would call the same. Made once per merge and kept up to date with the
// products the merge makes, so a merge of a million new products stays
// linear; the index holds pointers only.

namespace listrel {

class ProductNames {
public:
    explicit ProductNames(PItem* groceryRoot);
    ~ProductNames();
    ProductNames(const ProductNames&) = delete;
    ProductNames& operator=(const ProductNames&) = delete;

    // The product named `name`, ignoring the case of a to z; the first in
    // the catalogue's order when several are.
    PProduct* exact(std::string_view name) const;
    // A product a user would call the same as `name` although its name is
    // not `name`: its singular or plural ("Onion" for "Onions", "Tomatoes"
    // for "Tomato", "Berry" for "Berries"), or the product named by the part
    // of `name` before its first comma or semicolon ("Onion" for "Onion,
    // chopped"), or that part's singular or plural.
    PProduct* similar(std::string_view name);

    // A product just made in the catalogue.
    void add(PProduct* product);

private:
    class Table;

    PItem* groceryRoot_;
    std::unique_ptr<Table> exact_;
    // Made on the first question for a similar name, since merges without
    // questions never need it.
    std::unique_ptr<Table> singular_;
};

// The name as the singular index files it: upper case, the last word
// without its plural ending ("TOMATOES" to "TOMATO", "BERRIES" to "BERRY",
// "ONIONS" to "ONION", "GLASSES" to "GLASS").
std::string singularKey(std::string_view name);

} // namespace listrel

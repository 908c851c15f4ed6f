// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/database_file.h"

#include <cstddef>
#include <string>

// The whole data of the program at one moment, for undo: the database as its
// writer makes it, followed by which products are on the grocery list, which
// the database does not store (one byte per product, in the order the writer
// numbers them). Reading it back gives fresh trees with every link and list
// amount as they were.

namespace listrel {

class DataSnapshot {
public:
    // The six trees as they are now. The writer renumbers the products.
    static DataSnapshot of(Database& database);

    // The trees again, newly made; `database` is left untouched.
    Database read() const;
    // Whether the trees as they are now would make this snapshot, found
    // without making another: a large database is not held twice.
    bool holds(Database& database) const;

    size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
    size_t databaseSize_ = 0;
};

} // namespace listrel

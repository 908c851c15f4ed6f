// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/data_snapshot.h"

#include "model/item_tree.h"

#include <string_view>

namespace listrel {

namespace {

// Calls `visit` with every product of the grocery tree in the writer's order (pre-order).
template <class Visit>
void forEachProduct(PItem* groceryRoot, Visit&& visit)
{
    walkForest(groceryRoot->FirstChild, [&](PItem* node) {
        if (PProduct* product = as<PProduct>(node))
            visit(*product);
    });
}

} // namespace

DataSnapshot DataSnapshot::of(Database& database)
{
    DataSnapshot snapshot;
    snapshot.bytes_ = writeDatabase(database);
    snapshot.databaseSize_ = snapshot.bytes_.size();
    forEachProduct(database.GroceryTree.get(),
                   [&](const PProduct& product) { snapshot.bytes_.push_back(product.OnList ? '1' : '0'); });
    return snapshot;
}

bool DataSnapshot::holds(Database& database) const
{
    const std::string_view stored = std::string_view(bytes_).substr(0, databaseSize_);
    size_t at = 0;
    bool same = true;
    writeDatabase(database, [&](std::string_view piece) {
        same = same && piece.size() <= stored.size() - at && stored.substr(at, piece.size()) == piece;
        at += piece.size();
    });
    if (!same || at != databaseSize_)
        return false;
    size_t next = databaseSize_;
    forEachProduct(database.GroceryTree.get(), [&](const PProduct& product) {
        same = same && next < bytes_.size() && bytes_[next] == (product.OnList ? '1' : '0');
        ++next;
    });
    return same && next == bytes_.size();
}

Database DataSnapshot::read() const
{
    const std::string_view bytes(bytes_);
    Database database = readDatabase(bytes.substr(0, databaseSize_));
    size_t next = databaseSize_;
    forEachProduct(database.GroceryTree.get(), [&](PProduct& product) { product.OnList = bytes.at(next++) == '1'; });
    return database;
}

} // namespace listrel

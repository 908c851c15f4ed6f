// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/data_file.h"
#include "model/byte_stream.h"
#include "model/item.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// database.dat: the version 2002 and the six trees as tree streams, in this order.

namespace listrel {

// The six trees of the program, each below a bare root of level 0.
struct Database {
    std::unique_ptr<PItem> GroceryTree;
    std::unique_ptr<PItem> RecipeTree;
    std::unique_ptr<PItem> EventTree;
    std::unique_ptr<PItem> UnitList;
    std::unique_ptr<PItem> MannerList;
    std::unique_ptr<PItem> MealList;

    // Six empty trees.
    static Database empty();
};

// Raises WrongVersionError, or StreamReadError for damaged content. A value
// beyond its range is replaced and added to `valuesReset`, when given.
Database readDatabase(std::string_view bytes, size_t* valuesReset = nullptr);
std::string writeDatabase(Database& database);
// The same bytes handed to `sink` in pieces, never held whole.
void writeDatabase(Database& database, const ByteSink& sink);

// Raises FileOpenError, WrongVersionError or StreamReadError, each naming
// the file as a database. `bytesHash`, when given, gets the contentHash() of
// the file's bytes.
Database loadDatabaseFile(const QString& path, size_t* valuesReset = nullptr, size_t* bytesHash = nullptr);
// Atomic; raises FileWriteError.
void saveDatabaseFile(const QString& path, Database& database);

} // namespace listrel

#pragma once

#include "model/item.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// database.dat: the version 2002 and the six trees as tree streams, in this order.

namespace listrel {

inline constexpr int32_t FileVersion = 2002;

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

class WrongVersionError : public std::runtime_error {
public:
    explicit WrongVersionError(int32_t version);
    int32_t version() const { return version_; }

private:
    int32_t version_;
};

// Raises WrongVersionError, or StreamReadError for damaged content.
Database readDatabase(std::string_view bytes);
std::string writeDatabase(Database& database);

// Raises FileOpenError, WrongVersionError or StreamReadError.
Database loadDatabaseFile(const QString& path);
// Atomic; raises FileWriteError.
void saveDatabaseFile(const QString& path, Database& database);

} // namespace listrel

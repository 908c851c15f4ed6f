// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/database_file.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

// Generated databases of a realistic shape for the benchmarks: stores of
// categories of products with names, units, prices and some comments;
// recipe categories of recipes with instructions and 5 to 15 ingredients
// linked to products; events; the three pick lists.

namespace listrel::bench {

// A database of exactly `nodeCount` nodes (at least 1000), the same for the
// same count.
Database makeKitchen(int64_t nodeCount);

// A recipe collection: `recipeCount` recipes spread evenly over
// `categoryCount` categories, a tenth of them at the top and the others one
// level below, with 20,000 grocery nodes for their ingredients to link to.
Database makeRecipeCollection(int recipeCount, int categoryCount);

// The large database of a heavy user: about 100,000 products, 20,000
// recipes in 200 categories and 5,000 events.
Database makeLargeKitchen();

// Generated once per size and shared by the benchmarks: the database and its
// file bytes. Benchmarks that change the database work on a copy read from the bytes.
struct Kitchen {
    Database database;
    std::string bytes;
};
Kitchen& kitchen(int64_t nodeCount);

// A food composition table of `foodCount` foods, about 50 bytes a line as
// the shipped one has: a million foods make a file of about 50 MB.
std::string makeFoodTable(int64_t foodCount);

// Runs a food table benchmark at 1,000, 100,000 and 1,000,000 foods.
void atFoodTableSizes(benchmark::internal::Benchmark* b);

// Runs a benchmark at 1k, 10k, 100k and 1M nodes.
void atKitchenSizes(benchmark::internal::Benchmark* b);

} // namespace listrel::bench

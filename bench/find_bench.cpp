// SPDX-License-Identifier: GPL-3.0-or-later
// Find over the grocery and the recipe tree, dropping the hits of a removed
// category, and the food table: reading it, indexing its names and narrowing
// it keystroke by keystroke.

#include "kitchen.h"

#include "grocery/find_hits.h"
#include "health/food_table.h"
#include "io/files.h"

#include <QString>

namespace listrel::bench {
namespace {

void findProductHitsByName(benchmark::State& state)
{
    Database& db = kitchen(state.range(0)).database;
    for (auto _ : state)
        benchmark::DoNotOptimize(findProductHits(db.GroceryTree.get(), "tomato", ""));
}
BENCHMARK(findProductHitsByName)->Apply(atKitchenSizes)->Unit(benchmark::kMillisecond);

void findRecipeHitsByTitleOrInstructions(benchmark::State& state)
{
    Database& db = kitchen(state.range(0)).database;
    for (auto _ : state)
        benchmark::DoNotOptimize(findRecipeHits(db.RecipeTree.get(), "tomato", "simmer"));
}
BENCHMARK(findRecipeHitsByTitleOrInstructions)->Apply(atKitchenSizes)->Unit(benchmark::kMillisecond);

// The hits of "e" (most products) lose those of the first store, as when it is deleted.
void dropHitsWithinAStore(benchmark::State& state)
{
    Database& db = kitchen(state.range(0)).database;
    const FindHits<PProduct> all = findProductHits(db.GroceryTree.get(), "e", "");
    for (auto _ : state) {
        state.PauseTiming();
        FindHits<PProduct> hits = all;
        state.ResumeTiming();
        hits.dropWithin(db.GroceryTree->FirstChild);
        benchmark::DoNotOptimize(hits.hasNext());
    }
}
BENCHMARK(dropHitsWithinAStore)->Apply(atKitchenSizes)->Unit(benchmark::kMillisecond);

const std::string& foodTableBytes()
{
    static const std::string bytes = readWholeFile(QStringLiteral(LISTREL_FOOD_TABLE));
    return bytes;
}

void readShippedFoodTable(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readFoodTable(foodTableBytes()));
}
BENCHMARK(readShippedFoodTable)->Unit(benchmark::kMillisecond);

// readFoodTable of a generated table, its bytes handed over as the window hands over the file's.
void readGeneratedFoodTable(benchmark::State& state)
{
    const std::string bytes = makeFoodTable(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::string copy = bytes;
        state.ResumeTiming();
        benchmark::DoNotOptimize(readFoodTable(std::move(copy)));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(readGeneratedFoodTable)->Apply(atFoodTableSizes)->Unit(benchmark::kMillisecond);

// One iteration is one keystroke of "cheddar cheese", over all 5,520 foods.
void filterFoodTablePerKeystroke(benchmark::State& state)
{
    const FoodTable table = readFoodTable(foodTableBytes());
    const FoodSearch search(table);
    const QString typed = QStringLiteral("cheddar cheese");
    qsizetype length = 0;
    for (auto _ : state) {
        length = length == typed.size() ? 1 : length + 1;
        benchmark::DoNotOptimize(search.find(QStringView(typed).left(length)));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(table.size()));
}
BENCHMARK(filterFoodTablePerKeystroke)->Unit(benchmark::kMicrosecond);

// One keystroke over a generated table of a million foods.
void filterLargeFoodTablePerKeystroke(benchmark::State& state)
{
    const FoodTable table = readFoodTable(makeFoodTable(state.range(0)));
    const FoodSearch search(table);
    const QString typed = QStringLiteral("food 12");
    qsizetype length = 0;
    for (auto _ : state) {
        length = length == typed.size() ? 1 : length + 1;
        benchmark::DoNotOptimize(search.find(QStringView(typed).left(length)));
    }
}
BENCHMARK(filterLargeFoodTablePerKeystroke)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace listrel::bench

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading MealMaster text: the program's own export of a generated
// collection at 1k, 10k and 100k recipes, a realistic archive of 8,000
// recipes of the kind collected from the web (mealmaster_archive.h), and one
// recipe of a million ingredients; and importing them with the merge.

#include "kitchen.h"
#include "mealmaster_archive.h"

#include "exchange/import_merge.h"
#include "exchange/mealmaster_reader.h"
#include "exchange/mealmaster_writer.h"
#include "exchange/recipe_ticks.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace listrel::bench {
namespace {

// A generated recipe collection written as MealMaster text, once per size.
const std::string& writtenCollection(int recipes)
{
    static std::map<int, std::string> built;
    std::string& text = built[recipes];
    if (text.empty()) {
        Database collection = makeRecipeCollection(recipes, 100);
        tickRecipesNamed(collection.RecipeTree.get(), {});
        text = writeMealMaster(collection.RecipeTree.get());
    }
    return text;
}

constexpr int ArchiveRecipes = 8000;

const std::string& archive()
{
    static const std::string text = realisticMealMasterArchive(ArchiveRecipes);
    return text;
}

const std::string& hugeRecipe()
{
    static const std::string text = hugeMealMasterRecipe(1'000'000, true);
    return text;
}

void atRecipeCounts(benchmark::internal::Benchmark* b)
{
    for (int recipes : {1000, 10000, 100000})
        b->Arg(recipes);
}

// Reads `text` once per iteration; freeing the recipes is not timed.
void read(benchmark::State& state, const std::string& text, int64_t recipes)
{
    for (auto _ : state) {
        MealMasterImport read = readMealMaster(text, "Imported");
        benchmark::DoNotOptimize(read);
        state.PauseTiming();
        read.recipes.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * recipes);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void readWrittenCollection(benchmark::State& state)
{
    read(state, writtenCollection(static_cast<int>(state.range(0))), state.range(0));
}
BENCHMARK(readWrittenCollection)->Apply(atRecipeCounts)->Unit(benchmark::kMillisecond);

void readRealisticArchive(benchmark::State& state)
{
    read(state, archive(), ArchiveRecipes);
}
BENCHMARK(readRealisticArchive)->Unit(benchmark::kMillisecond);

void readMillionIngredientRecipe(benchmark::State& state)
{
    read(state, hugeRecipe(), 1);
}
BENCHMARK(readMillionIngredientRecipe)->Unit(benchmark::kMillisecond);

// Every recipe ticked; products not in the catalogue go to "Untitled", as
// they do with the prompt turned off.
class NoQuestions : public ImportMergePrompter {
public:
    UnknownProductAnswer unknownProduct(const UnknownProduct&) override { return {}; }
    bool progress(int64_t, int64_t) override { return true; }
};

// Reads `text` and merges it into a copy of the 100k-node database (read
// before each iteration, not timed).
void import(benchmark::State& state, const std::string& text, int64_t recipes)
{
    const std::string& database = kitchen(100000).bytes;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Database> db = readDatabase(database);
        state.ResumeTiming();
        MealMasterImport read = readMealMaster(text, "Imported");
        tickRecipesNamed(read.recipes.get(), {});
        NoQuestions prompter;
        benchmark::DoNotOptimize(
            mergeImportedRecipes(db->RecipeTree.get(), db->GroceryTree.get(), read.recipes.get(), false, prompter));
        state.PauseTiming();
        read.recipes.reset();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * recipes);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void importWrittenCollection(benchmark::State& state)
{
    import(state, writtenCollection(static_cast<int>(state.range(0))), state.range(0));
}
BENCHMARK(importWrittenCollection)->Apply(atRecipeCounts)->Unit(benchmark::kMillisecond);

void importRealisticArchive(benchmark::State& state)
{
    import(state, archive(), ArchiveRecipes);
}
BENCHMARK(importRealisticArchive)->Unit(benchmark::kMillisecond);

// A million ingredients naming a million products: the merge makes every one.
void importMillionIngredientRecipe(benchmark::State& state)
{
    import(state, hugeRecipe(), 1);
}
BENCHMARK(importMillionIngredientRecipe)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace listrel::bench

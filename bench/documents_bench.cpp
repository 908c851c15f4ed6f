// SPDX-License-Identifier: GPL-3.0-or-later
// Building the printed documents and writing them as RTF, plain text and
// HTML, for grocery lists of 1k to 100k listed products and calendars of
// 1k to 100k events, and the calendars as iCalendar files. Bytes per second
// are those of the file written.

#include "documents/calendar_document.h"
#include "documents/events_document.h"
#include "documents/grocery_documents.h"
#include "documents/html_pages.h"
#include "documents/icalendar_writer.h"
#include "documents/plain_text_writer.h"
#include "documents/printed_document.h"
#include "documents/rtf_writer.h"
#include "model/item_tree.h"
#include "text/date_time.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace listrel::bench {
namespace {

DocumentSettings benchSettings()
{
    DocumentSettings settings;
    settings.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    settings.today = QDate(2026, 5, 14);
    settings.now = QDateTime(settings.today, QTime(10, 0), Qt::UTC);
    settings.texts = {"Grocery List",     "Instructions", "Ingredients",         "Recipe",
                      "Grocery List of ", "Grocery List", "Number of Servings:", "Preparation Time:"};
    return settings;
}

// `count` products on the list, 100 to a category, 20 categories to a store.
std::unique_ptr<PItem> listedGrocery(int64_t count)
{
    auto root = std::make_unique<PItem>();
    PItem* store = nullptr;
    PItem* category = nullptr;
    for (int64_t i = 0; i < count; ++i) {
        if (i % 2000 == 0) {
            store = emplaceChild<PStore>(root.get());
            static_cast<PStore*>(store)->Caption = "Store " + std::to_string(i / 2000);
        }
        if (i % 100 == 0) {
            category = emplaceChild<PCategory>(store);
            static_cast<PCategory*>(category)->Caption = "Category & " + std::to_string(i / 100);
        }
        auto* product = emplaceChild<PProduct>(category);
        product->Caption = "Product <" + std::to_string(i) + "> cr\xE8me";
        product->UnitName = "kg";
        product->Amount = static_cast<float>(i % 17 + 1);
        product->Coupon = i % 5 == 0;
        product->OnList = true;
    }
    return root;
}

// `count` events, a few a day, in no particular order.
std::unique_ptr<PItem> calendar(int64_t count)
{
    auto root = std::make_unique<PItem>();
    const QDateTime start(QDate(2026, 1, 1), QTime(12, 0));
    for (int64_t i = 0; i < count; ++i) {
        auto* event = emplaceChild<PEvent>(root.get());
        event->Caption = "Recipe " + std::to_string(i);
        event->Meal = i % 2 ? "Lunch" : "Dinner";
        event->When = fromQDateTime(start.addSecs((i * 7919) % (count * 3) * 3600 / 3));
    }
    return root;
}

// 1,000 recipes of 8 ingredients each, "Recipe 0" to "Recipe 999".
std::unique_ptr<PItem> recipeCollection()
{
    auto root = std::make_unique<PItem>();
    PItem* category = emplaceChild<PRecipeCat>(root.get());
    for (int i = 0; i < 1000; ++i) {
        auto* recipe = emplaceChild<PRecipe>(category);
        recipe->Caption = "Recipe " + std::to_string(i);
        recipe->Servings = 4;
        for (int k = 0; k < 8; ++k) {
            auto* ingredient = emplaceChild<PIngredient>(recipe);
            ingredient->ProductNameText = "Ingredient " + std::to_string(k)
                + " cr\xE8"
                  "me, fra\xEE"
                  "che";
            ingredient->Amount = static_cast<float>(k + 1) / 4;
            ingredient->UnitName = "g";
            ingredient->Manner = k % 2 ? "chopped; fine" : "";
        }
    }
    return root;
}

// The events of calendar(), every second naming one of those recipes and
// the others none, with a comma, a semicolon and quotes to escape.
std::unique_ptr<PItem> mealPlan(int64_t count)
{
    std::unique_ptr<PItem> root = calendar(count);
    int64_t i = 0;
    for (PItem* node = root->FirstChild; node; node = node->Next, ++i)
        static_cast<PEvent*>(node)->Caption =
            i % 2 ? "Eating out, with friends; \"late\"" : "Recipe " + std::to_string(i * 7919 % 1000);
    return root;
}

PItem* sharedGrocery(int64_t count)
{
    static std::map<int64_t, std::unique_ptr<PItem>> trees;
    auto& tree = trees[count];
    if (!tree)
        tree = listedGrocery(count);
    return tree.get();
}

PItem* sharedCalendar(int64_t count)
{
    static std::map<int64_t, std::unique_ptr<PItem>> trees;
    auto& tree = trees[count];
    if (!tree)
        tree = calendar(count);
    return tree.get();
}

void atListSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

// Builds the document and writes it with `write`, the way an export does.
template <class Write>
void groceryExport(benchmark::State& state, Write write)
{
    PItem* grocery = sharedGrocery(state.range(0));
    const DocumentSettings settings = benchSettings();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = write(grocery, settings);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

void groceryListRtf(benchmark::State& state)
{
    groceryExport(state, [](PItem* grocery, const DocumentSettings& settings) {
        return toRtf(printedDocument(groceryDocument(grocery, settings)));
    });
}
BENCHMARK(groceryListRtf)->Apply(atListSizes);

void groceryListText(benchmark::State& state)
{
    groceryExport(state, [](PItem* grocery, const DocumentSettings& settings) {
        return toPlainText(printedDocument(groceryDocument(grocery, settings)));
    });
}
BENCHMARK(groceryListText)->Apply(atListSizes);

void groceryListHtml(benchmark::State& state)
{
    groceryExport(state, [](PItem* grocery, const DocumentSettings& settings) {
        return htmlPage(groceryDocument(grocery, settings));
    });
}
BENCHMARK(groceryListHtml)->Apply(atListSizes);

void alphabeticalListRtf(benchmark::State& state)
{
    groceryExport(state, [](PItem* grocery, const DocumentSettings& settings) {
        return toRtf(printedDocument(alphabeticalDocument(grocery, settings)));
    });
}
BENCHMARK(alphabeticalListRtf)->Apply(atListSizes);

void eventsRtf(benchmark::State& state)
{
    PItem* events = sharedCalendar(state.range(0));
    const DocumentSettings settings = benchSettings();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = toRtf(printedDocument(eventsDocument(events, settings)));
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(eventsRtf)->Apply(atListSizes);

void eventsICalendar(benchmark::State& state)
{
    static const std::unique_ptr<PItem> recipes = recipeCollection();
    const std::unique_ptr<PItem> events = mealPlan(state.range(0));
    const DocumentSettings settings = benchSettings();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = toICalendar(calendarDocument(events.get(), recipes.get(), settings));
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(eventsICalendar)->Apply(atListSizes);

} // namespace
} // namespace listrel::bench

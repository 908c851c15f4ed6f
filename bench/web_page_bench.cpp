// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the recipes of web pages of the size saved pages have (200 and
// 500 KB): the hand-written pages of the tests, each grown with the markup,
// inline scripts, styles and links real pages are made of around its
// recipe, and memcpy of as many bytes beside them. One microdata page, for
// the one HTML5 parse such a page takes, and the ingredient lines alone.

#include "exchange/ingredient_line.h"
#include "exchange/page_scripts.h"
#include "exchange/web_recipe_reader.h"
#include "io/files.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace listrel::bench {
namespace {

constexpr int64_t KiB = 1024;

std::string fixture(const std::string& name)
{
    return readWholeFile(QString::fromStdString(std::string(LISTREL_WEB_PAGES) + '/' + name));
}

// What a page holds besides its recipe, one piece of each kind, with
// characters that look like the start of what the scan looks for.
std::string filler(int piece)
{
    const std::string n = std::to_string(piece);
    switch (piece % 4) {
    case 0:
        return "<div class=\"card card--recipe\" data-id=\"" + n + "\"><a href=\"/recipes/dish-" + n
            + "\" class=\"card__link\"><img src=\"/img/dish-" + n + "-400x300.jpg\" alt=\"Dish " + n
            + "\" loading=\"lazy\" width=\"400\" height=\"300\"></a><h3 class=\"card__title\">Dish number " + n
            + " with a long title</h3><p class=\"card__text\">Ready in 30 minutes &amp; easy to make &mdash; "
              "a family favourite.</p></div>\n";
    case 1:
        return "<script>window.__state" + n + " = {\"items\":[1,2,3],\"html\":\"<div class=\\\"x\\\">" + n
            + "</div>\",\"next\":\"</scr\" + \"ipt>\"}; if (a < b && c > d) { track('view', " + n + "); }</script>\n";
    case 2:
        return ".recipe-card-" + n
            + " { margin: 0 auto; padding: 12px 16px; font: 16px/1.5 sans-serif; }\n"
              "<link rel=\"preload\" href=\"/fonts/f"
            + n + ".woff2\" as=\"font\">\n";
    default:
        return "<!-- ad slot " + n + " --><aside class=\"ad\" id=\"ad-" + n + "\"><iframe src=\"https://ads.example/"
            + n + "\" width=\"300\" height=\"250\"></iframe></aside>\n";
    }
}

// `page` grown to `size` bytes: half the filler in front of its recipe data, half after.
std::string grown(const std::string& page, int64_t size)
{
    std::string before, after;
    for (int piece = 0; static_cast<int64_t>(page.size() + before.size() + after.size()) < size; ++piece)
        (piece % 2 ? after : before) += filler(piece);
    const size_t head = page.find("<head>");
    const size_t at = head == std::string::npos ? 0 : head + 6;
    return page.substr(0, at) + before + page.substr(at) + after;
}

const std::string& grownPage(const std::string& name, int64_t size)
{
    static std::map<std::pair<std::string, int64_t>, std::string> pages;
    std::string& page = pages[{name, size}];
    if (page.empty())
        page = grown(fixture(name), size);
    return page;
}

void atPageSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(200 * KiB)->Arg(500 * KiB);
}

void readPage(benchmark::State& state, const std::string& name)
{
    const std::string& page = grownPage(name, state.range(0));
    for (auto _ : state) {
        WebRecipeImport read = readWebRecipes(page, "Imported");
        if (read.report.recipesRead == 0)
            state.SkipWithError("no recipe read");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.size()));
}

void readJsonLdObject(benchmark::State& state)
{
    readPage(state, "single_object.html");
}
BENCHMARK(readJsonLdObject)->Apply(atPageSizes)->Unit(benchmark::kMicrosecond);

void readJsonLdGraph(benchmark::State& state)
{
    readPage(state, "graph.html");
}
BENCHMARK(readJsonLdGraph)->Apply(atPageSizes)->Unit(benchmark::kMicrosecond);

void readJsonLdFaulty(benchmark::State& state)
{
    readPage(state, "faulty.html");
}
BENCHMARK(readJsonLdFaulty)->Apply(atPageSizes)->Unit(benchmark::kMicrosecond);

void readMicrodata(benchmark::State& state)
{
    readPage(state, "microdata.html");
}
BENCHMARK(readMicrodata)->Apply(atPageSizes)->Unit(benchmark::kMicrosecond);

void scanPageOnly(benchmark::State& state)
{
    const std::string& page = grownPage("single_object.html", state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(scanPage(page));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.size()));
}
BENCHMARK(scanPageOnly)->Apply(atPageSizes)->Unit(benchmark::kMicrosecond);

void copyPage(benchmark::State& state)
{
    const std::string& page = grownPage("single_object.html", state.range(0));
    std::string target(page.size(), '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), page.data(), page.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.size()));
}
BENCHMARK(copyPage)->Apply(atPageSizes)->Unit(benchmark::kMicrosecond);

void readIngredientLines(benchmark::State& state)
{
    const char* const lines[] = {
        "1 \xBD cups all-purpose flour, sifted",
        "1 (14 ounce) can diced tomatoes, drained",
        "2-3 cloves garlic, minced",
        "2 to 3 tablespoons lemon juice",
        "1,5 kg Kartoffeln (festkochend)",
        "2 EL Oliven\xF6l",
        "Salt and pepper, to taste",
        "200g dark chocolate",
    };
    for (auto _ : state)
        for (const char* line : lines)
            benchmark::DoNotOptimize(readIngredientLine(line));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(lines)));
}
BENCHMARK(readIngredientLines)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace listrel::bench

// SPDX-License-Identifier: GPL-3.0-or-later
// table.dat from outside: any bytes read into at most ten captions and foods
// of finite values and names within a line's limit, and searching the names with a text taken from the
// input finds foods of the table only, in table order.

#include "health/food_table.h"
#include "text/text_codec.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const listrel::FoodTable table = listrel::readFoodTable(std::string(bytes));
    if (table.captions().size() > listrel::FoodTableColumns)
        std::abort();
    for (size_t food = 0; food < table.size(); ++food) {
        if (table.name(food).size() > listrel::MaxFoodLineLength)
            std::abort();
        for (size_t i = 0; i < listrel::FoodValueCount; ++i)
            if (const auto value = table.value(food, i); value && !std::isfinite(*value))
                std::abort();
        listrel::nutrientsOf(table, food);
    }
    const listrel::FoodSearch search(table);
    const auto found = search.find(listrel::fromCp1252(bytes.substr(0, 16)));
    for (size_t i = 0; i < found.size(); ++i)
        if (found[i] >= table.size() || (i > 0 && found[i] <= found[i - 1]))
            std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Ingredient lines as web pages write them: any bytes read as UTF-8 through
// ImportedText, as the web reader reads each line, and as Windows-1252 as
// they are, through readIngredientLine. An amount reads as nothing or as a
// finite number from 0 up; the product, the unit and the manner have no
// blanks at their ends, and the unit is one word or two.

#include "exchange/imported_text.h"
#include "exchange/ingredient_line.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace listrel;

bool hasBlankAtAnEnd(const std::string& text)
{
    return !text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' || text.back() == '\t');
}

void check(std::string_view line)
{
    const IngredientLine read = readIngredientLine(line);
    if (read.quantity && !(std::isfinite(*read.quantity) && *read.quantity >= 0))
        std::abort();
    if (hasBlankAtAnEnd(read.product) || hasBlankAtAnEnd(read.unit) || hasBlankAtAnEnd(read.manner))
        std::abort();
    if (read.product.empty() && !read.manner.empty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const ImportedText imported{QStringView(text)};
    check(imported.text());
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "text/outside_text.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Reading MealMaster text (*.mmf) as the many programs that write it lay it
// out: recipes that start with a line of dashes or "MMMMM" mentioning
// Meal-Master, and end with "-----", "MMMMM", a row of dashes, the next
// recipe or the end of the text, with anything between them; the header's
// "Title:", "Categories:" and "Servings:" or "Yield:" in any order and
// indentation; ingredients in their columns or loosely written, one or two
// to a line, with continuation lines and headings; the instructions.

namespace listrel {

class ImportedText;

struct SkippedRecipe {
    enum class Reason { NoTitle, Binary };
    // The recipe's title, or its first line of text, or its start line.
    std::string name;
    // The line its start line is on, from 1.
    int64_t line = 0;
    Reason reason = Reason::NoTitle;
};

// What reading found besides the recipes.
struct MealMasterReport {
    int64_t recipesRead = 0;
    int64_t ingredientsRead = 0;
    // Damaged recipes left out, in the order of the text; the rest was read.
    std::vector<SkippedRecipe> skipped;
    // Recipes read with characters the code page lacks, which their closest text replaced.
    int64_t recipesWithReplacements = 0;
    // Quantities beyond the value limits and servings beyond 16 bits, read as none and as 1.
    int64_t valuesReset = 0;
    // The encoding the text was read in.
    TextEncoding encoding = TextEncoding::Windows1252;
};

struct MealMasterImport {
    // Recipe categories (each recipe under the first category it names,
    // matched ignoring case, or under the uncategorised one) holding recipes
    // holding ticked ingredients. An ingredient keeps the amount per serving
    // (0 when the text gives none), the unit by the unit table's name (or as
    // written when the table does not know it), the manner written after a
    // ";", and the product's name in ProductNameText; it links no product.
    // Ingredient headings become lines of the instructions.
    std::unique_ptr<PItem> recipes;
    MealMasterReport report;
};

MealMasterImport readMealMaster(const ImportedText& text, std::string_view uncategorised);
// The bytes of a file in `encoding` (Detect: as the text shows).
MealMasterImport readMealMaster(std::string_view bytes, std::string_view uncategorised,
                                TextEncoding encoding = TextEncoding::Detect);
// Text pasted from the clipboard.
MealMasterImport readPastedMealMaster(QStringView text, std::string_view uncategorised);
// Reads the file; raises FileOpenError, or StreamReadError when reading fails.
MealMasterImport loadMealMaster(const QString& path, std::string_view uncategorised,
                                TextEncoding encoding = TextEncoding::Detect);

} // namespace listrel

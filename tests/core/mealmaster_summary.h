// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/mealmaster_reader.h"
#include "model/item.h"
#include "model/item_tree.h"

#include <sstream>
#include <string>

// A readable summary of a recipe tree read from a file, one line per node:
//   [Category]
//   Title (servings)
//     amount per serving|unit|product[|manner]
//     > instruction line

namespace listrel::test {

inline std::string recipeSummary(const PItem* root)
{
    std::ostringstream out;
    walkForest(root->FirstChild, [&out](const PItem* node) {
        if (const auto* category = as<PRecipeCat>(node)) {
            out << '[' << category->Caption << "]\n";
        } else if (const auto* recipe = as<PRecipe>(node)) {
            out << recipe->Caption << " (" << recipe->Servings << ")\n";
            for (const PItem* child = recipe->FirstChild; child; child = child->Next)
                if (const auto* ingredient = as<PIngredient>(child)) {
                    out << "  " << ingredient->amount() << '|' << ingredient->UnitName << '|'
                        << ingredientName(*ingredient);
                    if (!ingredient->Manner.empty())
                        out << '|' << ingredient->Manner;
                    out << '\n';
                }
            std::istringstream lines(recipe->Instructions);
            for (std::string line; std::getline(lines, line);) {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                out << "  > " << line << '\n';
            }
            return false;
        }
        return true;
    });
    return out.str();
}

// The recipes, then what the reading found besides them:
//   ! skipped at line 3: name (no title)
//   ! replaced in 1
//   ! reset 2
inline std::string importSummary(const MealMasterImport& read)
{
    std::string text = recipeSummary(read.recipes.get());
    for (const SkippedRecipe& skipped : read.report.skipped)
        text += "! skipped at line " + std::to_string(skipped.line) + ": " + skipped.name
            + (skipped.reason == SkippedRecipe::Reason::NoTitle ? " (no title)\n" : " (binary)\n");
    if (read.report.recipesWithReplacements > 0)
        text += "! replaced in " + std::to_string(read.report.recipesWithReplacements) + '\n';
    if (read.report.valuesReset > 0)
        text += "! reset " + std::to_string(read.report.valuesReset) + '\n';
    return text;
}

} // namespace listrel::test

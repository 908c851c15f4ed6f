// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/import_merge.h"
#include "exchange/mealmaster_reader.h"
#include "text/texts.h"

#include <QString>

#include <string>
#include <vector>

// How the program tells the outcome of a recipe import: what was read, left
// out and changed, and the list of damaged recipes left out, which the user
// can keep as a text file.

namespace listrel {

// One line per count, joined with CR LF: the recipes read from MealMaster
// text (`read`, none for a recipe exchange file) and the damaged ones left
// out, the recipes with replaced characters, the values reset, the products
// made and the ingredients left out; counts of 0 are left out but for the
// recipes read.
QString importSummary(const ImportMergeResult& merged, const MealMasterReport* read, const Texts& texts);

// The skipped recipes under their heading, one a line ("Line 12: Lemon cake
// (it has no title)"), in Windows-1252 with CR LF line ends, as the
// program's text files are.
std::string skippedRecipesText(const std::vector<SkippedRecipe>& skipped, const Texts& texts);
// Atomic; raises FileWriteError.
void saveSkippedRecipes(const QString& path, const std::vector<SkippedRecipe>& skipped, const Texts& texts);

// The name of an encoding in the choice of the encoding an imported file is read in.
QString encodingName(TextEncoding encoding, const Texts& texts);

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document.h"

#include <ostream>

// The JSON form of a data file: {"version": ..., "trees": [{"name": ..., "nodes": [...]}]}.
// Every node is {"kind", "level", its stored fields in stream order, "children"},
// texts converted to UTF-8.

namespace listrel::tool {

// With `report`, what reading MealMaster text found besides the recipes
// follows the trees: {"report": {"recipesRead", "skipped": [{"line", "name",
// "reason"}], "recipesWithReplacements", "valuesReset", "encoding"}}.
void writeDocumentJson(std::ostream& out, const Document& document, const MealMasterReport* report = nullptr);

} // namespace listrel::tool

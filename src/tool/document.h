// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/mealmaster_reader.h"
#include "io/file_kinds.h"
#include "model/item.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The files the program reads, read into named trees: the database, a
// grocery list document, a recipe exchange file, MealMaster text, a
// grocery list import and the recipes of a web page. Their kinds are the program's (file_kinds.h).

namespace listrel::tool {

struct NamedTree {
    std::string name;
    std::unique_ptr<PItem> root;
};

// The trees of a file in file order.
using Document = std::vector<NamedTree>;

// The category of MealMaster recipes and imported products that name none,
// as the program's English texts call it.
inline constexpr std::string_view UncategorisedRecipes = "Imported";

// Why a recipe of MealMaster text was left out: "no title" or "binary data".
std::string_view skipReasonText(SkippedRecipe::Reason reason);

// Read by the program's own readers; raises a FileError for what they refuse.
// The values they reset because they lay beyond their range are added to
// `valuesReset`, when given. MealMaster text is read in `encoding`, and what
// reading MealMaster text or a web page found besides the recipes goes to
// `report` when one is given.
Document readDocument(std::string_view bytes, FileKind kind, size_t* valuesReset = nullptr,
                      TextEncoding encoding = TextEncoding::Detect, MealMasterReport* report = nullptr);

} // namespace listrel::tool

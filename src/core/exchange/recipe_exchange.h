// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>

// Recipe exchange files (*.rdat) carry chosen recipes from one database to
// another: the version 2002 and a tree stream of the ticked recipe
// categories, recipes and ingredients. An ingredient names its product's
// category and its product there, since product numbers mean nothing
// outside the database that wrote them.

namespace listrel {

// The ticked nodes of the recipe tree whose ancestors are ticked; every
// ingredient written must link a product (std::logic_error otherwise).
std::string writeRecipeExchange(PItem* recipeRoot);
// Atomic; raises FileWriteError.
void saveRecipeExchange(const QString& path, PItem* recipeRoot);

// The file's recipe tree below a new root. Its ingredients link no product
// and carry the names in CategoryNameText and ProductNameText. Raises
// WrongVersionError, or StreamReadError for damaged content. A value beyond
// its range is replaced and added to `valuesReset`, when given.
std::unique_ptr<PItem> readRecipeExchange(std::string_view bytes, size_t* valuesReset = nullptr);
// Also raises FileOpenError.
std::unique_ptr<PItem> loadRecipeExchange(const QString& path);

} // namespace listrel

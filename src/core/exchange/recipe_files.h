#pragma once

#include "model/item.h"

#include <QString>

#include <memory>
#include <optional>
#include <string_view>

// The two kinds of recipe files: MealMaster text (*.mmf) and the program's
// own recipe exchange files (*.rdat), told apart by their extension.

namespace listrel {

enum class RecipeFileFormat { MealMaster, RecipeExchange };

// By the extension, in any letter case: .mmf or .rdat.
std::optional<RecipeFileFormat> recipeFileFormatOf(const QString& path);

// Writes the ticked recipes below `recipeRoot` (recipe_ticks.h) to `path`
// atomically. Raises FileWriteError.
void saveTickedRecipes(const QString& path, PItem* recipeRoot, RecipeFileFormat format);

// The recipe tree of the file at `path`: its ingredients link no product
// and name it in ProductNameText. A MealMaster recipe without a category
// goes under `uncategorised`. Raises FileOpenError, and for an exchange
// file WrongVersionError or StreamReadError.
std::unique_ptr<PItem> loadRecipeFile(const QString& path, RecipeFileFormat format, std::string_view uncategorised);

} // namespace listrel

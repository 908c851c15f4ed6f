// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/recipe_exchange.h"

#include "io/data_file.h"
#include "io/files.h"
#include "model/tree_stream.h"

namespace listrel {

std::string writeRecipeExchange(PItem* recipeRoot)
{
    ByteWriter out;
    writeFileVersion(out);
    writeTree(out, recipeRoot, true, true);
    return out.take();
}

void saveRecipeExchange(const QString& path, PItem* recipeRoot)
{
    writeFileAtomically(path, writeRecipeExchange(recipeRoot));
}

std::unique_ptr<PItem> readRecipeExchange(std::string_view bytes, size_t* valuesReset)
{
    return readSingleTreeFile(bytes, TreeShape::Recipes, valuesReset);
}

std::unique_ptr<PItem> loadRecipeExchange(const QString& path)
{
    return readRecipeExchange(readWholeFile(path));
}

} // namespace listrel

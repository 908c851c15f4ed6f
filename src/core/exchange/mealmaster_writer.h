// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <QString>

#include <string>

// Writing MealMaster text (*.mmf) that this program's reader, and the
// readers of other programs, read back column by column: units by their
// MealMaster codes, quantities as the format's writers write them, the
// manner after "; ".

namespace listrel {

// Every ticked recipe below `recipeRoot`, in tree order, whatever the
// ticks of the categories around it, with all its ingredients. A recipe
// names the category that holds it; an ingredient names its product, or
// the product named in ProductNameText when it links none (a recipe tree
// read from a file). A unit without a MealMaster code goes in front of the
// name. Lines end with CR LF.
std::string writeMealMaster(const PItem* recipeRoot);
// Atomic; raises FileWriteError.
void saveMealMaster(const QString& path, const PItem* recipeRoot);

} // namespace listrel

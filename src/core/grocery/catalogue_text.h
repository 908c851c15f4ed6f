// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/database_file.h"
#include "io/file_error.h"

#include <string>
#include <string_view>

// The readable catalogue that a database can be built from: UTF-8 text, one
// entry a line, blank lines and lines starting with '#' ignored.
//
//   store NAME                              a store
//   category NAME                           a category of the last store
//   product NAME | AMOUNT | UNIT [| PRICE]  a product of the last category
//   unit NAME / manner NAME / meal NAME     an entry of a pick list
//   recipecategory NAME                     a recipe category
//   recipe NAME | SERVINGS [| MINUTES]      a recipe of the last recipe category
//   ingredient PRODUCT | AMOUNT | UNIT [| MANNER]
//                                           an ingredient of the last recipe,
//                                           linked to the product of that name
//                                           listed before it, ticked
//   step TEXT                               a line of the last recipe's instructions
//
// AMOUNT is read as the product dialog reads it, with a decimal point: a
// number ("0.5"), a fraction ("1/2") or both ("1 1/2"); it and PRICE are 0
// or more. An ingredient's AMOUNT is for all the recipe's servings, as
// recipes are written; the recipe keeps it per serving. SERVINGS is a whole
// number from 1, MINUTES the preparation time below a day. Texts must fit
// the Windows-1252 code page the data files use.

namespace listrel {

// A malformed line: a Damaged FileError whose detail names the line and what is wrong.
class CatalogueError : public FileError {
public:
    CatalogueError(int line, const std::string& reason);
    int line() const { return line_; }

private:
    int line_;
};

// Raises CatalogueError for the first malformed line.
Database parseCatalogue(std::string_view utf8);

} // namespace listrel

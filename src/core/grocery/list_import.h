// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/file_error.h"
#include "model/item.h"

#include <cstddef>
#include <memory>
#include <string_view>

// The plain-text grocery list import: a first line "#Import2002#", then
// category lines ("#cat#" and the name) and product lines (name, TAB,
// amount, TAB, unit). Every category line makes a new category and every
// product line a new catalogue product; nothing is matched with what the
// catalogue holds and nothing goes on the list.

namespace listrel {

inline constexpr std::string_view ImportHeader = "#Import2002#";
inline constexpr std::string_view ImportCategoryMark = "#cat#";

// The first line is not "#Import2002#": a WrongKind FileError of the kind ListImport.
class ImportHeaderError : public FileError {
public:
    ImportHeaderError();
};

// The categories of an import file, in file order, below a new root. Lines
// may end in CR LF, LF or CR; blank lines are skipped, and so is a product
// line without a name. Product lines before the first category line go
// into a category of their own named `looseCategoryName`, which also names
// a category line without a name. Names and units lose surrounding blanks;
// names are cut to 50 characters. An amount
// takes "." or "," as its decimal point; one that is missing or not a
// number is 1. One beyond its range (value_limits.h) is replaced, 1 for a
// negative one, MaxAmount for one above, and added to `valuesReset` when
// given. Raises ImportHeaderError.
std::unique_ptr<PItem> readGroceryImport(std::string_view bytes, std::string_view looseCategoryName,
                                         size_t* valuesReset = nullptr);

// Moves the categories of an import below `parent`, after its children.
void appendImport(PItem* parent, std::unique_ptr<PItem> import);

} // namespace listrel

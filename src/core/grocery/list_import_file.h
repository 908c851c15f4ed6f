// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// A grocery list import file as other programs write it: a byte-order mark
// decides its encoding first, then bytes that are valid UTF-8 and hold a
// character beyond ASCII are UTF-8, and anything else is Windows-1252
// (outside_text.h). What the data files cannot hold becomes its closest
// text. The lines are then read as list_import.h says.

namespace listrel {

struct ListImport {
    // The categories read, below a new root, for appendImport.
    std::unique_ptr<PItem> categories;
    // Every product read, in file order; they stay valid when the
    // categories move into the catalogue.
    std::vector<PProduct*> products;
    // Characters replaced by their closest text.
    int64_t replaced = 0;
};

// Raises ImportHeaderError as readGroceryImport does.
ListImport readListImportFile(std::string_view bytes, std::string_view looseCategoryName,
                              size_t* valuesReset = nullptr);

// Puts the products on the grocery list, as they are.
void listImported(const std::vector<PProduct*>& products);

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/byte_stream.h"
#include "model/item.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Grocery list documents (*.glx): the version 2002 and a tree stream of
// every store and category of the grocery tree and the products on the list.

namespace listrel {

std::string writeListDocument(PItem* groceryRoot);
// Atomic; raises FileWriteError.
void saveListDocument(const QString& path, PItem* groceryRoot);

// The document's tree below a new root. Raises WrongVersionError, or
// StreamReadError for damaged content. A value beyond its range is
// replaced and added to `valuesReset`, when given.
std::unique_ptr<PItem> readListDocument(std::string_view bytes, size_t* valuesReset = nullptr);
// Also raises FileOpenError; every error names the file.
std::unique_ptr<PItem> loadListDocument(const QString& path, size_t* valuesReset = nullptr);

// Puts the document's products on the list: stores, categories and products
// are matched by exact name under the same parent, and created where
// missing. A matched product takes the document's whole amount and unit and
// keeps its other fields; a new one takes the document's fields but the
// fraction and the barcode.
void mergeListDocument(PItem* groceryRoot, const PItem* documentRoot);

// Whether any product is on the list.
bool listHoldsProducts(const PItem* groceryRoot);
// Takes every product off the list.
void clearList(PItem* groceryRoot);

} // namespace listrel

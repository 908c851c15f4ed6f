// SPDX-License-Identifier: GPL-3.0-or-later
// A grocery list document from outside: any bytes either read or raise one
// of the reader's own errors. What reads merges into a grocery tree with
// every product on the list, and merging it again finds every node it
// brings and adds none.

#include "grocery/list_document.h"
#include "io/database_file.h"
#include "model/byte_stream.h"
#include "model/item_tree.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

std::unique_ptr<listrel::PItem> readOrRefuse(std::string_view bytes)
{
    try {
        return listrel::readListDocument(bytes);
    } catch (const listrel::WrongVersionError&) {
    } catch (const listrel::StreamReadError&) {
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace listrel;
    const std::unique_ptr<PItem> document = readOrRefuse({reinterpret_cast<const char*>(data), size});
    if (!document)
        return 0;
    PItem groceries;
    groceries.Level = 0;
    mergeListDocument(&groceries, document.get());
    const int64_t merged = countNodes(groceries.FirstChild, false);
    if (countListNodes(groceries.FirstChild) != merged)
        std::abort();
    mergeListDocument(&groceries, document.get());
    if (countNodes(groceries.FirstChild, false) != merged)
        std::abort();
    // The list kept from what was read reads back whole, nothing to reset.
    size_t resets = 0;
    const std::unique_ptr<PItem> kept = readListDocument(writeListDocument(&groceries), &resets);
    if (resets != 0 || countNodes(kept->FirstChild, false) != merged)
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grocery/list_import_file.h"

#include "grocery/list_import.h"
#include "text/outside_text.h"

namespace listrel {

ListImport readListImportFile(std::string_view bytes, std::string_view looseCategoryName, size_t* valuesReset)
{
    const KeptText kept = keepOutsideText(bytes);
    ListImport import{readGroceryImport(kept.bytes, looseCategoryName, valuesReset), {}, kept.replaced};
    for (PItem* category = import.categories->FirstChild; category; category = category->Next)
        for (PItem* node = category->FirstChild; node; node = node->Next)
            if (auto* product = as<PProduct>(node))
                import.products.push_back(product);
    return import;
}

void listImported(const std::vector<PProduct*>& products)
{
    for (PProduct* product : products)
        product->OnList = true;
}

} // namespace listrel

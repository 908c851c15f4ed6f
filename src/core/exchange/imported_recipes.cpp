// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/imported_recipes.h"

#include "model/item_tree.h"
#include "model/text.h"
#include "text/text_lines.h"

#include <algorithm>

namespace listrel {

std::string cutName(std::string_view name, size_t length)
{
    return std::string(trimmed(name.substr(0, length), " \t"));
}

ImportedRecipes::ImportedRecipes() : root_(std::make_unique<PItem>())
{
    root_->Level = 0;
}

// Looked up without making a text, as every recipe asks.
PRecipeCat* ImportedRecipes::categoryNamed(std::string_view name)
{
    const std::string_view caption = trimmed(name.substr(0, MaxNameLength), " \t");
    char upper[MaxNameLength];
    std::transform(caption.begin(), caption.end(), upper, [](char c) { return upperAscii(c); });
    const std::string_view key(upper, caption.size());
    if (const auto found = categories_.find(key); found != categories_.end())
        return found->second;
    auto* category = emplaceChild<PRecipeCat>(root_.get());
    category->Caption = caption;
    category->Level = ImportedCategoryLevel;
    categories_.emplace(key, category);
    return category;
}

} // namespace listrel

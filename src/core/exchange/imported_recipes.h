// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grocery/category_tree.h"
#include "model/item.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// The tree every recipe import reads into, whatever it reads (MealMaster
// text, web pages): recipe categories under a root, holding recipes holding
// ingredients, at the levels a tree stream gives them, so that the import
// merge takes them alike.

namespace listrel {

inline constexpr int32_t ImportedCategoryLevel = 1;
inline constexpr int32_t ImportedRecipeLevel = 2;
inline constexpr int32_t ImportedIngredientLevel = 3;

// `name` cut to `length`, without the blanks the cut may leave at its ends.
std::string cutName(std::string_view name, size_t length = MaxNameLength);

class ImportedRecipes {
public:
    ImportedRecipes();

    // The category of that name (cut to the longest name), matched ignoring
    // letter case; made after the others when there is none.
    PRecipeCat* categoryNamed(std::string_view name);

    std::unique_ptr<PItem> take() { return std::move(root_); }

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    std::unique_ptr<PItem> root_;
    // The categories made, by their names in upper case.
    std::unordered_map<std::string, PRecipeCat*, TextHash, std::equal_to<>> categories_;
};

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/mealmaster_writer.h"

#include "exchange/mealmaster_layout.h"
#include "exchange/mealmaster_quantity.h"
#include "io/files.h"
#include "model/item_tree.h"
#include "recipes/unit_table.h"

#include <algorithm>

namespace listrel {

namespace {

constexpr std::string_view LineEnd = "\r\n";
// A continuation line: the quantity and unit columns blank, "-" where the name starts.
constexpr std::string_view Continuation = "           -";

// Where a name longer than the line's first column breaks: at the last
// single blank that leaves at most `width` characters before it, not right
// after a ";" (the reader joins the parts with one blank again); npos
// when there is none.
size_t breakBefore(std::string_view text, size_t width)
{
    for (size_t at = std::min(width, text.size() - 1); at > 0; --at)
        if (text[at] == ' ' && text[at - 1] != ' ' && text[at - 1] != ';' && at + 1 < text.size()
            && text[at + 1] != ' ')
            return at;
    return std::string_view::npos;
}

// The name column: a unit the format has no code for ("clove"), the
// product's name and the manner after "; ", continued on further lines as
// the format's writers do when it is longer than the first column.
void writeName(std::string& out, std::string_view text)
{
    size_t width = LeftColumnWidth - NameColumn;
    while (text.size() > width) {
        const size_t at = breakBefore(text, width);
        if (at == std::string_view::npos)
            break;
        out.append(text.substr(0, at)).append(LineEnd).append(Continuation);
        text.remove_prefix(at + 1);
        width = LeftColumnWidth - Continuation.size();
    }
    out.append(text).append(LineEnd);
}

void writeIngredient(std::string& out, const PIngredient& ingredient, uint16_t servings)
{
    out += formatMealMasterQuantity(static_cast<double>(servings) * ingredient.amount());
    out += ' ';
    const Unit* unit = findUnit(ingredient.UnitName);
    const std::string_view code = unit ? unit->code : std::string_view();
    out.append(code).append(UnitWidth - code.size(), ' ').append(" ");
    std::string name;
    if (!unit && !ingredient.UnitName.empty())
        name.append(ingredient.UnitName).append(" ");
    name += ingredientName(ingredient);
    if (!ingredient.Manner.empty())
        name.append("; ").append(ingredient.Manner);
    writeName(out, name);
}

// The stored text as it is, but with a blank in front of a line that the
// reader would take for a marker.
void writeInstructions(std::string& out, std::string_view instructions)
{
    while (!instructions.empty()) {
        const size_t end = instructions.find_first_of("\r\n");
        const std::string_view line = instructions.substr(0, end);
        if (markerOf(line).kind != Marker::None)
            out += ' ';
        const size_t next =
            end == std::string_view::npos ? instructions.size() : instructions.find_first_not_of("\r\n", end);
        out.append(instructions.substr(0, std::min(next, instructions.size())));
        instructions.remove_prefix(std::min(next, instructions.size()));
    }
}

void writeRecipe(std::string& out, const PRecipe& recipe)
{
    // A recipe serves at least one; the quantities are those of all servings.
    const uint16_t servings = std::max<uint16_t>(recipe.Servings, 1);
    const auto* category = as<PRecipeCat>(recipe.Parent);
    out.append(RecipeStart).append(LineEnd).append(LineEnd);
    out.append("      Title: ").append(recipe.Caption).append(LineEnd);
    out.append(" Categories: ").append(category ? category->Caption : std::string()).append(LineEnd);
    out.append("      Yield: ").append(std::to_string(servings)).append(" Servings").append(LineEnd);
    out += LineEnd;
    for (const PItem* child = recipe.FirstChild; child; child = child->Next)
        if (const auto* ingredient = as<PIngredient>(child))
            writeIngredient(out, *ingredient, servings);
    out += LineEnd;
    writeInstructions(out, recipe.Instructions);
    out.append(LineEnd).append(LineEnd).append(RecipeEnd).append(LineEnd).append(LineEnd);
}

} // namespace

std::string writeMealMaster(const PItem* recipeRoot)
{
    std::string out;
    walkForest(recipeRoot->FirstChild, [&out](const PItem* node) {
        const auto* recipe = as<PRecipe>(node);
        if (recipe && recipe->Marked)
            writeRecipe(out, *recipe);
        return !recipe;
    });
    return out;
}

void saveMealMaster(const QString& path, const PItem* recipeRoot)
{
    writeFileAtomically(path, writeMealMaster(recipeRoot));
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_document.h"

#include "document_text.h"
#include "recipes/recipe_fields.h"
#include "text/text_lines.h"

namespace listrel {

namespace {

// The instructions' lines, which end with CR LF, LF or a lone CR: the one
// place where the documents split a text into lines.
TextParagraph instructions(const PRecipe& recipe)
{
    TextParagraph paragraph;
    for (LineReader reader(recipe.Instructions); !reader.atEnd();)
        paragraph.lines.push_back(documentText(reader.next()));
    return paragraph;
}

void addFacts(DocumentModel& document, const PRecipe& recipe, const DocumentTexts& texts)
{
    if (recipe.Servings > 0)
        document.blocks.emplace_back(Fact{documentText(texts.servings), std::to_string(recipe.Servings)});
    if (const PreparationTimeText time = preparationTimeText(recipe.PrepTime); !time.hours.isEmpty())
        document.blocks.emplace_back(
            Fact{documentText(texts.preparationTime), documentText(time.hours + u':' + time.minutes)});
}

} // namespace

DocumentModel recipeDocument(const PItem* node, const DocumentSettings& settings)
{
    DocumentModel document;
    document.layout = DocumentLayout::Recipe;
    document.pageTitle = documentText(settings.texts.recipePageTitle);
    document.quantityWidth = settings.decimals + 12;
    const auto* recipe = as<PRecipe>(node);
    if (!recipe)
        return document;
    document.title = documentText(recipe->Caption);
    addFacts(document, *recipe, settings.texts);
    document.blocks.emplace_back(Rule{});
    document.blocks.emplace_back(Heading{Heading::Kind::Section, 1, documentText(settings.texts.instructions)});
    document.blocks.emplace_back(Rule{});
    document.blocks.emplace_back(instructions(*recipe));
    document.blocks.emplace_back(Gap{});
    document.blocks.emplace_back(Heading{Heading::Kind::Section, 1, documentText(settings.texts.ingredients)});
    document.blocks.emplace_back(Rule{});
    for (ItemRow& row : ingredientRows(*recipe, settings))
        document.blocks.emplace_back(std::move(row));
    return document;
}

std::vector<ItemRow> ingredientRows(const PRecipe& recipe, const DocumentSettings& settings)
{
    std::vector<ItemRow> rows;
    for (const PItem* child = recipe.FirstChild; child; child = child->Next) {
        const auto* ingredient = as<PIngredient>(child);
        if (!ingredient)
            continue;
        const double quantity = double(recipe.Servings) * ingredient->amount();
        rows.push_back(ItemRow{0, documentText(ingredientName(*ingredient)),
                               quantityText(quantity, settings.locale, settings.decimals),
                               documentText(ingredient->UnitName), documentText(ingredient->Manner)});
    }
    return rows;
}

} // namespace listrel

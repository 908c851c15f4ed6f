// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_to_list.h"

#include "grocery/product_entry.h"
#include "model/value_limits.h"
#include "recipes/ingredient_entry.h"
#include "recipes/recipe_fields.h"
#include "recipes/unit_conversion.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

namespace listrel {

namespace {

// Writes a total: the fraction goes, so that the product reads as the total.
void putOnList(PProduct& product, double total, const Text& unit)
{
    product.OnList = true;
    product.Amount = static_cast<float>(limitedAmount(total));
    product.AmountNum = 0;
    product.AmountDen = 0;
    product.UnitName = unit;
}

// A number as the note shows it: up to three decimals, none that are 0.
QString noteNumber(double value, const QLocale& locale)
{
    QString text = locale.toString(value, 'f', 3);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

QString amountWithUnit(double value, const Text& unit, const QLocale& locale)
{
    return noteNumber(value, locale) + QLatin1Char(' ') + fromCp1252(unit);
}

} // namespace

std::vector<ProductNeed> recipeNeeds(const PRecipe& recipe, uint16_t servings)
{
    std::vector<ProductNeed> needs;
    for (PItem* node = recipe.FirstChild; node; node = node->Next) {
        const auto* ingredient = as<PIngredient>(node);
        // An ingredient always names a product; one that does not has nothing to put on the list.
        if (!ingredient || !ingredient->Checked || !ingredient->Product)
            continue;
        needs.push_back(
            {ingredient->Product, static_cast<double>(ingredient->amount()) * servings, ingredient->UnitName});
    }
    return needs;
}

ConflictProposal proposeConflict(const ProductNeed& need)
{
    const PProduct& product = *need.product;
    ConflictProposal proposal;
    proposal.product = &product;
    proposal.onList = product.OnList;
    proposal.needed = need.amount;
    proposal.neededUnit = need.unit;
    proposal.current = product.amount();
    proposal.currentUnit = product.UnitName;
    proposal.totalUnit = product.UnitName;
    const bool sameUnit = need.unit == product.UnitName;
    if (!sameUnit)
        if (const std::optional<double> factor = conversionFactor(need.unit, product.UnitName))
            proposal.converted = need.amount * *factor;
    const double addition = proposal.converted.value_or(need.amount);
    const double sum = proposal.current + addition;
    double total = proposal.current;
    if (!product.OnList)
        total = addition;
    else if (sameUnit || proposal.converted)
        total = sum;
    // Nothing goes on the list beyond the largest amount the files keep.
    proposal.sum = limitedAmount(sum);
    proposal.total = limitedAmount(total);
    proposal.limited = proposal.total != total;
    return proposal;
}

QString conversionNote(const ConflictProposal& proposal, const QLocale& locale)
{
    if (!proposal.converted)
        return {};
    const QString needed = amountWithUnit(proposal.needed, proposal.neededUnit, locale);
    if (!proposal.onList)
        return needed + QStringLiteral(" = ") + amountWithUnit(*proposal.converted, proposal.totalUnit, locale);
    return amountWithUnit(proposal.current, proposal.currentUnit, locale) + QStringLiteral(" + ") + needed
        + QStringLiteral(" = ") + amountWithUnit(proposal.sum, proposal.totalUnit, locale);
}

ListingReport placeNeeds(const std::vector<ProductNeed>& needs, Settings& settings, RecipeToListPrompts& prompts)
{
    ListingReport report;
    for (const ProductNeed& need : needs) {
        if (report.stopped) {
            report.skipped.push_back(need);
            continue;
        }
        PProduct& product = *need.product;
        if (proposeConflict(need).limited)
            prompts.limitReached(product);
        if (!product.OnList && !settings.PromptRecipeToList && product.UnitName == need.unit) {
            putOnList(product, need.amount, need.unit);
            report.added.push_back(need);
            continue;
        }
        const ConflictAnswer answer = prompts.conflict(proposeConflict(need));
        if (answer.choice == ConflictAnswer::Choice::Stop) {
            report.stopped = true;
            report.skipped.push_back(need);
            continue;
        }
        if (answer.choice == ConflictAnswer::Choice::Add) {
            putOnList(product, answer.total, answer.unit);
            report.added.push_back({&product, answer.total, answer.unit});
        } else {
            report.skipped.push_back(need);
        }
        // A question shown while asking was off turns asking on again, unless the user says not to.
        settings.PromptRecipeToList = !answer.doNotShowAgain;
    }
    return report;
}

RecipeToListEnd addRecipeToList(const PRecipe& recipe, Settings& settings, RecipeToListPrompts& prompts)
{
    if (recipeNeeds(recipe, 1).empty())
        return RecipeToListEnd::NothingTicked;
    const std::optional<uint16_t> servings = prompts.servings(servingsOf(recipe));
    if (!servings)
        return RecipeToListEnd::Cancelled;
    const ListingReport report = placeNeeds(recipeNeeds(recipe, *servings), settings, prompts);
    if (report.stopped)
        return RecipeToListEnd::Stopped;
    if (!settings.PromptRecipeToList)
        prompts.progress();
    return RecipeToListEnd::Done;
}

std::variant<uint16_t, int32_t> readServingsWanted(QStringView text)
{
    const WholeNumberEntry entry = readWholeNumber(text);
    switch (entry.kind) {
    case WholeNumberEntry::Kind::Number:
        if (entry.value > 0)
            return entry.value;
        break;
    case WholeNumberEntry::Kind::TooLarge:
        return int32_t{msg::NumberTooLarge};
    case WholeNumberEntry::Kind::Empty:
    case WholeNumberEntry::Kind::NotANumber:
        break;
    }
    return int32_t{msg::ServingsZero};
}

std::variant<double, int32_t> readTotal(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    const std::optional<double> total = trimmed.isEmpty() ? std::nullopt : parsePrice(trimmed);
    if (!total)
        return int32_t{msg::ProductAmountInvalid};
    if (!(*total >= 0 && *total <= MaxAmount))
        return int32_t{msg::NumberOutOfRange};
    return *total;
}

} // namespace listrel

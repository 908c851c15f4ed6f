// SPDX-License-Identifier: GPL-3.0-or-later
#include "meal_plan.h"

#include "calendar/event_recipes.h"
#include "calendar/events.h"
#include "recipes/ingredient_entry.h"
#include "recipes/unit_conversion.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <unordered_map>

namespace listrel {

namespace {

// Adds `need` to the need of its product in a unit it converts into, or
// starts a need of its own.
class NeedsByProduct {
public:
    void add(const ProductNeed& need)
    {
        for (size_t index : byProduct_[need.product]) {
            ProductNeed& sum = needs_[index];
            const std::optional<double> factor = sum.unit == need.unit ? 1.0 : conversionFactor(need.unit, sum.unit);
            if (factor) {
                sum.amount += need.amount * *factor;
                return;
            }
        }
        byProduct_[need.product].push_back(needs_.size());
        needs_.push_back(need);
    }
    std::vector<ProductNeed> take() { return std::move(needs_); }

private:
    std::vector<ProductNeed> needs_;
    std::unordered_map<const PProduct*, std::vector<size_t>> byProduct_;
};

QString needLine(const ProductNeed& need, const QLocale& locale)
{
    return QStringLiteral("    ") + fromCp1252(need.product->Caption) + QStringLiteral(": ")
        + locale.toString(need.amount, 'f', 2) + QLatin1Char(' ') + fromCp1252(need.unit);
}

} // namespace

PlannedNeeds plannedNeeds(PItem* eventRoot, const PItem* recipeRoot, QDate first, QDate last)
{
    PlannedNeeds planned;
    const EventRecipes recipes(recipeRoot);
    NeedsByProduct needs;
    for (const PEvent* event : eventsInOrder(eventRoot, false, first)) {
        const QDate date = eventDate(*event);
        if (date > last)
            break;
        planned.events.push_back(event);
        const PRecipe* recipe = recipes.of(*event);
        if (!recipe) {
            planned.withoutRecipe.push_back(event);
            continue;
        }
        for (const ProductNeed& need : recipeNeeds(*recipe, servingsOf(*recipe)))
            needs.add(need);
    }
    planned.needs = needs.take();
    return planned;
}

QString mealPlanReport(const PlannedNeeds& planned, const ListingReport& listed, const Texts& texts,
                       const DateTimeFormat& format)
{
    if (planned.events.empty())
        return texts.text(msg::MealPlanNoEvents);
    QStringList parts;
    QStringList added = {texts.text(listed.added.empty() ? msg::MealPlanNothingAdded : msg::MealPlanAdded)};
    for (const ProductNeed& need : listed.added)
        added << needLine(need, format.locale);
    parts << added.join(QStringLiteral("\r\n"));
    if (!listed.skipped.empty()) {
        QStringList skipped = {texts.text(msg::MealPlanSkipped)};
        for (const ProductNeed& need : listed.skipped)
            skipped << needLine(need, format.locale);
        parts << skipped.join(QStringLiteral("\r\n"));
    }
    if (!planned.withoutRecipe.empty()) {
        QStringList events = {texts.text(msg::MealPlanWithoutRecipe)};
        for (const PEvent* event : planned.withoutRecipe)
            events << QStringLiteral("    ") + eventColumns(*event, format).join(QLatin1Char(' ')).simplified();
        parts << events.join(QStringLiteral("\r\n"));
    }
    return parts.join(QStringLiteral("\r\n\r\n"));
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/meal_plan.h"

#include "app/properties.h"
#include "calendar/events.h"
#include "message_texts.h"
#include "scripted_prompts.h"
#include "tree_builders.h"

#include <gtest/gtest.h>

namespace listrel {
namespace {

const QDate Monday(2026, 12, 14);

// Pancakes (2 servings: 100 g flour and 1 egg per serving) and Bread (4
// servings: 0.125 kg flour per serving), and a week of events.
class MealPlan : public testing::Test {
protected:
    MealPlan()
    {
        test::loadMessageIds(props);
        PItem* pantry = test::add<PCategory>(grocery.get(), "Pantry");
        flour = test::addProduct(pantry, "Flour");
        flour->UnitName = "kg";
        eggs = test::addProduct(pantry, "Eggs");
        eggs->UnitName = "piece";
        PItem* category = test::add<PRecipeCat>(recipes.get(), "Everyday");
        PRecipe* pancakes = recipe(category, "Pancakes", 2);
        need(pancakes, flour, 100, "g");
        need(pancakes, eggs, 1, "piece");
        need(recipe(category, "Bread", 4), flour, 0.125f, "kg");
        // A later recipe of the same name is not the one an event means.
        need(recipe(test::add<PRecipeCat>(recipes.get(), "Party"), "Pancakes", 20), eggs, 5, "piece");
    }

    static PRecipe* recipe(PItem* category, const std::string& name, uint16_t servings)
    {
        PRecipe* recipe = test::add<PRecipe>(category, name);
        recipe->Servings = servings;
        return recipe;
    }

    static void need(PRecipe* recipe, PProduct* product, float perServing, const std::string& unit)
    {
        PIngredient* ingredient = test::addIngredient(recipe, product);
        ingredient->Amount = perServing;
        ingredient->UnitName = unit;
        ingredient->Checked = true;
    }

    void event(const std::string& name, QDate date)
    {
        test::add<PEvent>(events.get(), name)->When = eventDateTime(date, NoTimeOfDay);
    }

    PlannedNeeds week() { return plannedNeeds(events.get(), recipes.get(), Monday, Monday.addDays(6)); }

    PProperties props;
    std::unique_ptr<PItem> grocery = test::newRoot();
    std::unique_ptr<PItem> recipes = test::newRoot();
    std::unique_ptr<PItem> events = test::newRoot();
    PProduct* flour;
    PProduct* eggs;
    Settings settings;
    test::ScriptedPrompts prompts;
    const DateTimeFormat format{QLocale::c(), "dd.mm.yy", "hh:mm"};
};

TEST_F(MealPlan, TwoEventsOfOneRecipeAddUp)
{
    event("Pancakes", Monday);
    event("pancakes", Monday.addDays(3));
    const PlannedNeeds planned = week();
    ASSERT_EQ(planned.needs.size(), 2u);
    EXPECT_EQ(planned.needs[0].product, flour);
    EXPECT_DOUBLE_EQ(planned.needs[0].amount, 400);
    EXPECT_EQ(planned.needs[0].unit, "g");
    EXPECT_EQ(planned.needs[1].product, eggs);
    EXPECT_DOUBLE_EQ(planned.needs[1].amount, 4) << "the first Pancakes in tree order, for its own servings";
    EXPECT_TRUE(planned.withoutRecipe.empty());
}

TEST_F(MealPlan, NeedsInConvertibleUnitsAddUpInTheFirstOnesUnit)
{
    event("Pancakes", Monday);
    event("Bread", Monday.addDays(1));
    const PlannedNeeds planned = week();
    ASSERT_EQ(planned.needs.size(), 2u);
    EXPECT_DOUBLE_EQ(planned.needs[0].amount, 200 + 500);
    EXPECT_EQ(planned.needs[0].unit, "g");
}

TEST_F(MealPlan, OnlyTheDaysOfTheRangeCount)
{
    event("Pancakes", Monday.addDays(-1));
    event("Bread", Monday.addDays(6));
    event("Pancakes", Monday.addDays(7));
    const PlannedNeeds planned = week();
    ASSERT_EQ(planned.events.size(), 1u);
    ASSERT_EQ(planned.needs.size(), 1u);
    EXPECT_DOUBLE_EQ(planned.needs[0].amount, 0.5);
}

TEST_F(MealPlan, EachProductIsAskedAboutOnceAndTheReportTellsEverything)
{
    event("Pancakes", Monday);
    event("Pancakes", Monday.addDays(1));
    event("Pizza", Monday.addDays(2));
    eggs->OnList = true;
    eggs->Amount = 2;
    PlannedNeeds planned = week();
    prompts.conflictAnswers = {test::addTotal(0.4, "kg"), test::dontAdd()};
    const ListingReport listed = placeNeeds(planned.needs, settings, prompts);
    ASSERT_EQ(prompts.proposals.size(), 2u);
    EXPECT_DOUBLE_EQ(prompts.proposals[1].total, 6) << "two on the list and four needed";
    EXPECT_FLOAT_EQ(flour->Amount, 0.4f);
    EXPECT_FLOAT_EQ(eggs->Amount, 2) << "not added";
    ASSERT_EQ(planned.withoutRecipe.size(), 1u);
    EXPECT_EQ(planned.withoutRecipe[0]->Caption, "Pizza");
    EXPECT_EQ(mealPlanReport(planned, listed, props.texts(), format).toStdString(),
              test::text(msg::MealPlanAdded) + "\r\n    Flour: 0.40 kg\r\n\r\n" + test::text(msg::MealPlanSkipped)
                  + "\r\n    Eggs: 4.00 piece\r\n\r\n" + test::text(msg::MealPlanWithoutRecipe)
                  + "\r\n    16.12.26 Pizza");
}

TEST_F(MealPlan, DaysWithoutEventsAreSaidSo)
{
    event("Pancakes", Monday.addDays(10));
    const PlannedNeeds planned = week();
    EXPECT_EQ(
        mealPlanReport(planned, placeNeeds(planned.needs, settings, prompts), props.texts(), format).toStdString(),
        test::text(msg::MealPlanNoEvents));
}

TEST_F(MealPlan, AStopLeavesTheRestNotAdded)
{
    event("Pancakes", Monday);
    settings.PromptRecipeToList = true;
    prompts.conflictAnswers = {test::stop()};
    const ListingReport listed = placeNeeds(week().needs, settings, prompts);
    EXPECT_TRUE(listed.stopped);
    EXPECT_TRUE(listed.added.empty());
    EXPECT_EQ(listed.skipped.size(), 2u);
    EXPECT_EQ(prompts.proposals.size(), 1u);
}

} // namespace
} // namespace listrel

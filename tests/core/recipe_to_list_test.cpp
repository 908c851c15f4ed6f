// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_limits.h"
#include "recipes/recipe_to_list.h"

#include "recipes/ingredient_entry.h"
#include "scripted_prompts.h"
#include "text/message_ids.h"
#include "tree_builders.h"

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::addTotal;
using test::dontAdd;
using test::stop;

// A bread for 4 servings needing 0.5 kg flour, 2 g salt and 10 g yeast per
// serving; the yeast is not ticked.
class RecipeToList : public testing::Test {
protected:
    RecipeToList()
    {
        PItem* bakery = test::add<PCategory>(grocery.get(), "Bakery");
        flour = product(bakery, "Flour", "kg");
        salt = product(bakery, "Salt", "g");
        yeast = product(bakery, "Yeast", "g");
        bread = test::add<PRecipe>(recipes.get(), "Bread");
        bread->Servings = 4;
        ingredient(flour, 0.5f, "kg");
        ingredient(salt, 2, "g");
        ingredient(yeast, 10, "g")->Checked = false;
        settings.PromptRecipeToList = false;
    }

    static PProduct* product(PItem* category, const std::string& name, const std::string& unit)
    {
        PProduct* product = test::addProduct(category, name);
        product->Amount = 1;
        product->UnitName = unit;
        return product;
    }

    PIngredient* ingredient(PProduct* product, float perServing, const std::string& unit)
    {
        PIngredient* ingredient = test::addIngredient(bread, product);
        ingredient->Amount = perServing;
        ingredient->UnitName = unit;
        ingredient->Checked = true;
        return ingredient;
    }

    RecipeToListEnd addBread(uint16_t servings)
    {
        prompts.servingsAnswers.push_back(servings);
        return addRecipeToList(*bread, settings, prompts);
    }

    std::unique_ptr<PItem> grocery = test::newRoot();
    std::unique_ptr<PItem> recipes = test::newRoot();
    PProduct* flour;
    PProduct* salt;
    PProduct* yeast;
    PRecipe* bread;
    Settings settings;
    test::ScriptedPrompts prompts;
};

TEST_F(RecipeToList, QuietlyListsWhatTheServingsNeed)
{
    EXPECT_EQ(addBread(6), RecipeToListEnd::Done);
    EXPECT_EQ(prompts.servingsProposed, std::vector<uint16_t>{4});
    EXPECT_TRUE(prompts.proposals.empty());
    EXPECT_TRUE(flour->OnList);
    EXPECT_FLOAT_EQ(flour->Amount, 3);
    EXPECT_EQ(flour->UnitName, "kg");
    EXPECT_FLOAT_EQ(salt->Amount, 12);
    EXPECT_FALSE(yeast->OnList) << "an unticked ingredient is never added";
    EXPECT_FLOAT_EQ(yeast->Amount, 1);
    EXPECT_EQ(prompts.progressShown, 1);
}

TEST_F(RecipeToList, AProductOnTheListIsProposedItsSum)
{
    flour->OnList = true;
    prompts.conflictAnswers = {addTotal(4.5, "kg"), addTotal(12, "g")};
    EXPECT_EQ(addBread(6), RecipeToListEnd::Done);
    ASSERT_EQ(prompts.proposals.size(), 2u) << "an answered question turns asking on again, for the salt too";
    const ConflictProposal& asked = prompts.proposals[0];
    EXPECT_EQ(asked.product, flour);
    EXPECT_TRUE(asked.onList);
    EXPECT_DOUBLE_EQ(asked.needed, 3);
    EXPECT_DOUBLE_EQ(asked.current, 1);
    EXPECT_DOUBLE_EQ(asked.total, 4);
    EXPECT_DOUBLE_EQ(asked.sum, 4);
    EXPECT_EQ(asked.totalUnit, "kg");
    EXPECT_FALSE(asked.converted);
    EXPECT_FLOAT_EQ(flour->Amount, 4.5) << "the total typed is stored";
    EXPECT_TRUE(settings.PromptRecipeToList);
    EXPECT_EQ(prompts.progressShown, 0);
}

TEST_F(RecipeToList, WritingATotalClearsTheFraction)
{
    flour->OnList = true;
    flour->AmountNum = 1;
    flour->AmountDen = 2;
    prompts.conflictAnswers = {addTotal(3, "kg"), dontAdd()};
    addBread(1);
    EXPECT_DOUBLE_EQ(prompts.proposals.at(0).current, 1.5);
    EXPECT_FLOAT_EQ(flour->amount(), 3);
    EXPECT_EQ(flour->AmountDen, 0);
}

TEST_F(RecipeToList, GramsForAProductInKilogramsAreConvertedAndAskedAboutEvenWhenAskingIsOff)
{
    PIngredient* flourNeeded = as<PIngredient>(bread->FirstChild);
    flourNeeded->Amount = 50;
    flourNeeded->UnitName = "g";
    prompts.conflictAnswers = {addTotal(0.3, "kg", true)};
    addBread(6);
    ASSERT_EQ(prompts.proposals.size(), 1u) << "only the flour's units differ";
    const ConflictProposal& asked = prompts.proposals[0];
    EXPECT_FALSE(asked.onList);
    EXPECT_DOUBLE_EQ(asked.needed, 300);
    EXPECT_EQ(asked.neededUnit, "g");
    EXPECT_DOUBLE_EQ(asked.total, 0.3);
    EXPECT_EQ(asked.totalUnit, "kg");
    EXPECT_EQ(conversionNote(asked, QLocale::c()), "300 g = 0.3 kg");
    EXPECT_TRUE(flour->OnList);
    EXPECT_FLOAT_EQ(flour->Amount, 0.3f);
    EXPECT_FLOAT_EQ(salt->Amount, 12) << "asking stays off for the salt";
}

TEST_F(RecipeToList, AConvertedNeedAddsToTheAmountOnTheList)
{
    flour->OnList = true;
    flour->Amount = 0.25f;
    ProductNeed need{flour, 300, "g"};
    const ConflictProposal asked = proposeConflict(need);
    EXPECT_DOUBLE_EQ(asked.total, 0.55);
    EXPECT_DOUBLE_EQ(asked.sum, 0.55);
    EXPECT_EQ(conversionNote(asked, QLocale::c()), "0.25 kg + 300 g = 0.55 kg");
    EXPECT_EQ(conversionNote(asked, QLocale(QLocale::German)), "0,25 kg + 300 g = 0,55 kg");
}

TEST_F(RecipeToList, UnitsOfNoKnownSizeKeepTheirNumbers)
{
    flour->UnitName = "pack";
    ProductNeed need{flour, 300, "g"};
    ConflictProposal asked = proposeConflict(need);
    EXPECT_DOUBLE_EQ(asked.total, 300) << "off the list: the amount needed, in the product's unit";
    EXPECT_EQ(asked.totalUnit, "pack");
    EXPECT_TRUE(conversionNote(asked, QLocale::c()).isEmpty());
    flour->OnList = true;
    asked = proposeConflict(need);
    EXPECT_DOUBLE_EQ(asked.total, 1) << "on the list: the amount there";
    EXPECT_DOUBLE_EQ(asked.sum, 301) << "what + writes";
}

TEST_F(RecipeToList, DoNotShowAgainSwitchesAskingOffForTheRestAndLaterCommands)
{
    settings.PromptRecipeToList = true;
    prompts.conflictAnswers = {addTotal(3, "kg", true)};
    EXPECT_EQ(addBread(6), RecipeToListEnd::Done);
    EXPECT_EQ(prompts.proposals.size(), 1u);
    EXPECT_FALSE(settings.PromptRecipeToList);
    EXPECT_FLOAT_EQ(salt->Amount, 12);
    EXPECT_EQ(prompts.progressShown, 1);
}

TEST_F(RecipeToList, DontAddSkipsOneProductAndStopEndsTheCommand)
{
    settings.PromptRecipeToList = true;
    prompts.conflictAnswers = {dontAdd(), stop()};
    EXPECT_EQ(addBread(6), RecipeToListEnd::Stopped);
    EXPECT_FALSE(flour->OnList);
    EXPECT_FALSE(salt->OnList);
    EXPECT_EQ(prompts.progressShown, 0);

    prompts.conflictAnswers = {addTotal(3, "kg"), stop()};
    addBread(6);
    EXPECT_TRUE(flour->OnList) << "what was added before Stop stays";
    EXPECT_FALSE(salt->OnList);
}

TEST_F(RecipeToList, StopLeavesTheSettingAsItWas)
{
    prompts.conflictAnswers = {stop()};
    flour->UnitName = "g";
    addBread(2);
    EXPECT_FALSE(settings.PromptRecipeToList);
}

TEST_F(RecipeToList, ClosingTheServingsQuestionChangesNothing)
{
    prompts.servingsAnswers.push_back(std::nullopt);
    EXPECT_EQ(addRecipeToList(*bread, settings, prompts), RecipeToListEnd::Cancelled);
    EXPECT_FALSE(flour->OnList);
    EXPECT_EQ(prompts.progressShown, 0);
}

// The command used to ask the servings and then do nothing at all.
TEST_F(RecipeToList, ARecipeWithoutATickedIngredientSaysSoWithoutAsking)
{
    for (PItem* child = bread->FirstChild; child; child = child->Next)
        as<PIngredient>(child)->Checked = false;
    EXPECT_EQ(addRecipeToList(*bread, settings, prompts), RecipeToListEnd::NothingTicked);
    EXPECT_TRUE(prompts.servingsProposed.empty());
    EXPECT_FALSE(flour->OnList);
    EXPECT_EQ(prompts.progressShown, 0);

    auto* empty = test::add<PRecipe>(recipes.get(), "Nothing yet");
    EXPECT_EQ(addRecipeToList(*empty, settings, prompts), RecipeToListEnd::NothingTicked);
}

TEST_F(RecipeToList, ARecipeOfNoServingsCountsAsOne)
{
    bread->Servings = 0;
    addBread(servingsOf(*bread));
    EXPECT_EQ(prompts.servingsProposed, std::vector<uint16_t>{1});
    EXPECT_FLOAT_EQ(flour->Amount, 0.5);
}

TEST_F(RecipeToList, AnAmountBeyondTheLimitStopsThereAndNamesTheProduct)
{
    // 65,535 servings of the largest amount an ingredient keeps, quietly and then asked.
    as<PIngredient>(bread->FirstChild)->Amount = static_cast<float>(MaxAmount);
    EXPECT_EQ(addBread(65535), RecipeToListEnd::Done);
    EXPECT_TRUE(flour->OnList);
    EXPECT_FLOAT_EQ(flour->Amount, MaxAmount) << "nothing dropped, nothing beyond the limit";
    EXPECT_EQ(prompts.limited, std::vector<const PProduct*>{flour});

    prompts.conflictAnswers = {addTotal(MaxAmount, "kg"), addTotal(24, "g")};
    settings.PromptRecipeToList = true;
    EXPECT_EQ(addBread(1), RecipeToListEnd::Done);
    ASSERT_EQ(prompts.proposals.size(), 2u);
    EXPECT_TRUE(prompts.proposals[0].limited);
    EXPECT_DOUBLE_EQ(prompts.proposals[0].total, MaxAmount) << "the question proposes what it can keep";
    EXPECT_DOUBLE_EQ(prompts.proposals[0].sum, MaxAmount);
    EXPECT_FALSE(prompts.proposals[1].limited);
    EXPECT_EQ(prompts.limited.size(), 2u);
}

TEST(RecipeToListEntry, ServingsAreAWholeNumberFromOne)
{
    const struct {
        const char* typed;
        std::variant<uint16_t, int32_t> read;
    } cases[] = {
        {"6", uint16_t{6}},
        {" 12 ", uint16_t{12}},
        {"65535", uint16_t{65535}},
        {"0", int32_t{msg::ServingsZero}},
        {"", int32_t{msg::ServingsZero}},
        {"2.5", int32_t{msg::ServingsZero}},
        {"65536", int32_t{msg::NumberTooLarge}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readServingsWanted(QString::fromLatin1(c.typed)), c.read) << c.typed;
}

TEST(RecipeToListEntry, ATotalIsADecimalNumberWithPointOrComma)
{
    const struct {
        const char* typed;
        std::variant<double, int32_t> read;
    } cases[] = {
        {"4", 4.0},
        {"4.5", 4.5},
        {"4,5", 4.5},
        {"0", 0.0},
        {"", int32_t{msg::ProductAmountInvalid}},
        {"4.5.1", int32_t{msg::ProductAmountInvalid}},
        {"kg", int32_t{msg::ProductAmountInvalid}},
        {"2000000", int32_t{msg::NumberOutOfRange}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readTotal(QString::fromLatin1(c.typed)), c.read) << c.typed;
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue after importing a MealMaster archive of several categories,
// with the choose-category window off and on: where the products made go,
// their units, and which products the window proposes.

#include "scripted_merge.h"
#include "tree_builders.h"

#include "exchange/import_merge.h"
#include "exchange/mealmaster_reader.h"
#include "exchange/recipe_ticks.h"

#include <gtest/gtest.h>

#include <sstream>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using test::addTo;
using test::answer;
using test::newRoot;
using Choice = UnknownProductAnswer::Choice;

const std::string Archive = "From: a friend\r\n\r\n"
                            "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n"
                            " \r\n"
                            "      Title: Omelette\r\n"
                            " Categories: Breakfast, Eggs\r\n"
                            "   Servings:  2\r\n"
                            " \r\n"
                            "      4    Eggs; beaten\r\n"
                            "    1/2 c  milk\r\n"
                            "      1 T  butter\r\n"
                            "           salt\r\n"
                            " \r\n"
                            "  Whisk and fry.\r\n"
                            "MMMMM\r\n"
                            "---------- Recipe via Meal-Master (tm) v8.05\r\n"
                            "\r\n"
                            "      Title: Tomato soup\r\n"
                            " Categories: Soups\r\n"
                            "      Yield: 4 servings\r\n"
                            "\r\n"
                            "      2    onions, chopped\r\n"
                            "      6    tomato\r\n"
                            "      2    clove garlic\r\n"
                            "      1 l  vegetable stock\r\n"
                            "\r\n"
                            "  Simmer.\r\n"
                            "-----\r\n"
                            "----- Exported by SomeProgram v4.0 [Meal-Master Export Format] -----\r\n"
                            "\r\n"
                            "      Title: Honey cake\r\n"
                            " Categories: Cakes\r\n"
                            "      Yield: 1 cake\r\n"
                            "\r\n"
                            "      2 c  Flour\r\n"
                            "      3 T  honey\r\n"
                            "      1 ts baking powder\r\n"
                            "      2    large eggs\r\n"
                            "\r\n"
                            "  Bake.\r\n"
                            "-----\r\n";

struct Catalogue {
    Catalogue()
    {
        PStore* market = add<PStore>(grocery.get(), "Market");
        auto* dairy = add<PCategory>(market, "Dairy");
        product(dairy, "Milk", "l");
        product(dairy, "Butter", "g");
        egg = product(dairy, "Egg", "piece");
        auto* produce = add<PCategory>(market, "Produce");
        onion = product(produce, "Onion", "kg");
        tomatoes = product(produce, "Tomatoes", "kg");
        product(add<PCategory>(market, "Baking"), "Flour", "kg");
        imported = add<PCategory>(grocery.get(), "Imported");
    }

    PProduct* product(PCategory* category, const std::string& name, const std::string& unit)
    {
        PProduct* made = addProduct(category, name);
        made->Amount = 1;
        made->UnitName = unit;
        return made;
    }

    ImportMergeResult import(bool promptImport)
    {
        const MealMasterImport read = readMealMaster(Archive, "Imported");
        tickRecipesNamed(read.recipes.get(), {});
        return mergeImportedRecipes(recipes.get(), grocery.get(), read.recipes.get(), promptImport, prompter);
    }

    // Every container with its products: "Market/Dairy: Milk (1 l), ...".
    std::string dump() const
    {
        std::ostringstream out;
        walkForest(grocery->FirstChild, [&](const PItem* node) {
            if (!isContainer(node))
                return false;
            const auto* container = static_cast<const PCat*>(node);
            std::string path = container->Caption;
            for (const PItem* up = node->Parent; up != grocery.get(); up = up->Parent)
                path = static_cast<const PCat*>(up)->Caption + '/' + path;
            std::string products;
            for (const PItem* child = node->FirstChild; child; child = child->Next)
                if (const auto* product = as<PProduct>(child))
                    products += (products.empty() ? " " : ", ") + product->Caption + " ("
                        + std::to_string(static_cast<int>(product->Amount))
                        + (product->UnitName.empty() ? "" : ' ' + product->UnitName) + ')';
            out << path << ':' << products << '\n';
            return true;
        });
        return out.str();
    }

    // Each recipe's ingredients by the products they link.
    std::string links() const
    {
        std::ostringstream out;
        walkForest(recipes->FirstChild, [&](const PItem* node) {
            if (const auto* ingredient = as<PIngredient>(node)) {
                out << "  " << ingredient->UnitName << ' ' << ingredient->Product->Caption;
                out << (ingredient->Manner.empty() ? "" : "; " + ingredient->Manner) << '\n';
            } else if (const auto* recipe = as<PRecipe>(node)) {
                out << recipe->Caption << '\n';
            }
            return true;
        });
        return out.str();
    }

    std::unique_ptr<PItem> grocery = newRoot();
    std::unique_ptr<PItem> recipes = newRoot();
    PProduct* egg;
    PProduct* onion;
    PProduct* tomatoes;
    PCategory* imported;
    test::ScriptedMergePrompter prompter;
};

const std::string CatalogueBefore = "Market:\n"
                                    "Market/Dairy: Milk (1 l), Butter (1 g), Egg (1 piece)\n"
                                    "Market/Produce: Onion (1 kg), Tomatoes (1 kg)\n"
                                    "Market/Baking: Flour (1 kg)\n"
                                    "Imported:\n";

// With the window off from the start only the exact name links a product;
// the others go to "Untitled" with amount 1 and the unit's readable name.
TEST(ImportCatalogue, WithTheWindowOffProductsGoToUntitled)
{
    Catalogue catalogue;
    const ImportMergeResult result = catalogue.import(false);

    EXPECT_TRUE(catalogue.prompter.asked.empty());
    EXPECT_EQ(result.recipesMerged, 3);
    EXPECT_EQ(catalogue.dump(),
              CatalogueBefore
                  + "Untitled: Eggs (1), salt (1), onions, chopped (1), tomato (1), "
                    "clove garlic (1), vegetable stock (1 l), honey (1 tbsp), "
                    "baking powder (1 tsp)\n");
    EXPECT_EQ(catalogue.links(),
              "Omelette\n   Eggs; beaten\n  cup Milk\n  tbsp Butter\n   salt\n"
              "Tomato soup\n   onions, chopped\n   tomato\n   clove garlic\n  l vegetable stock\n"
              "Honey cake\n  cup Flour\n  tbsp honey\n  tsp baking powder\n  large Eggs\n");
}

// With the window on, products a user would call the same are proposed;
// the user takes them or makes new ones in the category chosen, and "Do not
// show this dialog again" sends the rest of the import there.
TEST(ImportCatalogue, WithTheWindowOnTheUserChoosesAndSuggestionsAreOffered)
{
    Catalogue catalogue;
    UnknownProductAnswer useEgg = answer(Choice::UseProduct);
    useEgg.product = catalogue.egg;
    useEgg.manner = "beaten";
    UnknownProductAnswer salt = addTo(catalogue.imported);
    UnknownProductAnswer useOnion = answer(Choice::UseProduct);
    useOnion.product = catalogue.onion;
    useOnion.manner = "chopped";
    UnknownProductAnswer useTomatoes = answer(Choice::UseProduct);
    useTomatoes.product = catalogue.tomatoes;
    UnknownProductAnswer garlic = addTo(catalogue.imported, "garlic");
    garlic.manner = "1 clove";
    garlic.doNotAskAgain = true;
    catalogue.prompter.answers = {useEgg, salt, useOnion, useTomatoes, garlic};

    const ImportMergeResult result = catalogue.import(true);

    EXPECT_EQ(catalogue.prompter.asked,
              (std::vector<std::string>{"Eggs", "salt", "onions, chopped", "tomato", "clove garlic"}));
    EXPECT_EQ(catalogue.prompter.suggestedProducts,
              (std::vector<const PProduct*>{catalogue.egg, nullptr, catalogue.onion, catalogue.tomatoes, nullptr}));
    EXPECT_EQ(result.productsMade, 5);
    EXPECT_EQ(catalogue.dump(),
              CatalogueBefore.substr(0, CatalogueBefore.size() - 10)
                  + "Imported: salt (1), garlic (1), vegetable stock (1 l), honey (1 tbsp), "
                    "baking powder (1 tsp)\n");
    EXPECT_EQ(catalogue.links(),
              "Omelette\n   Egg; beaten\n  cup Milk\n  tbsp Butter\n   salt\n"
              "Tomato soup\n   Onion; chopped\n   Tomatoes\n   garlic; 1 clove\n"
              "  l vegetable stock\n"
              "Honey cake\n  cup Flour\n  tbsp honey\n  tsp baking powder\n  large Egg\n");
}

} // namespace
} // namespace listrel

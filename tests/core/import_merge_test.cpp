// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_merge.h"
#include "tree_builders.h"

#include "exchange/import_merge.h"
#include "exchange/mealmaster_reader.h"
#include "exchange/product_names.h"
#include "exchange/recipe_ticks.h"

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using test::addTo;
using test::answer;
using test::newRoot;
using test::ScriptedMergePrompter;
using Choice = UnknownProductAnswer::Choice;

// The catalogue and recipe tree imports go into.
struct Target {
    // Builds the catalogue the merges go into: a store "Market" holding the category "Pantry" with
    // the product "Sugar". It also builds a recipe root with the category "Cakes". Most tests
    // check that imports link to these nodes or are made next to them.
    Target()
    {
        pantry = add<PCategory>(add<PStore>(grocery.get(), "Market"), "Pantry");
        sugar = addProduct(pantry, "Sugar");
        cakes = add<PRecipeCat>(recipes.get(), "Cakes");
    }

    // Hands both target roots, the imported root, the prompt setting and the scripted prompter to
    // mergeImportedRecipes. A test can therefore change promptImport or the prompter's answers
    // before calling this.
    ImportMergeResult merge(PItem* imported)
    {
        return mergeImportedRecipes(recipes.get(), grocery.get(), imported, promptImport, prompter);
    }

    std::unique_ptr<PItem> grocery = newRoot();
    std::unique_ptr<PItem> recipes = newRoot();
    PCategory* pantry;
    PProduct* sugar;
    PRecipeCat* cakes;
    // When this is false, the tests expect no questions at all. Unknown products are then made
    // where the file's category names, or else under a top-level "Untitled".
    bool promptImport = true;
    // The tests feed it answers and progressAnswers, then read back what it recorded: asked,
    // suggestedProducts, suggestedCategories and steps. One Target keeps one prompter, so asked
    // grows across several merges.
    ScriptedMergePrompter prompter;
};

// An imported tree: category, recipe, ingredients named by their products.
struct Import {
    // The parent category is matched by exact caption, so two calls with the same name share one
    // category. "Cakes" and "CAKES" would make two. Every recipe gets 2 servings and "Stir.". Each
    // name becomes an ingredient of 1.5 "tb" that carries only ProductNameText and no product
    // link, which the merge must resolve.
    PRecipe* recipe(const std::string& category, const std::string& title, std::initializer_list<const char*> products)
    {
        PRecipeCat* parent = nullptr;
        for (PItem* child = root->FirstChild; child; child = child->Next)
            if (as<PRecipeCat>(child)->Caption == category)
                parent = as<PRecipeCat>(child);
        // The category is made only the first time a name appears, and it goes after any made
        // before.
        if (!parent)
            parent = add<PRecipeCat>(root.get(), category);
        auto* recipe = add<PRecipe>(parent, title);
        recipe->Servings = 2;
        recipe->Instructions = "Stir.";
        for (const char* product : products) {
            auto* ingredient = add<PIngredient>(recipe);
            ingredient->ProductNameText = product;
            ingredient->Amount = 1.5F;
            ingredient->UnitName = "tb";
        }
        return recipe;
    }

    // An empty name list ticks every recipe. The tests that call this expect all recipes to be
    // merged.
    void tickAll() { tickRecipesNamed(root.get(), {}); }

    std::unique_ptr<PItem> root = newRoot();
};

// Dereferences each ingredient's Product, so it is only used after a merge, when every kept
// ingredient is linked. The order is the children's order.
std::vector<std::string> ingredientNames(const PItem* recipe)
{
    std::vector<std::string> names;
    for (const PItem* child = recipe->FirstChild; child; child = child->Next)
        names.push_back(as<PIngredient>(child)->Product->Caption);
    return names;
}

// Children that are not products make as() return null and are skipped.
std::vector<std::string> productNames(const PItem* category)
{
    std::vector<std::string> names;
    for (const PItem* child = category->FirstChild; child; child = child->Next)
        if (const auto* product = as<PProduct>(child))
            names.push_back(product->Caption);
    return names;
}

// Looks at direct children of the catalogue root only. "Pantry", which sits under the store, is
// never found here, but "Untitled" and categories added at the top are.
PCategory* topCategory(const PItem* grocery, const std::string& name)
{
    for (PItem* child = grocery->FirstChild; child; child = child->Next)
        if (auto* category = as<PCategory>(child); category && category->Caption == name)
            return category;
    return nullptr;
}

TEST(ImportMerge, CopiesTickedRecipesIntoTheCategoryOfTheSameNameAndLinksKnownProducts)
{
    Target db;
    Import import;
    // The file names the category "CAKES" and the product "SUGAR". Both are expected to match the
    // target's "Cakes" and "Sugar" regardless of letter case.
    PRecipe* imported = import.recipe("CAKES", "Honey cake", {"SUGAR"});
    imported->PrepTime = 0.25;
    imported->Energy = 300;
    import.recipe("Soups", "Not ticked", {"Water"});
    // Only this recipe is ticked. The "Soups" recipe must leave no category behind in the target.
    setTicked(imported, true);

    const ImportMergeResult result = db.merge(import.root.get());

    EXPECT_TRUE(db.prompter.asked.empty()) << "'SUGAR' is 'Sugar'";
    // ASSERT stops the test here, because the lines below dereference the merged recipe.
    ASSERT_EQ(db.recipes->FirstChild, db.cakes);
    EXPECT_EQ(db.cakes->Next, nullptr) << "the unticked category stays out";
    auto* recipe = as<PRecipe>(db.cakes->FirstChild);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(result.lastRecipe, recipe);
    EXPECT_EQ(result.recipesMerged, 1);
    EXPECT_EQ(result.productsMade, 0);
    EXPECT_EQ(recipe->Caption, "Honey cake");
    EXPECT_EQ(recipe->Servings, 2);
    EXPECT_EQ(recipe->PrepTime, 0.25);
    EXPECT_EQ(recipe->Energy, 300);
    EXPECT_EQ(recipe->Instructions, "Stir.");
    const auto* ingredient = as<PIngredient>(recipe->FirstChild);
    EXPECT_EQ(ingredient->Product, db.sugar);
    EXPECT_EQ(ingredient->Amount, 1.5F);
    EXPECT_EQ(ingredient->UnitName, "tb");
    // Once the ingredient is linked to a product, its name text is emptied.
    EXPECT_TRUE(ingredient->ProductNameText.empty());
    EXPECT_FALSE(ingredient->Marked);
}

// "Add Recipe to Grocery List" takes ticked ingredients only; imported ones
// used to come in unticked.
TEST(ImportMerge, ImportedIngredientsAreTickedAndMovedOutOfTheImportedTree)
{
    Target db;
    Import import;
    // Both "Sugar" ingredients link to the existing product without a question.
    PRecipe* imported = import.recipe("Cakes", "One", {"Sugar", "Sugar"});
    import.tickAll();

    db.merge(import.root.get());

    // The imported recipe is left with no children, so the ingredients were relinked rather than
    // copied.
    EXPECT_EQ(imported->FirstChild, nullptr) << "moved, not copied";
    for (const PItem* child = db.cakes->FirstChild->FirstChild; child; child = child->Next)
        EXPECT_TRUE(as<PIngredient>(child)->Checked);
}

TEST(ImportMerge, AProductMadeGetsAmountOneAndTheUnitsReadableName)
{
    Target db;
    // With the prompt off, Honey goes to the category its file names and Garlic, which names none,
    // goes to "Untitled".
    db.promptImport = false;
    Import import;
    PRecipe* imported = import.recipe("Cakes", "Honey cake", {"Honey", "Garlic"});
    as<PIngredient>(imported->FirstChild)->CategoryNameText = "Pantry";
    // LastChild is the Garlic ingredient. "clove" is a unit the merge has no readable name for.
    as<PIngredient>(imported->LastChild)->UnitName = "clove";
    import.tickAll();

    const ImportMergeResult result = db.merge(import.root.get());
    EXPECT_EQ(result.productsMade, 2);
    // Honey is appended after Sugar, so it is the category's last child.
    const auto* honey = as<PProduct>(db.pantry->LastChild);
    ASSERT_NE(honey, nullptr);
    EXPECT_EQ(honey->Caption, "Honey");
    EXPECT_EQ(honey->Amount, 1) << "not the recipe's 1.5 per serving";
    EXPECT_EQ(honey->UnitName, "tbsp") << "not the code tb";
    const PCategory* untitled = topCategory(db.grocery.get(), "Untitled");
    ASSERT_NE(untitled, nullptr);
    EXPECT_EQ(as<PProduct>(untitled->FirstChild)->UnitName, "clove") << "a unit the table lacks stays";
}

TEST(ImportMerge, AProductOfAKnownCategoryIsMadeThereWithoutAsking)
{
    Target db;
    Import import;
    PRecipe* imported = import.recipe("Cakes", "Honey cake", {"Honey"});
    // "Pantry" already exists, so no question is needed. The product is appended after Sugar.
    as<PIngredient>(imported->FirstChild)->CategoryNameText = "Pantry";
    import.tickAll();

    db.merge(import.root.get());
    EXPECT_TRUE(db.prompter.asked.empty());
    EXPECT_EQ(productNames(db.pantry), (std::vector<std::string>{"Sugar", "Honey"}));
}

TEST(ImportMerge, AsksForEveryUnknownProductAndDontAddDropsOnlyThatOne)
{
    Target db;
    Import import;
    import.recipe("Cakes", "Nut cake", {"Nuts", "Eggs", "Sugar", "Milk"});
    import.tickAll();
    // Answers are used in the order asked. Nuts gets Don't Add and Eggs goes to Pantry. Sugar is
    // known and never asked. Milk goes to Pantry under the given name, which the merge trims to
    // "Whole milk".
    db.prompter.answers = {answer(Choice::DontAdd), addTo(db.pantry), addTo(db.pantry, "  Whole milk ")};

    const ImportMergeResult result = db.merge(import.root.get());

    // "Don't Add" used to stay in force and silently drop every later unknown product.
    EXPECT_EQ(db.prompter.asked, (std::vector<std::string>{"Nuts", "Eggs", "Milk"}));
    // Nuts was dropped, so three of the four ingredients remain, and the result counts one left
    // out.
    const PItem* recipe = db.cakes->FirstChild;
    EXPECT_EQ(ingredientNames(recipe), (std::vector<std::string>{"Eggs", "Sugar", "Whole milk"}));
    EXPECT_EQ(result.ingredientsLeftOut, 1);
}

TEST(ImportMerge, AProductMadeDuringTheMergeIsFoundAgainWithoutAsking)
{
    Target db;
    Import import;
    import.recipe("Cakes", "One", {"Vanilla"});
    import.recipe("Cakes", "Two", {"VANILLA", "Flour"});
    // Recipe Three's Flour names the category "Baking". It still must link to the Flour made for
    // recipe Two rather than make another.
    as<PIngredient>(import.recipe("Cakes", "Three", {"Flour"})->FirstChild)->CategoryNameText = "Baking";
    import.tickAll();
    // Added at the top level of the catalogue, next to the store, so it is offered as a target
    // category.
    PCategory* baking = add<PCategory>(db.grocery.get(), "Baking");
    db.prompter.answers = {addTo(db.pantry), addTo(baking)};

    db.merge(import.root.get());

    EXPECT_EQ(db.prompter.asked, (std::vector<std::string>{"Vanilla", "Flour"}));
    EXPECT_EQ(productNames(db.pantry), (std::vector<std::string>{"Sugar", "Vanilla"}));
    // LastChild is recipe Three. Its only ingredient must be the Flour product that the second
    // answer placed in Baking.
    EXPECT_EQ(as<PIngredient>(db.cakes->LastChild->FirstChild)->Product, as<PProduct>(baking->FirstChild));
}

TEST(ImportMerge, ACategoryMadeInTheDialogIsFoundByLaterIngredientsThatNameIt)
{
    Target db;
    Import import;
    import.recipe("Cakes", "One", {"Cream"});
    as<PIngredient>(import.recipe("Cakes", "Two", {"Butter"})->FirstChild)->CategoryNameText = "Dairy";
    import.tickAll();
    auto* dairy = add<PCategory>(db.grocery.get(), "Dairy");
    UnknownProductAnswer madeDairy = addTo(dairy);
    // The answer reports Dairy as made in the dialog. Butter, whose file names "Dairy", then goes
    // there without being asked.
    madeDairy.createdCategories = {dairy};
    db.prompter.answers = {madeDairy};

    db.merge(import.root.get());

    EXPECT_EQ(db.prompter.asked, std::vector<std::string>{"Cream"});
    EXPECT_EQ(ingredientNames(db.cakes->LastChild), std::vector<std::string>{"Butter"});
    EXPECT_EQ(productNames(dairy), (std::vector<std::string>{"Cream", "Butter"}));
}

TEST(ImportMerge, StopImportKeepsWhatWasMergedAndMergesNothingMore)
{
    Target db;
    Import import;
    import.recipe("Cakes", "One", {"Sugar", "Nuts", "Eggs"});
    import.recipe("Cakes", "Two", {"Sugar"});
    import.tickAll();
    // The only answer stops the import at the first unknown product, Nuts.
    db.prompter.answers = {answer(Choice::StopImport)};

    const ImportMergeResult result = db.merge(import.root.get());

    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(db.prompter.asked, std::vector<std::string>{"Nuts"});
    // FirstChild equal to LastChild means exactly one recipe was merged.
    ASSERT_EQ(db.cakes->FirstChild, db.cakes->LastChild) << "no second recipe";
    EXPECT_EQ(ingredientNames(db.cakes->FirstChild), std::vector<std::string>{"Sugar"});
    // Nuts and Eggs both count as left out, although Eggs was never asked about.
    EXPECT_EQ(result.ingredientsLeftOut, 2);
}

TEST(ImportMerge, WithThePromptOffFromTheStartUnknownProductsGoToUntitledMadeOnce)
{
    Target db;
    db.promptImport = false;
    Import import;
    import.recipe("Cakes", "One", {"Nuts", "Eggs"});
    import.recipe("Cakes", "Two", {"Milk", "Sugars"});
    import.tickAll();

    db.merge(import.root.get());

    // Counts top-level categories captioned "Untitled". The bool from the comparison adds 0 or 1.
    int untitled = 0;
    for (PItem* child = db.grocery->FirstChild; child; child = child->Next)
        untitled += as<PCategory>(child) && as<PCategory>(child)->Caption == "Untitled";
    ASSERT_EQ(untitled, 1);
    // "Sugars" gets a product of its own rather than linking to "Sugar".
    EXPECT_EQ(productNames(topCategory(db.grocery.get(), "Untitled")),
              (std::vector<std::string>{"Nuts", "Eggs", "Milk", "Sugars"}))
        << "without the window only the exact name links a product";
    EXPECT_TRUE(db.prompter.asked.empty());
}

// Choosing "Imported" and "Do not show this dialog again" used to send the
// rest of the import to a new top-level "Untitled" and switch the prompt
// off for good.
TEST(ImportMerge, DoNotAskAgainSendsTheRestOfThisImportToTheCategoryChosenLast)
{
    Target db;
    auto* imported = add<PCategory>(db.grocery.get(), "Imported");
    Import import;
    import.recipe("Cakes", "One", {"Nuts", "Eggs"});
    import.recipe("Cakes", "Two", {"Milk"});
    import.tickAll();
    // Nuts goes to Pantry. Eggs goes to "Imported" with the do-not-ask flag, so Milk in the second
    // recipe follows to "Imported" unasked.
    UnknownProductAnswer first = addTo(db.pantry);
    UnknownProductAnswer last = addTo(imported);
    last.doNotAskAgain = true;
    db.prompter.answers = {first, last};

    db.merge(import.root.get());

    EXPECT_EQ(db.prompter.asked, (std::vector<std::string>{"Nuts", "Eggs"}));
    EXPECT_EQ(productNames(imported), (std::vector<std::string>{"Eggs", "Milk"}));
    EXPECT_EQ(topCategory(db.grocery.get(), "Untitled"), nullptr);

    // The next import asks again: the preference was not switched off.
    Import again;
    again.recipe("Cakes", "Three", {"Flour"});
    again.tickAll();
    // The answer list is replaced before the second merge. asked keeps the earlier names, so
    // back() shows the newest question.
    db.prompter.answers = {addTo(imported)};
    db.merge(again.root.get());
    EXPECT_EQ(db.prompter.asked.back(), "Flour");
}

TEST(ImportMerge, DoNotAskAgainWithDontAddStillUsesTheCategoryChosenBefore)
{
    Target db;
    Import import;
    import.recipe("Cakes", "One", {"Nuts", "Eggs", "Milk"});
    import.tickAll();
    UnknownProductAnswer skip = answer(Choice::DontAdd);
    skip.doNotAskAgain = true;
    // Eggs is dropped with the do-not-ask flag. Milk is not asked and goes to Pantry, the category
    // answered for Nuts.
    db.prompter.answers = {addTo(db.pantry), skip};

    db.merge(import.root.get());

    EXPECT_EQ(db.prompter.asked, (std::vector<std::string>{"Nuts", "Eggs"}));
    EXPECT_EQ(productNames(db.pantry), (std::vector<std::string>{"Sugar", "Nuts", "Milk"}));
}

TEST(ImportMerge, AsksWithTheProductAUserWouldCallTheSame)
{
    Target db;
    PProduct* onion = addProduct(db.pantry, "Onion");
    PProduct* tomatoes = addProduct(db.pantry, "Tomatoes");
    PProduct* berry = addProduct(db.pantry, "Berry");
    Import import;
    import.recipe("Cakes", "One", {"onions", "Tomato", "Berries", "Onion, chopped", "Sugar; sifted", "Leeks"});
    import.tickAll();
    UnknownProductAnswer useOnion = answer(Choice::UseProduct);
    useOnion.product = onion;
    // Each unknown name is still asked even when a similar product exists. Only the first answer
    // links a product; the other five drop their ingredient.
    db.prompter.answers = {useOnion,
                           answer(Choice::DontAdd),
                           answer(Choice::DontAdd),
                           answer(Choice::DontAdd),
                           answer(Choice::DontAdd),
                           answer(Choice::DontAdd)};

    db.merge(import.root.get());

    EXPECT_EQ(db.prompter.asked,
              (std::vector<std::string>{"onions", "Tomato", "Berries", "Onion, chopped", "Sugar; sifted", "Leeks"}));
    // Each suggestion comes from likeness rather than an exact name. "onions" and "Tomato" match
    // by singular form, "Berries" matches "Berry", and the text after a comma or semicolon is left
    // out. "Leeks" has no match, so it is offered nothing.
    EXPECT_EQ(db.prompter.suggestedProducts,
              (std::vector<const PProduct*>{onion, tomatoes, berry, onion, db.sugar, nullptr}));
    EXPECT_EQ(ingredientNames(db.cakes->FirstChild), std::vector<std::string>{"Onion"});
}

TEST(ImportMerge, AProductTheUserChoseIsTakenForTheSameNameLater)
{
    Target db;
    PProduct* onion = addProduct(db.pantry, "Onion");
    Import import;
    import.recipe("Cakes", "One", {"Onions"});
    import.recipe("Cakes", "Two", {"ONIONS"});
    import.tickAll();
    UnknownProductAnswer useOnion = answer(Choice::UseProduct);
    useOnion.product = onion;
    // A single answer is enough, because the product chosen for "Onions" is reused for "ONIONS".
    db.prompter.answers = {useOnion};

    db.merge(import.root.get());

    EXPECT_EQ(db.prompter.asked, std::vector<std::string>{"Onions"});
    EXPECT_EQ(ingredientNames(db.cakes->LastChild), std::vector<std::string>{"Onion"});
}

TEST(ImportMerge, ASimilarProductIsProposedEvenWhenTheFileNamesAKnownCategory)
{
    Target db;
    Import import;
    PRecipe* imported = import.recipe("Cakes", "One", {"Sugars", "Honey"});
    for (PItem* child = imported->FirstChild; child; child = child->Next)
        as<PIngredient>(child)->CategoryNameText = "Pantry";
    import.tickAll();
    UnknownProductAnswer useSugar = answer(Choice::UseProduct);
    useSugar.product = db.sugar;
    db.prompter.answers = {useSugar};

    db.merge(import.root.get());

    EXPECT_EQ(db.prompter.asked, std::vector<std::string>{"Sugars"}) << "Honey has no likeness: made in Pantry";
    // The category the file names is passed along with the question about "Sugars".
    EXPECT_EQ(db.prompter.suggestedCategories, std::vector<std::string>{"Pantry"});
    // "Sugars" is linked to Sugar, so no product is made for it.
    EXPECT_EQ(productNames(db.pantry), (std::vector<std::string>{"Sugar", "Honey"}));
}

TEST(ImportMerge, CancellingTheProgressStopsBetweenRecipesLeavingTheMergedOnesWhole)
{
    Target db;
    Import import;
    for (const char* title : {"One", "Two", "Three"})
        import.recipe("Cakes", title, {"Sugar", "Sugar"});
    import.tickAll();
    // The prompter lets two progress reports continue, and the third one cancels.
    db.prompter.progressAnswers = 2;

    const ImportMergeResult result = db.merge(import.root.get());

    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.recipesMerged, 2);
    // The total of 9 counts each of the three recipes plus its two ingredients, so every recipe
    // moves the count by 3. The report at 6, just before recipe Three, cancels, which leaves One
    // and Two merged.
    EXPECT_EQ(db.prompter.steps, (std::vector<std::pair<int64_t, int64_t>>{{0, 9}, {3, 9}, {6, 9}}));
    EXPECT_EQ(ingredientNames(db.cakes->LastChild), (std::vector<std::string>{"Sugar", "Sugar"}));
    EXPECT_EQ(as<PRecipe>(db.cakes->LastChild)->Caption, "Two");
}

// A recipe of many ingredients moves the progress on within it; a cancel
// there still merges that recipe whole.
TEST(ImportMerge, ProgressMovesWithinALargeRecipe)
{
    Target db;
    db.promptImport = false;
    Import import;
    // Starts with no ingredients, so the loop below can add 10,000.
    PRecipe* large = import.recipe("Cakes", "Large", {});
    for (int i = 0; i < 10'000; ++i)
        test::add<PIngredient>(large)->ProductNameText = "Sugar";
    import.recipe("Cakes", "After", {"Sugar"});
    import.tickAll();
    // The cancel comes at the third report, which falls inside the large recipe.
    db.prompter.progressAnswers = 2;

    const ImportMergeResult result = db.merge(import.root.get());

    EXPECT_EQ(db.prompter.steps,
              (std::vector<std::pair<int64_t, int64_t>>{{0, 10'003}, {4096, 10'003}, {8192, 10'003}}));
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.recipesMerged, 1);
    // The large recipe is kept whole and "After" is never merged.
    EXPECT_EQ(countNodes(db.cakes->FirstChild->FirstChild, false), 10'000);
}

TEST(ImportMerge, NestedCategoriesAndAWideImportNeedNoRecursion)
{
    Target db;
    db.promptImport = false;
    auto import = newRoot();
    auto* outer = add<PRecipeCat>(import.get(), "Outer");
    auto* inner = add<PRecipeCat>(outer, "Inner");
    constexpr int Recipes = 200'000;
    for (int i = 0; i < Recipes; ++i)
        add<PRecipe>(inner, "R" + std::to_string(i));
    tickRecipesNamed(import.get(), {});

    const ImportMergeResult result = db.merge(import.get());

    EXPECT_EQ(result.recipesMerged, Recipes);
    // "Outer" is not in the target, so it is made at the end of the recipe root with "Inner" kept
    // under it.
    auto* merged = as<PRecipeCat>(db.recipes->LastChild);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Caption, "Outer");
    // The 200,000 recipes keep their order, so R199999 ends the inner category.
    EXPECT_EQ(as<PRecipe>(merged->FirstChild->LastChild)->Caption, "R199999");
}

TEST(ImportMerge, MergesWhatTheMealMasterReaderRead)
{
    Target db;
    // A recipe whose category is "cakes", with a yield of 2 and one cup of sugar. It must land in
    // "Cakes" and link to Sugar.
    const MealMasterImport import = readMealMaster("---------- Recipe via Meal-Master\n\n      Title: Tea\n"
                                                   " Categories: cakes\n      Yield: 2\n\n      1 c  sugar\n-----\n",
                                                   "Imported");
    tickRecipesNamed(import.recipes.get(), {});
    db.merge(import.recipes.get());
    const auto* ingredient = as<PIngredient>(db.cakes->FirstChild->FirstChild);
    ASSERT_NE(ingredient, nullptr);
    EXPECT_EQ(ingredient->Product, db.sugar);
    // One cup spread over a yield of 2 gives 0.5 per serving, and the code "c" becomes "cup".
    EXPECT_EQ(ingredient->Amount, 0.5F);
    EXPECT_EQ(ingredient->UnitName, "cup");
}

TEST(ProductNames, SingularKeysOfEnglishPlurals)
{
    // Keys are trimmed and upper-cased. "ies" becomes "y", and "es" goes after o, ch, ss or x.
    // "Cheeses" only loses its s, while "Glass", "Asparagus" and a lone "s" keep their ending.
    const std::pair<const char*, const char*> cases[] = {
        {"Onions", "ONION"},   {"Onion", "ONION"},   {"Tomatoes", "TOMATO"}, {"Berries", "BERRY"},
        {"Peaches", "PEACH"},  {"Glasses", "GLASS"}, {"Glass", "GLASS"},     {"Asparagus", "ASPARAGUS"},
        {"Cheeses", "CHEESE"}, {" eggs ", "EGG"},    {"Boxes", "BOX"},       {"s", "S"},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(singularKey(name), key) << name;
}

} // namespace
} // namespace listrel

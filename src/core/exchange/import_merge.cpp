// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/import_merge.h"

#include "exchange/product_names.h"
#include "grocery/category_tree.h"
#include "model/item_tree.h"
#include "model/node_fields.h"
#include "model/product_array.h"
#include "model/text.h"
#include "recipes/unit_table.h"
#include "text/text_lines.h"

#include <unordered_map>

namespace listrel {

namespace {

// Progress is told every so many ingredients within a recipe.
constexpr int64_t IngredientsPerStep = 4096;

// The stores and categories by their exact name. The sorted array holds
// what was there before the merge; what the user makes meanwhile goes into
// a hash.
class ContainerNames {
public:
    explicit ContainerNames(PItem* groceryRoot) : containers_(groceryRoot->FirstChild) { containers_.sortByName(); }

    PCat* find(std::string_view name) const
    {
        if (PCat* found = containers_.findByName(name))
            return found;
        const auto created = created_.find(std::string(name));
        return created == created_.end() ? nullptr : created->second;
    }

    void add(PCat* container) { created_.try_emplace(container->Caption, container); }

private:
    CategoryArray containers_;
    std::unordered_map<std::string, PCat*> created_;
};

struct Work {
    int64_t recipes = 0;
    int64_t steps = 0;
};

// The ticked recipes and their ingredients: the steps of the progress.
Work workOf(const PItem* imported)
{
    Work work;
    walkForest(imported->FirstChild, [&work](const PItem* node) {
        if (!node->Marked)
            return false;
        if (node->kind() == NodeKind::Recipe) {
            ++work.recipes;
            ++work.steps;
            for (const PItem* child = node->FirstChild; child; child = child->Next)
                ++work.steps;
            return false;
        }
        return node->kind() == NodeKind::RecipeCat;
    });
    return work;
}

class ImportMerge {
public:
    ImportMerge(PItem* recipeRoot, PItem* groceryRoot, bool promptImport, ImportMergePrompter& prompter)
        : recipeRoot_(recipeRoot)
        , groceryRoot_(groceryRoot)
        , products_(groceryRoot)
        , containers_(groceryRoot)
        , asking_(promptImport)
        , prompter_(prompter)
    {
    }

    ImportMergeResult run(PItem* imported)
    {
        total_ = workOf(imported).steps;
        // The merged counterpart of every category passed, by imported node.
        std::unordered_map<const PItem*, PItem*> counterparts = {{imported, recipeRoot_}};
        walkForest(imported->FirstChild, [&](PItem* node) {
            if (result_.stopped || !node->Marked)
                return false;
            PItem* destination = counterparts.at(node->Parent);
            if (const auto* category = as<PRecipeCat>(node)) {
                counterparts.emplace(node, categoryFor(*category, destination));
                return true;
            }
            if (auto* recipe = as<PRecipe>(node)) {
                if (!prompter_.progress(done_, total_)) {
                    result_.stopped = true;
                    return false;
                }
                mergeRecipe(*recipe, destination);
            }
            return false;
        });
        return result_;
    }

private:
    static PRecipeCat* categoryFor(const PRecipeCat& imported, PItem* destination)
    {
        for (PItem* child = destination->FirstChild; child; child = child->Next)
            if (auto* category = as<PRecipeCat>(child);
                category && compareUpper(category->Caption, imported.Caption) == 0)
                return category;
        auto* created = emplaceChild<PRecipeCat>(destination);
        created->Caption = imported.Caption;
        return created;
    }

    void mergeRecipe(PRecipe& imported, PItem* destination)
    {
        auto* recipe = emplaceChild<PRecipe>(destination);
        copyFields(imported, *recipe, [](const auto&) { return true; });
        result_.lastRecipe = recipe;
        ++done_;
        bool keepGoing = true;
        for (PItem* child = imported.FirstChild; child;) {
            PItem* next = child->Next;
            if (auto* ingredient = as<PIngredient>(child)) {
                if (result_.stopped)
                    ++result_.ingredientsLeftOut;
                else
                    mergeIngredient(*ingredient, recipe);
            }
            if (++done_ % IngredientsPerStep == 0)
                keepGoing = prompter_.progress(done_, total_) && keepGoing;
            child = next;
        }
        ++result_.recipesMerged;
        result_.stopped = result_.stopped || !keepGoing;
    }

    void mergeIngredient(PIngredient& imported, PRecipe* recipe)
    {
        std::string manner = imported.Manner;
        PProduct* product = productFor(imported, manner);
        if (!product) {
            ++result_.ingredientsLeftOut;
            return;
        }
        // The imported node moves over: a million ingredients are not copied.
        std::unique_ptr<PItem> node = detachNode(&imported);
        imported.Product = product;
        imported.Manner = std::move(manner);
        imported.Checked = true;
        imported.Marked = false;
        imported.ProductNameText.clear();
        imported.CategoryNameText.clear();
        appendChild(recipe, std::move(node));
    }

    // The product the ingredient links, found, chosen or made; none when it is left out.
    PProduct* productFor(const PIngredient& imported, std::string& manner)
    {
        const std::string_view name = imported.ProductNameText;
        if (PProduct* found = products_.exact(name))
            return found;
        if (const auto alias = aliases_.find(upperAscii(name)); alias != aliases_.end())
            return alias->second;
        PCat* named = containers_.find(imported.CategoryNameText);
        if (!asking_)
            return newProduct(imported, std::string(name),
                              named             ? named
                                  : lastChosen_ ? lastChosen_
                                                : untitledCategory());
        PProduct* suggestion = products_.similar(name);
        if (named && !suggestion)
            return newProduct(imported, std::string(name), named);
        return ask(imported, {name, manner, imported.CategoryNameText, suggestion}, manner);
    }

    PProduct* ask(const PIngredient& imported, const UnknownProduct& question, std::string& manner)
    {
        UnknownProductAnswer answer = prompter_.unknownProduct(question);
        for (PCat* created : answer.createdCategories)
            containers_.add(created);
        if (answer.category)
            lastChosen_ = answer.category;
        if (answer.doNotAskAgain)
            asking_ = false;
        manner = trimmed(answer.manner);
        switch (answer.choice) {
        case UnknownProductAnswer::Choice::StopImport:
            result_.stopped = true;
            return nullptr;
        case UnknownProductAnswer::Choice::DontAdd:
            return nullptr;
        case UnknownProductAnswer::Choice::UseProduct:
            if (answer.product)
                aliases_.try_emplace(upperAscii(question.productName), answer.product);
            return answer.product;
        case UnknownProductAnswer::Choice::Add:
            break;
        }
        std::string name(question.productName);
        if (const std::string_view edited = trimmed(answer.productName); !edited.empty() && edited != name) {
            name = edited;
            if (PProduct* found = products_.exact(name))
                return found;
        }
        return answer.category ? newProduct(imported, std::move(name), answer.category) : nullptr;
    }

    // Amount 1 in the unit's readable name: what one buys, not a recipe's share.
    PProduct* newProduct(const PIngredient& imported, std::string name, PCat* category)
    {
        auto* product = emplaceChild<PProduct>(category);
        product->Caption = std::move(name);
        product->Amount = 1;
        const Unit* unit = findUnit(imported.UnitName);
        product->UnitName = unit ? unit->name : imported.UnitName;
        products_.add(product);
        ++result_.productsMade;
        return product;
    }

    PCat* untitledCategory()
    {
        if (PCat* found = containers_.find(UntitledName))
            return found;
        auto* created = emplaceChild<PCategory>(groceryRoot_);
        created->Caption = UntitledName;
        containers_.add(created);
        return created;
    }

    PItem* recipeRoot_;
    PItem* groceryRoot_;
    ProductNames products_;
    ContainerNames containers_;
    // Whether unknown products are asked about: the preference, until the
    // user asks not to be asked again in this import.
    bool asking_;
    ImportMergePrompter& prompter_;
    // The category chosen last in the window.
    PCat* lastChosen_ = nullptr;
    // Names the user linked to another product, in upper case.
    std::unordered_map<std::string, PProduct*> aliases_;
    int64_t done_ = 0;
    int64_t total_ = 0;
    ImportMergeResult result_;
};

} // namespace

ImportMergeResult mergeImportedRecipes(PItem* recipeRoot, PItem* groceryRoot, PItem* imported, bool promptImport,
                                       ImportMergePrompter& prompter)
{
    return ImportMerge(recipeRoot, groceryRoot, promptImport, prompter).run(imported);
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grocery/catalogue_text.h"

#include "grocery/product_entry.h"
#include "model/item_tree.h"
#include "model/value_limits.h"
#include "text/text_codec.h"
#include "text/text_lines.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace listrel {

namespace {

// Blanks around fields and lines, a CR of a CR LF line end included.
constexpr std::string_view Blanks = " \t\r";

// What is wrong with the line being parsed; the caller adds the line number.
struct LineError {
    std::string reason;
};

[[noreturn]] void fail(std::string reason)
{
    throw LineError{std::move(reason)};
}

std::vector<std::string_view> splitFields(std::string_view s)
{
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t bar = s.find('|', start);
        fields.push_back(trimmed(s.substr(start, bar - start), Blanks));
        if (bar == std::string_view::npos)
            return fields;
        start = bar + 1;
    }
}

QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A name that must be given, as the Windows-1252 bytes the data files store.
Text requiredText(std::string_view utf8, std::string_view what)
{
    if (utf8.empty())
        fail(std::string(what) + " missing");
    bool lossless = false;
    Text bytes = toCp1252(fromUtf8(utf8), &lossless);
    if (!lossless)
        fail(std::string(what) + " \"" + std::string(utf8) + "\" has a character Windows-1252 cannot hold");
    return bytes;
}

[[noreturn]] void failNotANumber(std::string_view what, std::string_view text, std::string_view forms)
{
    fail(std::string(what) + " \"" + std::string(text) + "\" is not a number of 0 or more" + std::string(forms));
}

AmountEntry readAmount(std::string_view text)
{
    constexpr std::string_view Forms = ", such as 2, 0.5, 1/2 or 1 1/2";
    const std::optional<AmountEntry> amount = parseAmount(fromUtf8(text), QLocale::c());
    // The product dialog's range: 0 up to MaxAmount, nothing that is not a number.
    if (!amount || std::signbit(amount->whole) || !(amount->effective() <= MaxAmount))
        failNotANumber("amount", text, Forms);
    if (amount->den == 0 && text.find('/') != std::string_view::npos)
        fail("denominator must not be 0");
    return *amount;
}

constexpr int MinutesPerDay = 24 * 60;

// A whole number from `least` to `most`.
int readWholeNumber(std::string_view text, std::string_view what, int least, int most)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most)
        fail(std::string(what) + " \"" + std::string(text) + "\" is not a whole number from " + std::to_string(least)
             + " to " + std::to_string(most));
    return number;
}

float readPrice(std::string_view text)
{
    const std::optional<double> price = parsePrice(fromUtf8(text));
    if (!price || std::signbit(*price) || !(*price <= MaxPrice))
        failNotANumber("price", text, {});
    return static_cast<float>(*price);
}

class CatalogueBuilder {
public:
    void addLine(std::string_view keyword, std::string_view argument)
    {
        if (keyword == "store") {
            store_ = emplaceChild<PStore>(db_.GroceryTree.get());
            store_->Caption = requiredText(argument, "store name");
            category_ = nullptr;
        } else if (keyword == "category") {
            if (!store_)
                fail("category before the first store");
            category_ = emplaceChild<PCategory>(store_);
            category_->Caption = requiredText(argument, "category name");
        } else if (keyword == "product") {
            addProduct(argument);
        } else if (keyword == "unit") {
            addPickListEntry(db_.UnitList.get(), argument, "unit name");
        } else if (keyword == "manner") {
            addPickListEntry(db_.MannerList.get(), argument, "manner name");
        } else if (keyword == "meal") {
            addPickListEntry(db_.MealList.get(), argument, "meal name");
        } else if (keyword == "recipecategory") {
            recipeCategory_ = emplaceChild<PRecipeCat>(db_.RecipeTree.get());
            recipeCategory_->Caption = requiredText(argument, "recipe category name");
            recipe_ = nullptr;
        } else if (keyword == "recipe") {
            addRecipe(argument);
        } else if (keyword == "ingredient") {
            addIngredient(argument);
        } else if (keyword == "step") {
            addStep(argument);
        } else {
            fail("unknown keyword \"" + std::string(keyword) + "\"");
        }
    }

    Database take() { return std::move(db_); }

private:
    void addProduct(std::string_view argument)
    {
        if (!category_)
            fail("product before the first category of its store");
        const std::vector<std::string_view> fields = splitFields(argument);
        if (fields.size() < 3 || fields.size() > 4)
            fail("a product needs NAME | AMOUNT | UNIT and may have | PRICE");
        auto* product = emplaceChild<PProduct>(category_);
        product->Caption = requiredText(fields[0], "product name");
        const AmountEntry amount = readAmount(fields[1]);
        product->Amount = amount.whole;
        product->AmountNum = amount.num;
        product->AmountDen = amount.den;
        product->UnitName = requiredText(fields[2], "unit");
        if (fields.size() == 4)
            product->Price = readPrice(fields[3]);
        products_.emplace(product->Caption, product);
    }

    void addRecipe(std::string_view argument)
    {
        if (!recipeCategory_)
            fail("recipe before the first recipe category");
        const std::vector<std::string_view> fields = splitFields(argument);
        if (fields.size() < 2 || fields.size() > 3)
            fail("a recipe needs NAME | SERVINGS and may have | MINUTES");
        recipe_ = emplaceChild<PRecipe>(recipeCategory_);
        recipe_->Caption = requiredText(fields[0], "recipe name");
        recipe_->Servings = static_cast<uint16_t>(readWholeNumber(fields[1], "servings", MinServings, MaxServings));
        if (fields.size() == 3)
            recipe_->PrepTime = readWholeNumber(fields[2], "minutes", 0, MinutesPerDay - 1) / double(MinutesPerDay);
    }

    void addIngredient(std::string_view argument)
    {
        if (!recipe_)
            fail("ingredient before the first recipe");
        const std::vector<std::string_view> fields = splitFields(argument);
        if (fields.size() < 3 || fields.size() > 4)
            fail("an ingredient needs PRODUCT | AMOUNT | UNIT and may have | MANNER");
        const auto product = products_.find(requiredText(fields[0], "product name"));
        if (product == products_.end())
            fail("no product \"" + std::string(fields[0]) + "\" before this line");
        auto* ingredient = emplaceChild<PIngredient>(recipe_);
        ingredient->Product = product->second;
        // The file gives the amount for all the recipe's servings; the recipe keeps it per serving.
        ingredient->Amount = static_cast<float>(readAmount(fields[1]).effective() / recipe_->Servings);
        ingredient->UnitName = requiredText(fields[2], "unit");
        if (fields.size() == 4)
            ingredient->Manner = requiredText(fields[3], "manner");
        ingredient->Checked = true;
    }

    void addStep(std::string_view argument)
    {
        if (!recipe_)
            fail("step before the first recipe");
        if (!recipe_->Instructions.empty())
            recipe_->Instructions += "\r\n";
        recipe_->Instructions += requiredText(argument, "step");
    }

    static void addPickListEntry(PItem* list, std::string_view argument, std::string_view what)
    {
        emplaceChild<PUnit>(list)->Caption = requiredText(argument, what);
    }

    Database db_ = Database::empty();
    PStore* store_ = nullptr;
    PCategory* category_ = nullptr;
    PRecipeCat* recipeCategory_ = nullptr;
    PRecipe* recipe_ = nullptr;
    // The products so far by name, for the ingredients that name them.
    std::unordered_map<Text, PProduct*> products_;
};

} // namespace

CatalogueError::CatalogueError(int line, const std::string& reason)
    : FileError(FileAction::Read, FileFault::Damaged)
    , line_(line)
{
    withDetail("line " + std::to_string(line) + ": " + reason);
}

Database parseCatalogue(std::string_view utf8)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.starts_with(ByteOrderMark))
        utf8.remove_prefix(ByteOrderMark.size());

    CatalogueBuilder builder;
    int lineNumber = 0;
    for (size_t start = 0; start <= utf8.size();) {
        ++lineNumber;
        const size_t end = std::min(utf8.find('\n', start), utf8.size());
        const std::string_view line = trimmed(utf8.substr(start, end - start), Blanks);
        start = end + 1;
        if (line.empty() || line.starts_with('#'))
            continue;
        const size_t space = std::min(line.find_first_of(" \t"), line.size());
        try {
            builder.addLine(line.substr(0, space), trimmed(line.substr(space), Blanks));
        } catch (const LineError& error) {
            throw CatalogueError(lineNumber, error.reason);
        }
    }
    return builder.take();
}

} // namespace listrel

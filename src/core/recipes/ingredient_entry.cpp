// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/ingredient_entry.h"

#include "grocery/product_entry.h"
#include "model/item_tree.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <QDate>

namespace listrel {

namespace {

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

IngredientRefusal refusal(IngredientField field, const Texts& texts, int32_t id)
{
    return {field, texts.text(id)};
}

// Texts the data file cannot hold, missing texts, then the amount.
std::optional<IngredientRefusal> firstProblem(const IngredientForm& form, const Texts& texts, const QLocale& locale,
                                              bool withCaption)
{
    const std::pair<IngredientField, const QString&> fields[] = {
        {IngredientField::Caption, form.caption},
        {IngredientField::Unit, form.unit},
        {IngredientField::Manner, form.manner},
    };
    for (const auto& [field, text] : fields) {
        if (const QStringList outside = charactersOutsideCp1252(text); !outside.isEmpty())
            return IngredientRefusal{field, charactersNotKeptMessage(texts.cp1252(msg::CharactersNotKept), outside)};
    }
    if (withCaption && isBlank(form.caption))
        return refusal(IngredientField::Caption, texts, msg::NameRequired);
    if (isBlank(form.amount))
        return refusal(IngredientField::Amount, texts, msg::IngredientAmountMissing);
    if (isBlank(form.unit))
        return refusal(IngredientField::Unit, texts, msg::IngredientUnitMissing);
    const std::optional<AmountEntry> amount = parseAmount(form.amount, locale);
    if (!amount)
        return refusal(IngredientField::Amount, texts, msg::IngredientAmountInvalid);
    if (!(amount->effective() >= 0 && amount->effective() <= MaxAmount)) {
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return IngredientRefusal{
            IngredientField::Amount,
            texts.text(msg::NumberOutOfRange).arg(plain.toString(0), plain.toString(MaxAmount, 'f', 0))};
    }
    return std::nullopt;
}

// The typed amount, checked already, for one serving.
float amountPerServing(const IngredientForm& form, const PRecipe& recipe, const QLocale& locale)
{
    return static_cast<float>(parseAmount(form.amount, locale)->effective() / servingsOf(recipe));
}

IngredientField fieldOf(ProductField field)
{
    switch (field) {
    case ProductField::Amount:
        return IngredientField::Amount;
    case ProductField::Unit:
        return IngredientField::Unit;
    default:
        return IngredientField::Caption;
    }
}

// A new product of the typed name, amount and unit in `place`, checked as the product dialog checks one.
std::variant<PProduct*, IngredientRefusal> newProduct(const IngredientForm& form, PCat* place, const Texts& texts,
                                                      const Settings& settings, const QLocale& locale)
{
    ProductForm entry;
    entry.caption = form.caption;
    entry.amount = form.amount;
    entry.unit = form.unit;
    const ProductTarget target{DialogMode::NewProduct, nullptr, place};
    auto values = readProductForm(entry, target, texts, settings, QDate(), locale);
    if (const auto* refused = std::get_if<Refusal>(&values))
        return IngredientRefusal{fieldOf(refused->field), refused->text};
    PProduct* product = storeProduct(std::get<ProductValues>(values), target, settings);
    // A product made for a recipe is in the catalogue, not yet on the list.
    product->OnList = false;
    return product;
}

QString amountForAllServings(const PIngredient& ingredient, const PRecipe& recipe, QLocale locale, bool grouped)
{
    const QLocale::NumberOptions options = locale.numberOptions();
    locale.setNumberOptions(grouped ? options & ~QLocale::OmitGroupSeparator : options | QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(ingredient.amount()) * servingsOf(recipe), 'f', 2);
}

} // namespace

uint16_t servingsOf(const PRecipe& recipe)
{
    return std::max<uint16_t>(recipe.Servings, 1);
}

QString shownAmount(const PIngredient& ingredient, const PRecipe& recipe, const QLocale& locale)
{
    return amountForAllServings(ingredient, recipe, locale, true);
}

QString editedAmount(const PIngredient& ingredient, const PRecipe& recipe, const QLocale& locale)
{
    return amountForAllServings(ingredient, recipe, locale, false);
}

PProduct* productFor(const IngredientForm& form, PProduct* picked, const ProductArray& products)
{
    return picked ? picked : products.findByName(toCp1252(form.caption.trimmed()));
}

std::variant<AddedIngredient, IngredientRefusal> addIngredient(PRecipe& recipe, const IngredientForm& form,
                                                               PProduct* picked, PCat* entryNode,
                                                               ProductArray& products, const Texts& texts,
                                                               const Settings& settings, const QLocale& locale)
{
    if (auto problem = firstProblem(form, texts, locale, true))
        return *problem;
    AddedIngredient added;
    PProduct* product = productFor(form, picked, products);
    if (!product) {
        if (!entryNode)
            return refusal(IngredientField::Tree, texts, msg::IngredientPlaceMissing);
        auto made = newProduct(form, entryNode, texts, settings, locale);
        if (auto* refused = std::get_if<IngredientRefusal>(&made))
            return *refused;
        product = std::get<PProduct*>(made);
        products.insertProduct(product);
        added.newProduct = product;
    }
    auto* ingredient = emplaceChild<PIngredient>(&recipe);
    ingredient->Level = recipe.Level + 1;
    ingredient->Amount = amountPerServing(form, recipe, locale);
    ingredient->UnitName = toCp1252(form.unit.trimmed());
    ingredient->Manner = toCp1252(form.manner.trimmed());
    ingredient->Product = product;
    ingredient->Checked = true;
    added.ingredient = ingredient;
    return added;
}

std::optional<IngredientRefusal> saveIngredient(PIngredient& ingredient, const PRecipe& recipe,
                                                const IngredientForm& form, const Texts& texts, const QLocale& locale)
{
    if (auto problem = firstProblem(form, texts, locale, false))
        return problem;
    ingredient.Amount = amountPerServing(form, recipe, locale);
    ingredient.AmountNum = 0;
    ingredient.AmountDen = 0;
    ingredient.UnitName = toCp1252(form.unit.trimmed());
    ingredient.Manner = toCp1252(form.manner.trimmed());
    ingredient.Checked = true;
    return std::nullopt;
}

void stepIngredientAmount(PIngredient& ingredient, const PRecipe& recipe, int step)
{
    const uint16_t servings = servingsOf(recipe);
    if (step < 0 && static_cast<double>(ingredient.Amount) * servings <= 1)
        return;
    ingredient.Amount += static_cast<float>(step) / servings;
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/schema_recipe.h"

#include "text/html_text.h"

#include <QJsonArray>

namespace listrel {

namespace {

// Nesting deeper than any page's data is passed over.
constexpr int MaxDepth = 64;

// A type or property name without the vocabulary's address: "Recipe" of "https://schema.org/Recipe".
QStringView bareName(QStringView name)
{
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char(':')));
    return name.mid(cut + 1);
}

bool hasType(const QJsonObject& object, QLatin1StringView type)
{
    const QJsonValue types = object.value(QLatin1String("@type"));
    const auto named = [&](const QJsonValue& value) {
        return value.isString() && bareName(value.toString()).compare(type, Qt::CaseInsensitive) == 0;
    };
    if (types.isArray()) {
        const QJsonArray list = types.toArray();
        return std::any_of(list.begin(), list.end(), [&](const QJsonValue& value) { return named(value); });
    }
    return named(types);
}

void findRecipes(const QJsonValue& value, std::vector<QJsonObject>& recipes, int depth)
{
    if (depth > MaxDepth)
        return;
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            findRecipes(item, recipes, depth + 1);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    if (hasType(object, QLatin1StringView("Recipe"))) {
        recipes.push_back(object);
        return;
    }
    for (auto property = object.begin(); property != object.end(); ++property)
        findRecipes(property.value(), recipes, depth + 1);
}

QString line(const QString& html)
{
    return simplifiedLine(htmlToText(html));
}

// The lines of a text that may hold HTML, each on its own, without empty ones.
void appendLines(const QString& html, QStringList& lines)
{
    const QString text = htmlToText(html);
    for (const QStringView part : QStringView(text).split(QLatin1Char('\n'))) {
        if (QString line = simplifiedLine(part); !line.isEmpty())
            lines.append(std::move(line));
    }
}

// The text a property gives: a string, a number, the text or name of an
// object, or the first of a list that gives one.
QString textOf(const QJsonValue& value, int depth = 0)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (depth > MaxDepth)
        return {};
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            if (QString text = textOf(item, depth + 1); !line(text).isEmpty())
                return text;
        return {};
    }
    const QJsonObject object = value.toObject();
    for (const char* key : {"text", "name", "@value"})
        if (const QJsonValue text = object.value(QLatin1String(key)); text.isString())
            return text.toString();
    return {};
}

QString propertyText(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (QString text = line(textOf(object.value(QLatin1String(key)))); !text.isEmpty())
            return text;
    return {};
}

void collectIngredients(const QJsonValue& value, QStringList& ingredients)
{
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            if (!item.isArray())
                collectIngredients(item, ingredients);
        return;
    }
    appendLines(textOf(value), ingredients);
}

void collectSteps(const QJsonValue& value, QStringList& steps, int depth)
{
    if (depth > MaxDepth)
        return;
    if (value.isString() || value.isDouble()) {
        appendLines(textOf(value), steps);
        return;
    }
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            collectSteps(item, steps, depth + 1);
        return;
    }
    const QJsonObject object = value.toObject();
    const QJsonValue items = object.value(QLatin1String("itemListElement"));
    const QString text = textOf(object.value(QLatin1String("text")));
    if (!items.isUndefined() && !hasType(object, QLatin1StringView("HowToStep"))) {
        // A section: its name heads its steps.
        appendLines(textOf(object.value(QLatin1String("name"))), steps);
        collectSteps(items, steps, depth + 1);
        return;
    }
    appendLines(line(text).isEmpty() ? textOf(object.value(QLatin1String("name"))) : text, steps);
    if (!items.isUndefined())
        collectSteps(items, steps, depth + 1);
}

QString addressOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().trimmed();
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            if (QString address = addressOf(item); !address.isEmpty())
                return address;
        return {};
    }
    const QJsonObject object = value.toObject();
    for (const char* key : {"url", "contentUrl"})
        if (const QJsonValue address = object.value(QLatin1String(key)); address.isString())
            return address.toString().trimmed();
    // An @id with a fragment names a node of the page's data ("#primaryimage"), not a file.
    if (const QString id = object.value(QLatin1String("@id")).toString().trimmed(); !id.contains(QLatin1Char('#')))
        return id;
    return {};
}

void collectYields(const QJsonValue& value, QStringList& yields)
{
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            if (!item.isArray())
                collectYields(item, yields);
        return;
    }
    if (const QString text = line(textOf(value)); !text.isEmpty())
        yields.append(text);
}

// The first number in `text`, with a period or a comma before its decimals.
std::optional<double> firstNumber(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && !text[start].isDigit())
        ++start;
    qsizetype end = start;
    while (end < text.size()
           && (text[end].isDigit()
               || ((text[end] == QLatin1Char('.') || text[end] == QLatin1Char(',')) && end + 1 < text.size()
                   && text[end + 1].isDigit())))
        ++end;
    if (start == end)
        return std::nullopt;
    QString number = text.mid(start, end - start).toString();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<double> nutrient(const QJsonObject& nutrition, const char* key)
{
    const QJsonValue value = nutrition.value(QLatin1String(key));
    return value.isDouble() ? std::optional(value.toDouble()) : firstNumber(line(textOf(value)));
}

// Energy in kilocalories; pages in kilojoules say so.
std::optional<double> energyOf(const QJsonObject& nutrition)
{
    const std::optional<double> energy = nutrient(nutrition, "calories");
    const QString text = textOf(nutrition.value(QLatin1String("calories")));
    if (energy && text.contains(QLatin1String("kj"), Qt::CaseInsensitive)
        && !text.contains(QLatin1String("cal"), Qt::CaseInsensitive))
        return *energy / 4.184;
    return energy;
}

// The value of the first of `keys` the object has.
QJsonValue firstOf(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (const QJsonValue value = object.value(QLatin1String(key)); !value.isUndefined())
            return value;
    return QJsonValue(QJsonValue::Undefined);
}

std::optional<double> durationOf(const QJsonObject& recipe, const char* key)
{
    return isoDurationMinutes(line(textOf(recipe.value(QLatin1String(key)))));
}

} // namespace

std::vector<QJsonObject> findSchemaRecipes(const QJsonValue& value)
{
    std::vector<QJsonObject> recipes;
    findRecipes(value, recipes, 0);
    return recipes;
}

SchemaRecipe readSchemaRecipe(const QJsonObject& recipe)
{
    SchemaRecipe read;
    read.name = propertyText(recipe, {"name", "headline", "alternativeHeadline"});
    // The older names, which the earlier vocabulary of recipes and old pages use.
    collectIngredients(firstOf(recipe, {"recipeIngredient", "ingredients", "ingredient"}), read.ingredients);
    collectSteps(firstOf(recipe, {"recipeInstructions", "instructions"}), read.instructions, 0);
    collectYields(firstOf(recipe, {"recipeYield", "yield"}), read.yields);
    read.minutes = durationOf(recipe, "totalTime");
    if (!read.minutes) {
        const auto preparation = durationOf(recipe, "prepTime");
        const auto cooking = durationOf(recipe, "cookTime");
        if (preparation || cooking)
            read.minutes = preparation.value_or(0) + cooking.value_or(0);
    }
    read.category = propertyText(recipe, {"recipeCategory"}).section(QLatin1Char(','), 0, 0).trimmed();
    const QJsonObject nutrition = recipe.value(QLatin1String("nutrition")).toObject();
    read.energy = energyOf(nutrition);
    read.fat = nutrient(nutrition, "fatContent");
    read.carbohydrates = nutrient(nutrition, "carbohydrateContent");
    read.protein = nutrient(nutrition, "proteinContent");
    read.image = addressOf(recipe.value(QLatin1String("image")));
    read.address = addressOf(recipe.value(QLatin1String("url")));
    if (read.address.isEmpty())
        read.address = addressOf(recipe.value(QLatin1String("mainEntityOfPage")));
    return read;
}

std::optional<double> isoDurationMinutes(QStringView text)
{
    if (!text.startsWith(QLatin1Char('P'), Qt::CaseInsensitive) || text.size() < 3)
        return std::nullopt;
    double minutes = 0;
    bool inTime = false;
    // "P30M" without a time part means minutes on the pages that write it.
    const bool hasTime = text.contains(QLatin1Char('T'), Qt::CaseInsensitive);
    bool any = false;
    qsizetype at = 1;
    while (at < text.size()) {
        if (text[at].toUpper() == QLatin1Char('T')) {
            inTime = true;
            ++at;
            continue;
        }
        const qsizetype start = at;
        while (at < text.size() && (text[at].isDigit() || text[at] == QLatin1Char('.') || text[at] == QLatin1Char(',')))
            ++at;
        if (at == start || at == text.size())
            return std::nullopt;
        QString digits = text.mid(start, at - start).toString();
        digits.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double value = digits.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        const char designator = static_cast<char>(text[at].toUpper().unicode());
        ++at;
        double unitMinutes = 0;
        switch (designator) {
        case 'Y':
            unitMinutes = inTime ? 0 : 365 * 24 * 60;
            break;
        case 'M':
            unitMinutes = inTime || !hasTime ? 1 : 30 * 24 * 60;
            break;
        case 'W':
            unitMinutes = inTime ? 0 : 7 * 24 * 60;
            break;
        case 'D':
            unitMinutes = inTime ? 0 : 24 * 60;
            break;
        case 'H':
            unitMinutes = inTime ? 60 : 0;
            break;
        case 'S':
            unitMinutes = inTime ? 1.0 / 60 : 0;
            break;
        default:
            return std::nullopt;
        }
        if (unitMinutes == 0)
            return std::nullopt;
        minutes += value * unitMinutes;
        any = true;
    }
    return any ? std::optional(minutes) : std::nullopt;
}

} // namespace listrel

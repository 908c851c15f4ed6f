// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The schema.org Recipe type as web pages describe their recipes, in
// JSON-LD or as microdata read into the same JSON form: where the recipes
// are in what a page holds, and the fields of one, as plain text.

namespace listrel {

struct SchemaRecipe {
    QString name;
    // One ingredient a line, as the page writes it ("2 cups flour, sifted").
    QStringList ingredients;
    // The steps in order, one a line; a section's name comes before its steps.
    QStringList instructions;
    // The yields the page names, in its order ("4", "4 servings", "Makes 12").
    QStringList yields;
    // The total time, else the preparation and cooking time together.
    std::optional<double> minutes;
    QString category;
    // Per serving: kilocalories and grams.
    std::optional<double> energy;
    std::optional<double> fat;
    std::optional<double> carbohydrates;
    std::optional<double> protein;
    // The picture's address and the recipe's own, as written (may be relative).
    QString image;
    QString address;
};

// Every object typed Recipe in `value`, in document order: the value itself,
// the items of an array or an @graph, and recipes nested in other objects'
// properties ("mainEntity" of a web page). @type may be a list, and its
// names may carry the vocabulary's address ("http://schema.org/Recipe").
std::vector<QJsonObject> findSchemaRecipes(const QJsonValue& value);

SchemaRecipe readSchemaRecipe(const QJsonObject& recipe);

// The minutes of an ISO 8601 duration ("PT1H30M", "P1DT2H", "PT0.5H"); none
// for a text that is not one.
std::optional<double> isoDurationMinutes(QStringView text);

} // namespace listrel

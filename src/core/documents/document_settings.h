// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <string>

// What the printed documents and the export pages take from the program
// besides the trees: the preferences, the locale, the day and time they are
// made and the texts of the current language. The program and listrel-tool fill it the same
// way, so they write the same bytes.

namespace listrel {

struct Settings;
class Texts;

// The texts of the current language the documents print.
struct DocumentTexts {
    std::string alphabeticalTitle; // the alphabetical list's title
    std::string instructions;      // the heading of a recipe's instructions
    std::string ingredients;       // the heading of a recipe's ingredients
    std::string recipePageTitle;   // the title of the recipe page
    std::string groceryHeading;    // before today's date on the grocery page
    std::string groceryPageTitle;  // the title of the grocery page
    std::string servings;          // before a recipe's number of servings
    std::string preparationTime;   // before a recipe's preparation time
};

struct DocumentSettings {
    QLocale locale;
    QDate today;
    // The moment the document is made, which a calendar file stamps its events with.
    QDateTime now;
    int decimals = 2;
    bool showCoupons = true;
    bool showPastEvents = true;
    std::string dateFormat = "ddd dd.mm.yy";
    std::string timeFormat = "hh:mm";
    DocumentTexts texts;
};

// The settings of the program's preferences and the texts of its current
// language, for a document made at `now` (its date is today).
DocumentSettings documentSettings(const Settings& preferences, const Texts& texts, const QLocale& locale,
                                  const QDateTime& now);

} // namespace listrel

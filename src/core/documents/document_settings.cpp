// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_settings.h"

#include "settings/settings.h"
#include "text/message_ids.h"
#include "text/texts.h"

#include <string_view>

namespace listrel {

namespace {

// The labels of the recipe page's servings and preparation time boxes.
constexpr int32_t ServingsLabel = 28011;
constexpr int32_t PreparationTimeLabel = 28012;

// A label without the "&" that marks its shortcut key ("&&" is one "&").
std::string withoutShortcut(std::string_view label)
{
    std::string text;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size())
            ++i;
        text += label[i];
    }
    return text;
}

} // namespace

DocumentSettings documentSettings(const Settings& preferences, const Texts& texts, const QLocale& locale,
                                  const QDateTime& now)
{
    DocumentSettings settings;
    settings.locale = locale;
    settings.today = now.date();
    settings.now = now;
    settings.decimals = preferences.Decimals;
    settings.showCoupons = preferences.ShowCoupons;
    settings.showPastEvents = preferences.OldEvents;
    settings.dateFormat = preferences.DateFormat;
    settings.timeFormat = preferences.TimeFormat;
    settings.texts = {
        texts.cp1252(msg::AlphabeticalListTitle),     texts.cp1252(msg::InstructionsHeading),
        texts.cp1252(msg::IngredientsHeading),        texts.cp1252(msg::RecipePageTitle),
        texts.cp1252(msg::GroceryPageHeading),        texts.cp1252(msg::GroceryPageTitle),
        withoutShortcut(texts.cp1252(ServingsLabel)), withoutShortcut(texts.cp1252(PreparationTimeLabel)),
    };
    return settings;
}

} // namespace listrel

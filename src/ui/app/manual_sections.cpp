// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual_sections.h"

#include <algorithm>

namespace listrel::ui {

namespace {

// The pages of every language's manual have the same names and ids.
constexpr ManualSection Sections[] = {
    {"ProductDialog", "grocery.html", "product-dialog"},
    {"FindDialog", "find.html", "find"},
    {"BarcodeDialog", "find.html", "barcode"},
    {"NewRecipeDialog", "recipes.html", "new-recipe"},
    {"PickListDialog", "recipes.html", "pick-lists"},
    {"ServingsDialog", "calendar.html", "servings"},
    {"ConflictDialog", "calendar.html", "conflicts"},
    {"EventDialog", "calendar.html", "event-dialog"},
    {"DaysDialog", "calendar.html", "week"},
    {"CopyWeekDialog", "calendar.html", "repeats"},
    {"PreviewWindow", "printing.html", "preview"},
    {"RecipeTickDialog", "exchange.html", "choose-recipes"},
    {"ChooseCategoryDialog", "exchange.html", "new-products"},
    {"ImportTextDialog", "exchange.html", "paste"},
    {"WebLinkDialog", "exchange.html", "web-pages"},
    {"MailWindow", "mail.html", "sending"},
    {"CertificateDialog", "mail.html", "certificates"},
    {"BmiDialog", "health.html", "bmi"},
    {"BodyFatDialog", "health.html", "body-fat"},
    {"FoodTableDialog", "health.html", "food-table"},
    {"OptionsDialog", "preferences.html", ""},
    {"AboutDialog", "data.html", "data-folder"},
};

} // namespace

std::span<const ManualSection> manualSections()
{
    return Sections;
}

const ManualSection* manualSectionOf(QStringView dialog)
{
    const auto found = std::find_if(std::begin(Sections), std::end(Sections), [dialog](const ManualSection& section) {
        return dialog == QLatin1String(section.dialog);
    });
    return found == std::end(Sections) ? nullptr : found;
}

} // namespace listrel::ui

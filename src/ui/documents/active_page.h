// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "documents/page_documents.h"

#include <functional>

class QWidget;

namespace listrel::ui {

// The page the main window shows, as printing and exporting see it: whose
// document it has, and whether it has one at all.
class ActivePage {
public:
    ActivePage(PProperties& props, std::function<DocumentSubject()> subject,
               std::function<const PRecipe*()> currentRecipe);

    DocumentSubject subject() const { return subject_(); }
    // Tells the user when nothing is on the grocery list (message 1011); true when something is.
    bool listHoldsProducts(QWidget* window) const;
    // Tells the user when the page has no document: message 1011 for an
    // empty grocery list, `noRecipeMessage` on the recipes page without a
    // current recipe. True when it has one.
    bool hasDocument(QWidget* window, int32_t noRecipeMessage) const;
    // The trees, the current recipe and the settings of today in the current language.
    DocumentSource source() const;

private:
    PProperties& props_;
    Texts texts_;
    std::function<DocumentSubject()> subject_;
    std::function<const PRecipe*()> currentRecipe_;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "active_page.h"

#include "grocery/list_document.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "text/message_ids.h"

namespace listrel::ui {

namespace {

// Tells why there is nothing to print or export; false, there being no document.
bool notice(const Texts& texts, QWidget* window, int32_t message)
{
    MessageBox::show(window, MessageBox::Icon::Information, texts.text(msg::NoticeTitle), texts.text(message));
    // Always false, so a check reads `found || notice(...)` and the message shows only when the
    // check fails.
    return false;
}

} // namespace

ActivePage::ActivePage(PProperties& props, std::function<DocumentSubject()> subject,
                       std::function<const PRecipe*()> currentRecipe)
    : props_(props)
    , texts_(props.texts())
    , subject_(std::move(subject))
    , currentRecipe_(std::move(currentRecipe))
{
}

bool ActivePage::listHoldsProducts(QWidget* window) const
{
    // The notice is shown only when the grocery list has no product.
    return listrel::listHoldsProducts(props_.Trees.GroceryTree.get()) || notice(texts_, window, msg::ListEmpty);
}

bool ActivePage::hasDocument(QWidget* window, int32_t noRecipeMessage) const
{
    switch (subject()) {
    case DocumentSubject::Grocery:
        return listHoldsProducts(window);
    case DocumentSubject::Recipe:
        // Without a current recipe the caller's own message is shown.
        return currentRecipe_() || notice(texts_, window, noRecipeMessage);
    case DocumentSubject::Events:
        // The events page always counts as having a document.
        break;
    }
    return true;
}

DocumentSource ActivePage::source() const
{
    // The settings are built anew on each call, with the current locale and the clock's time at
    // the call.
    return {props_.Trees, currentRecipe_(), documentSettings(props_.settings, texts_, QLocale(), Clock::now())};
}

} // namespace listrel::ui

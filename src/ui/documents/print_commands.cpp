// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_commands.h"

#include "active_page.h"
#include "documents/grocery_documents.h"
#include "platform/icons.h"
#include "platform/print_dialogs.h"
#include "preview_window.h"
#include "text/message_ids.h"

#include <QAction>
#include <QPrinter>

namespace listrel::ui {

PrintCommands::PrintCommands(const ActivePage& page, QWidget* window)
    : QObject(window)
    , page_(page)
    , window_(window)
    , printer_(std::make_unique<QPrinter>())
    , preview_(new PreviewWindow(*printer_, window))
    , printAction_(newCommand("printAction", QStringLiteral("&Print by category...")))
    , alphabeticalAction_(newCommand("printAlphabeticalAction", QStringLiteral("Print &alphabetical list...")))
    , setUpAction_(newCommand("printSetupAction", QStringLiteral("Print S&etup...")))
{
    printAction_->setIconText(QStringLiteral("Print"));
    printAction_->setShortcut(QKeySequence::Print);
    printAction_->setIcon(programIcon("print"));
    connect(printAction_, &QAction::triggered, this, &PrintCommands::printPage);
    connect(alphabeticalAction_, &QAction::triggered, this, &PrintCommands::printAlphabetical);
    connect(setUpAction_, &QAction::triggered, this, &PrintCommands::setUpPage);
}

// The preview is a child of the window and goes with it; the printer it uses goes after it.
PrintCommands::~PrintCommands()
{
    delete preview_;
}

QAction* PrintCommands::newCommand(const char* name, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    return action;
}

QList<QAction*> PrintCommands::menuCommands() const
{
    return {printAction_, alphabeticalAction_, setUpAction_};
}

void PrintCommands::printPage()
{
    if (page_.hasDocument(window_, msg::PrintNoRecipe))
        preview_->execute(pageDocument(page_.subject(), page_.source()));
}

void PrintCommands::printAlphabetical()
{
    if (page_.subject() != DocumentSubject::Grocery || !page_.listHoldsProducts(window_))
        return;
    const DocumentSource source = page_.source();
    preview_->execute(alphabeticalDocument(source.trees.GroceryTree.get(), source.settings));
}

void PrintCommands::setUpPage()
{
    PrintDialogs::setUpPage(window_, *printer_);
}

} // namespace listrel::ui

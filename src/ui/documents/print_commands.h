// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

class QAction;
class QPrinter;
class QWidget;

namespace listrel::ui {

class ActivePage;
class PreviewWindow;

// Printing: the document of the page shown, or the grocery list in
// alphabetical order, in the preview, from where it is printed; and the
// printer's page set-up. One printer serves them all, so the set-up holds.
class PrintCommands : public QObject {
    Q_OBJECT

public:
    PrintCommands(const ActivePage& page, QWidget* window);
    ~PrintCommands() override;

    // The File menu's commands, in order: the page's document, alphabetical, set-up.
    QList<QAction*> menuCommands() const;
    // Print of the File menu and of every page's tool bar: the page's document.
    QAction* printAction() const { return printAction_; }
    // The grocery list in alphabetical order, which only the grocery page offers.
    QAction* alphabeticalAction() const { return alphabeticalAction_; }

    // Previews the document of the page shown.
    void printPage();
    // Previews the grocery list in alphabetical order; only on the grocery page.
    void printAlphabetical();
    void setUpPage();

private:
    QAction* newCommand(const char* name, const QString& caption);

    const ActivePage& page_;
    QWidget* window_;
    std::unique_ptr<QPrinter> printer_;
    PreviewWindow* preview_;
    QAction* printAction_;
    QAction* alphabeticalAction_;
    QAction* setUpAction_;
};

} // namespace listrel::ui

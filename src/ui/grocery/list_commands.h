// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace listrel::ui {

class GroceryPage;

// The grocery list as a document: New, Open, Save, Save As, the exit
// prompt, and the window caption naming the current list file.
class ListCommands : public QObject {
    Q_OBJECT

public:
    ListCommands(PProperties& props, GroceryPage& grocery, QWidget* window);

    // Starts an empty, unnamed list, offering to save the one there first
    // when it has changes no file holds.
    void newList();
    // Asks for a list file and opens it.
    void openList();
    // Saves the list to its file, or asks for one; each true when the list was written.
    bool save();
    bool saveAs();
    // Offers to save a list that holds products before the program ends;
    // false when the user cancelled, in the question or in the save.
    bool exitPrompt();
    // Opens and merges a list file; false when it could not be read.
    bool openListFile(const QString& path);
    // Tells the user when nothing is on the list; true then.
    bool checkListEmpty();

Q_SIGNALS:
    // New made an empty, unnamed list: the hint of the status bar goes too.
    void listStartedAnew();

private:
    bool writeList(const QString& path);
    // Whether the list holds products and differs from what was last saved,
    // opened or started anew (the list as its file would hold it).
    bool listUnsaved() const;
    void markListSaved();
    QString fileFilter() const;

    PProperties& props_;
    Texts texts_;
    GroceryPage& grocery_;
    QWidget* window_;
    // The list file's bytes as the list was last saved, opened or started;
    // none before any of them, so that a list kept from the last session counts as unsaved.
    std::optional<std::string> savedList_;
};

} // namespace listrel::ui

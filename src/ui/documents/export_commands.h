// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "documents/export_formats.h"

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace listrel::ui {

class ActivePage;

// The File menu's export submenu: one item for each export format, made
// from the table of formats (exportFormats()), showing those that write the
// document of the page shown. Each item asks for a file and writes the
// page's document there in its format; an item of a format that does not
// write the page's document does nothing.
class ExportCommands : public QObject {
    Q_OBJECT

public:
    ExportCommands(PProperties& props, const ActivePage& page, QWidget* window);

    QMenu* menu() const { return menu_; }
    // Shows the items of the formats that write the document of `subject`'s page.
    void showFormatsOf(DocumentSubject subject);

    // Checks that the page has a document, asks where to write it and writes it whole or not at all.
    // A format of ticked recipes asks for the recipes first and clears the ticks afterwards.
    void exportAs(const ExportFormat& format);

    // Lets the user tick the recipes to export; false when cancelled.
    void setRecipeChooser(std::function<bool()> chooseRecipes) { chooseRecipes_ = std::move(chooseRecipes); }

private:
    void saveAs(const ExportFormat& format, DocumentSubject subject);

    PProperties& props_;
    Texts texts_;
    const ActivePage& page_;
    QWidget* window_;
    QMenu* menu_;
    std::function<bool()> chooseRecipes_;
};

} // namespace listrel::ui

#pragma once

#include "app/properties.h"
#include "documents/export_formats.h"

#include <QObject>

class QMenu;
class QWidget;

namespace listrel::ui {

class ActivePage;

// The File menu's export submenu: one item for each export format, made
// from the table of formats (exportFormats()), showing those that write the
// document of the page shown. Each item asks for a file and writes the
// page's document there in its format.
class ExportCommands : public QObject {
    Q_OBJECT

public:
    ExportCommands(PProperties& props, const ActivePage& page, QWidget* window);

    QMenu* menu() const { return menu_; }

    // Checks that the page has a document, asks where to write it and writes it whole or not at all.
    void exportAs(const ExportFormat& format);

private:
    void showFormatsOfPage();
    QString msg(int32_t id) const;

    PProperties& props_;
    const ActivePage& page_;
    QWidget* window_;
    QMenu* menu_;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/document_model.h"

#include <QDialog>

#include <memory>

class QPrinter;

namespace Ui {
class PreviewWindow;
}

namespace listrel::ui {

// The print preview: a document in a read-only rich-text box (`documentView`),
// printed from there as one job on the printer the main window set up.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    explicit PreviewWindow(QPrinter& printer, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Shows `document` from its start until the user closes the window.
    void execute(const DocumentModel& document);

private:
    // Prints the box's content after the print dialog; cancelling prints nothing.
    void onPrintClicked();

    std::unique_ptr<Ui::PreviewWindow> ui;
    QPrinter& printer_;
};

} // namespace listrel::ui

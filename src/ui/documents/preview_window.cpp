// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_window.h"

#include "ui_preview_window.h"

#include "platform/print_dialogs.h"
#include "platform/text_edge.h"
#include "text_document.h"

#include <QPrinter>

namespace listrel::ui {

PreviewWindow::PreviewWindow(QPrinter& printer, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::PreviewWindow>())
    , printer_(printer)
{
    ui->setupUi(this);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->printButton, &QPushButton::clicked, this, &PreviewWindow::onPrintClicked);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::execute(const DocumentModel& document)
{
    fillTextDocument(*ui->documentView->document(), document);
    wrapToPage(*ui->documentView, printer_);
    ui->documentView->moveCursor(QTextCursor::Start);
    ui->documentView->ensureCursorVisible();
    exec();
    // The document can be large; it is not kept once the window is closed.
    ui->documentView->clear();
}

void PreviewWindow::onPrintClicked()
{
    if (!PrintDialogs::choosePrinter(this, printer_))
        return;
    printer_.setDocName(programName());
    ui->documentView->document()->print(&printer_);
}

} // namespace listrel::ui

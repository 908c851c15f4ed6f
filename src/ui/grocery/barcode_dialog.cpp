// SPDX-License-Identifier: GPL-3.0-or-later
#include "barcode_dialog.h"

#include "ui_barcode_dialog.h"

#include "app/caption_table.h"
#include "grocery/product_dialog.h"
#include "grocery/product_entry.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QKeyEvent>

namespace listrel::ui {

BarcodeDialog::BarcodeDialog(PProperties& props, ProductDialog& productDialog, PCat* place, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::BarcodeDialog>())
    , props_(props)
    , texts_(props.texts())
    , productDialog_(productDialog)
    , place_(place)
{
    ui->setupUi(this);
    KeyFilter::install(ui->barcodeEdit, KeyRule::Digits);
    ui->barcodeEdit->installEventFilter(this);
    ui->scannedList->setColumnWidth(0, 140);
    connect(ui->barcodeEdit, &QLineEdit::textEdited, this, &BarcodeDialog::onBarcodeEdited);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

BarcodeDialog::~BarcodeDialog() = default;

bool BarcodeDialog::execute()
{
    scanner_.emplace(props_.Trees.GroceryTree.get());
    if (scanner_->empty())
        return false;
    applyCaptions(texts_, {this});
    ui->barcodeEdit->clear();
    ui->barcodeEdit->setMaxLength(props_.settings.Digits);
    ui->barcodeEdit->setFocus();
    ui->productLabel->setText(texts_.text(msg::BarcodeNoProduct));
    ui->scannedList->clear();
    lookedUp_ = false;
    exec();
    scanner_.reset();
    return true;
}

void BarcodeDialog::onBarcodeEdited(const QString& text)
{
    lookedUp_ = false;
    if (text.size() == props_.settings.Digits)
        lookUp();
}

bool BarcodeDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->barcodeEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!lookedUp_ && !ui->barcodeEdit->text().isEmpty())
                lookUp();
            return true; // Enter ends a code, never the dialog
        }
    }
    if (watched == ui->barcodeEdit && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(ui->barcodeEdit, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void BarcodeDialog::lookUp()
{
    lookedUp_ = true;
    const QString code = ui->barcodeEdit->text();
    PProduct* product = scanner_->find(storedText(code));
    if (!product) {
        ui->productLabel->setText(texts_.text(msg::BarcodeUnknown));
        PProduct* made = newProductWithBarcode(code);
        if (made) {
            // Scanned, so listed, with the amount the product dialog gave it.
            if (!made->OnList)
                addScannedProduct(*made);
            ui->productLabel->setText(shownText(made->Caption));
            Q_EMIT productListed();
        }
        listScan(code, made ? shownText(made->Caption) : texts_.text(msg::BarcodeUnknown));
    } else {
        if (ui->showPropertiesCheck->isChecked()) {
            productDialog_.execute(DialogMode::AddToList, product, asContainer(product->Parent));
            // The dialog may have given the product another barcode.
            scanner_->barcodesChanged();
        } else {
            addScannedProduct(*product);
        }
        ui->productLabel->setText(shownText(product->Caption));
        listScan(code, shownText(product->Caption));
        Q_EMIT productListed();
    }
    // The next scan replaces the code.
    ui->barcodeEdit->setFocus();
    ui->barcodeEdit->selectAll();
}

PProduct* BarcodeDialog::newProductWithBarcode(const QString& code)
{
    if (!place_
        || !MessageBox::ask(this, texts_.text(msg::QuestionTitle), texts_.text(msg::BarcodeNewProduct).arg(code)))
        return nullptr;
    PProduct* made = productDialog_.execute(DialogMode::NewProduct, nullptr, place_, code);
    if (made) // the scanner knows the products it was made with
        scanner_.emplace(props_.Trees.GroceryTree.get());
    return made;
}

void BarcodeDialog::listScan(const QString& code, const QString& result)
{
    auto* item = new QTreeWidgetItem(ui->scannedList, {code, result});
    ui->scannedList->scrollToItem(item);
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "grocery/barcode_scanner.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class BarcodeDialog;
}

namespace listrel::ui {

class ProductDialog;

// Barcode entry: the user types or scans one code after another, and each
// product found goes on the list, through the product dialog when "Show
// properties dialog." is ticked. A scanner ends each code with Enter, which
// looks the code up as it is (an EAN-8 code too) and never closes the
// dialog; a code as long as the Digits preference is looked up as soon as
// it is complete. A code no product has may become a new product at once.
// The codes of this opening stay listed with what they found.
class BarcodeDialog : public QDialog {
    Q_OBJECT

public:
    // A code no product has may become a new product in `place`.
    BarcodeDialog(PProperties& props, ProductDialog& productDialog, PCat* place, QWidget* parent = nullptr);
    ~BarcodeDialog() override;

    // Shows the dialog modally; false, without showing it, when no product
    // has a place in the catalogue to be found at.
    bool execute();

Q_SIGNALS:
    // A scanned product went on the list or changed: the views follow.
    void productListed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onBarcodeEdited(const QString& text);
    void lookUp();
    // Offers a new product for a code no product has; the product made, or none.
    PProduct* newProductWithBarcode(const QString& code);
    void listScan(const QString& code, const QString& result);

    std::unique_ptr<Ui::BarcodeDialog> ui;
    PProperties& props_;
    Texts texts_;
    ProductDialog& productDialog_;
    PCat* place_;
    std::optional<BarcodeScanner> scanner_;
    // The code in the field was looked up already: its Enter does nothing more.
    bool lookedUp_ = false;
};

} // namespace listrel::ui

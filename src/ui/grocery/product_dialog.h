// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "grocery/product_entry.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ProductDialog;
}

namespace listrel::ui {

class PictureFrame;
class FoodTableDialog;

// The product dialog: creates a product, edits one, or puts one on the list
// with an amount.
class ProductDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProductDialog(PProperties& props, QWidget* parent = nullptr);
    ~ProductDialog() override;

    // Opens the dialog modally for `mode` (DialogMode); `product` is the
    // product worked on (null for a new product, which on OK is created as
    // the last child of `category`). Returns the product that was confirmed
    // (created or changed), or nullptr when the dialog was closed without
    // confirming. The name must be unique within the product's own category.
    // A new product may start with `barcode` filled in.
    PProduct* execute(int mode, PProduct* product, PCat* category, const QString& barcode = {});

private:
    void prepare();
    void showForm(const ProductForm& form);
    ProductForm readForm() const;
    void reloadUnits();
    void setCouponDateEnabled(bool enabled);
    void focusField(ProductField field, bool selectText);
    void showPicture(const QString& path);

    void onOkClicked();
    void onEditUnitsClicked();
    void onConvertEnergyClicked();
    void onLookUpClicked();
    void onCouponClicked(bool checked);
    void onLoadPictureClicked();
    void onClearPictureClicked();

    std::unique_ptr<Ui::ProductDialog> ui;
    PProperties& props_;
    Texts texts_;
    PictureFrame* picture_ = nullptr;
    // Made at the first look-up, then kept with the table it read.
    FoodTableDialog* foodTable_ = nullptr;
    ProductTarget target_;
    QString picturePath_;
    // The barcode a new product starts with.
    QString presetBarcode_;
    PProduct* confirmed_ = nullptr;
};

} // namespace listrel::ui

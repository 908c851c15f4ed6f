// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grocery/product_columns.h"
#include "model/item.h"
#include "model/value_limits.h"
#include "settings/settings.h"
#include "text/texts.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// The product dialog's rules: what it shows of a product, how it reads and
// checks what the user typed, and what a confirmed entry writes into the
// product.

namespace listrel {

// Why the product dialog is opened.
namespace DialogMode {
inline constexpr int NewProduct = 150;
inline constexpr int AddToList = 151;
inline constexpr int Properties = 152;
} // namespace DialogMode

// The product worked on: an existing one, or for a new product the
// category that receives it.
struct ProductTarget {
    int mode = DialogMode::Properties;
    PProduct* product = nullptr;
    PCat* category = nullptr;
};

// The texts and choices of the dialog as the user sees them.
struct ProductForm {
    QString caption;
    QString amount;
    QString unit;
    QString price;
    QString barcode;
    bool coupon = false;
    QString couponDate;
    QString energy;
    QString carbo;
    QString proteines;
    QString fat;
    QString comments;
    QString pictureFile;
};

// The fields the checks can send the user back to.
enum class ProductField {
    Caption,
    Amount,
    Unit,
    Price,
    Barcode,
    CouponDate,
    Energy,
    Carbo,
    Proteines,
    Fat,
    Comments,
    PictureFile,
};

// A check that failed: the message and the field to correct.
struct Refusal {
    ProductField field;
    QString text;
    bool selectText = false;
};

// An amount as typed: a whole part and a fraction (denominator 0 = none).
// The whole part is a double, so that a number beyond a product's 32-bit
// float still reads and the range check can refuse it.
struct AmountEntry {
    double whole = 0;
    uint16_t num = 0;
    uint16_t den = 0;

    // The whole part plus the fraction.
    double effective() const { return den == 0 ? whole : whole + static_cast<double>(num) / den; }
};

struct CouponEntry {
    bool on = false;
    DateTime expires = 0; // only when on
};

// What a confirmed form writes into the product.
struct ProductValues {
    Text caption;
    AmountEntry amount;
    Text unit;
    float price = 0;
    int64_t barcode = 0;
    // None while coupons are hidden: the product's coupon stays as it is.
    std::optional<CouponEntry> coupon;
    uint16_t energy = 0;
    uint16_t carbo = 0;
    uint16_t proteines = 0;
    uint16_t fat = 0;
    Text comments;
    Text pictureFile;
};

// The form of an existing product.
ProductForm productForm(const PProduct& product, const NumberFormat& format);
// The form a new product starts with: amount 1 and the default unit.
ProductForm newProductForm(const QString& defaultUnit, const NumberFormat& format);

// "1.5", or with a fraction "1 1/2" ("1/2" without a whole part). No
// thousands separators, so that the text reads back as it is shown.
QString amountText(const PProduct& product, const NumberFormat& format);

// A decimal number in the locale's notation, or a fraction "W N/D" or "N/D"
// (an empty part counts 0). None when it is not a number; a number out of
// range (negative, too large, infinite) is read, for the checks to refuse.
std::optional<AmountEntry> parseAmount(const QString& text, const QLocale& locale);

// The first "," counts as the decimal point, whatever the locale; an empty
// price is 0. None when it is not a number.
std::optional<double> parsePrice(const QString& text);

// The locale's short date with a four-digit year.
QString couponDateText(QDate date, const QLocale& locale);
// Reads a date in the order of the locale's short date, with days and months
// of one or two digits and years of two (20yy) or four.
std::optional<QDate> parseCouponDate(const QString& text, const QLocale& locale);

// The energy in kcal of an energy typed in kJ, rounded to a whole number;
// none when the text is empty or not a number.
std::optional<QString> kilocaloriesFromKilojoules(const QString& kilojoules);

// Checks the form in the order the user is told about problems and reads
// it: first the texts the data file cannot hold, then the missing entries
// and the coupon's date, the barcode's length, the numbers (each a number,
// and from 0 to its maximum), and finally the name within the category.
// `today` judges the coupon's expiry date.
std::variant<ProductValues, Refusal> readProductForm(const ProductForm& form, const ProductTarget& target,
                                                     const Texts& texts, const Settings& settings, QDate today,
                                                     const QLocale& locale);

// Writes checked values into the target's product, or into a new product
// appended to the target's category, and returns that product.
PProduct* storeProduct(const ProductValues& values, const ProductTarget& target, const Settings& settings);

} // namespace listrel

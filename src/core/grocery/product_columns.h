#pragma once

#include "model/item.h"

#include <QLocale>
#include <QStringList>

namespace listrel {

// The nine columns of a product row of the product views: name, amount,
// unit, price, coupon mark, carbohydrates, fat, protein, energy.
inline constexpr int ProductColumnCount = 9;

struct NumberFormat {
    QLocale locale;
    int amountDecimals = 2; // the Decimals preference
};

enum class ProductRow {
    // A product of the current category: the amount with its fraction,
    // each nutrition value empty when 0.
    OfCategory,
    // A product just moved, or shown from the whole list: the whole amount,
    // and the four nutrition values unless carbohydrates, fat and protein are all 0.
    Moved,
};

// The row of a product: name, amount, unit, price (empty when 0), "X" for
// a coupon, then carbohydrates, fat, protein and energy.
QStringList productColumns(const PProduct& product, const NumberFormat& format, ProductRow row);

// The amount column of a product after its amount was stepped: the whole amount.
QString wholeAmountText(const PProduct& product, const NumberFormat& format);

} // namespace listrel

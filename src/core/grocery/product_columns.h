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

// The row of a product of the current category: the effective amount,
// the price (empty when 0), "X" for a coupon, nutrition values empty when 0.
QStringList productColumns(const PProduct& product, const NumberFormat& format);

} // namespace listrel

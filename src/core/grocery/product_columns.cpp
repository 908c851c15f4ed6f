#include "product_columns.h"

#include "app/text_codec.h"

namespace listrel {

namespace {

QString valueOrEmpty(uint16_t value)
{
    return value == 0 ? QString() : QString::number(value);
}

} // namespace

QStringList productColumns(const PProduct& p, const NumberFormat& format)
{
    const QLocale& locale = format.locale;
    const int currencyDecimals = 2;
    return {
        fromCp1252(p.Caption),
        locale.toString(static_cast<double>(p.amount()), 'f', format.amountDecimals),
        fromCp1252(p.UnitName),
        p.Price == 0 ? QString() : locale.toString(static_cast<double>(p.Price), 'f', currencyDecimals),
        p.Coupon ? QStringLiteral("X") : QString(),
        valueOrEmpty(p.Carbo),
        valueOrEmpty(p.Fat),
        valueOrEmpty(p.Proteines),
        valueOrEmpty(p.Energy),
    };
}

} // namespace listrel

#include "product_columns.h"

#include "text/text_codec.h"

namespace listrel {

namespace {

QString valueOrEmpty(uint16_t value)
{
    return value == 0 ? QString() : QString::number(value);
}

QString amountText(float amount, const NumberFormat& format)
{
    return format.locale.toString(static_cast<double>(amount), 'f', format.amountDecimals);
}

} // namespace

QString wholeAmountText(const PProduct& product, const NumberFormat& format)
{
    return amountText(product.Amount, format);
}

QStringList productColumns(const PProduct& p, const NumberFormat& format, ProductRow row)
{
    const int currencyDecimals = 2;
    QStringList columns = {
        fromCp1252(p.Caption),
        row == ProductRow::OfCategory ? amountText(p.amount(), format) : wholeAmountText(p, format),
        fromCp1252(p.UnitName),
        p.Price == 0 ? QString() : format.locale.toString(static_cast<double>(p.Price), 'f', currencyDecimals),
        p.Coupon ? QStringLiteral("X") : QString(),
    };
    if (row == ProductRow::OfCategory) {
        columns << valueOrEmpty(p.Carbo) << valueOrEmpty(p.Fat) << valueOrEmpty(p.Proteines) << valueOrEmpty(p.Energy);
    } else if (p.Carbo != 0 || p.Fat != 0 || p.Proteines != 0) {
        for (uint16_t value : {p.Carbo, p.Fat, p.Proteines, p.Energy})
            columns << QString::number(value);
    } else {
        columns << QString() << QString() << QString() << QString();
    }
    return columns;
}

} // namespace listrel

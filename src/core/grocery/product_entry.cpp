// SPDX-License-Identifier: GPL-3.0-or-later
#include "product_entry.h"

#include "model/item_tree.h"
#include "text/date_time.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace listrel {

namespace {

constexpr double KilojoulesPerKilocalorie = 4.184;

// Numbers as the dialog shows them: without thousands separators, so that
// they read back unchanged.
QString numberText(double value, int decimals, QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// A positive price that the currency's decimals would show as "0" shows two
// decimals, so that it is not taken for a product without a price.
QString priceText(float price, const NumberFormat& format)
{
    const QString text = numberText(price, format.priceDecimals, format.locale);
    return text == QLatin1String("0") ? numberText(price, 2, format.locale) : text;
}

std::optional<double> parseDecimal(const QString& text, QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A whole number, also a negative or huge one, for the range check to
// judge; an empty text is 0.
std::optional<double> parseWholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    const std::optional<double> value = parseDecimal(trimmed, QLocale::c());
    return value && *value == std::trunc(*value) ? value : std::nullopt;
}

// NaN is in no range.
bool inRange(double value, double max)
{
    return value >= 0 && value <= max;
}

// A whole number from 0 to the largest T; an empty text is 0.
template <class T>
std::optional<T> parseWhole(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return T{0};
    bool ok = false;
    const qulonglong value = trimmed.toULongLong(&ok);
    if (!ok || value > static_cast<qulonglong>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(value);
}

QString dateFormatWithFullYear(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The locale's short date format that reads days and months of one or two
// digits and years of `yearDigits`.
QString lenientDateFormat(const QLocale& locale, int yearDigits)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString lenient;
    for (qsizetype i = 0; i < format.size();) {
        const QChar letter = format.at(i);
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == letter)
            ++run;
        if (letter == u'y')
            lenient += QString(yearDigits, u'y');
        else if ((letter == u'd' || letter == u'M') && run <= 2)
            lenient += letter; // "d" and "M" read one digit or two
        else
            lenient += format.mid(i, run);
        i += run;
    }
    return lenient;
}

// The data files keep line ends as CR LF; the dialog's text box uses LF.
QString withLfLineEnds(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

Text withCrLfLineEnds(const QString& text)
{
    return toCp1252(withLfLineEnds(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

Refusal refusal(ProductField field, const std::string& message)
{
    return {field, fromCp1252(message)};
}

// The first text the data file could not hold, in the order of the form.
std::optional<Refusal> firstUnkeepableText(const ProductForm& form, const Texts& texts)
{
    const std::pair<ProductField, const QString&> fields[] = {
        {ProductField::Caption, form.caption},
        {ProductField::Unit, form.unit},
        {ProductField::Comments, form.comments},
        {ProductField::PictureFile, form.pictureFile},
    };
    for (const auto& [field, text] : fields) {
        if (const QStringList outside = charactersOutsideCp1252(text); !outside.isEmpty())
            return Refusal{field, charactersNotKeptMessage(texts.cp1252(msg::CharactersNotKept), outside)};
    }
    return std::nullopt;
}

// Missing texts, the coupon's date and the barcode's length, told in this
// order; a wrong barcode length outweighs everything before it.
std::optional<Refusal> firstMissingOrWrong(const ProductForm& form, const Texts& texts, const Settings& settings,
                                           QDate today, const QLocale& locale)
{
    std::optional<Refusal> found;
    if (isBlank(form.caption)) {
        found = refusal(ProductField::Caption, texts.cp1252(msg::ProductNameMissing));
    } else if (isBlank(form.amount)) {
        found = refusal(ProductField::Amount, texts.cp1252(msg::ProductAmountMissing));
    } else if (isBlank(form.unit)) {
        found = refusal(ProductField::Unit, texts.cp1252(msg::ProductUnitMissing));
    } else if (settings.ShowCoupons && form.coupon) {
        const std::optional<QDate> expires = parseCouponDate(form.couponDate, locale);
        if (!expires)
            found = refusal(ProductField::CouponDate, texts.cp1252(msg::CouponDateInvalid));
        else if (today > *expires)
            found = refusal(ProductField::CouponDate, texts.cp1252(msg::CouponExpired));
    }
    const int32_t digits = settings.Digits;
    if (!form.barcode.isEmpty() && form.barcode.size() != digits) {
        found = refusal(ProductField::Barcode,
                        texts.cp1252(msg::BarcodeLengthStart) + std::to_string(digits)
                            + texts.cp1252(msg::BarcodeLengthEnd) + "\r\n\r\n" + texts.cp1252(msg::BarcodeLengthHint));
    }
    return found;
}

// A number field's value: none when it is a number from 0 to `max`,
// otherwise the refusal that says what is wrong.
std::optional<Refusal> numberRefusal(ProductField field, const std::optional<double>& value, double max,
                                     const Texts& texts, const QLocale& locale)
{
    if (!value)
        return refusal(field, texts.cp1252(msg::ProductNumberInvalid));
    if (inRange(*value, max))
        return std::nullopt;
    return Refusal{field, texts.text(msg::NumberOutOfRange).arg(numberText(0, 0, locale), numberText(max, 0, locale))};
}

// Whether another product of the same category has the name, compared
// without surrounding blanks and letter case.
bool nameTaken(const QString& caption, const ProductTarget& target)
{
    const bool isNew = target.mode == DialogMode::NewProduct;
    const PItem* category = isNew ? target.category : target.product->Parent;
    const PProduct* self = isNew ? nullptr : target.product;
    const QString name = caption.trimmed().toUpper();
    for (const PItem* node = category ? category->FirstChild : nullptr; node; node = node->Next) {
        const auto* other = as<PProduct>(node);
        if (other && other != self && fromCp1252(other->Caption).trimmed().toUpper() == name)
            return true;
    }
    return false;
}

} // namespace

QString amountText(const PProduct& product, const NumberFormat& format)
{
    const double whole = product.Amount;
    if (product.AmountDen == 0)
        return numberText(whole, format.amountDecimals, format.locale);
    const QString fraction = QString::number(product.AmountNum) + QLatin1Char('/') + QString::number(product.AmountDen);
    if (whole == 0)
        return fraction;
    const int decimals = whole == std::trunc(whole) ? 0 : format.amountDecimals;
    return numberText(whole, decimals, format.locale) + QLatin1Char(' ') + fraction;
}

ProductForm productForm(const PProduct& p, const NumberFormat& format)
{
    ProductForm form;
    form.caption = fromCp1252(p.Caption);
    form.amount = amountText(p, format);
    form.unit = fromCp1252(p.UnitName);
    form.price = p.Price > 0 ? priceText(p.Price, format) : QStringLiteral("0");
    form.barcode = p.Barcode > 0 ? QString::number(p.Barcode) : QString();
    form.coupon = p.Coupon;
    if (p.Coupon)
        form.couponDate = couponDateText(toQDateTime(p.CouponExpires).date(), format.locale);
    form.energy = QString::number(p.Energy);
    form.carbo = QString::number(p.Carbo);
    form.proteines = QString::number(p.Proteines);
    form.fat = QString::number(p.Fat);
    form.comments = withLfLineEnds(fromCp1252(p.Comments));
    form.pictureFile = fromCp1252(p.PictureFile);
    return form;
}

ProductForm newProductForm(const QString& defaultUnit, const NumberFormat& format)
{
    const PProduct blank;
    ProductForm form = productForm(blank, format);
    form.amount = QStringLiteral("1");
    form.unit = defaultUnit;
    return form;
}

std::optional<AmountEntry> parseAmount(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    const qsizetype slash = trimmed.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        const std::optional<double> whole = parseDecimal(trimmed, locale);
        return whole ? std::optional(AmountEntry{*whole}) : std::nullopt;
    }
    // "W N/D" or "N/D": W up to the first blank, N from there to the slash.
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    if (blank > slash)
        return std::nullopt;
    const QString wholeText = trimmed.left(std::max<qsizetype>(blank, 0));
    const QString numText = trimmed.mid(blank + 1, slash - blank - 1);
    const QString denText = trimmed.mid(slash + 1);
    const std::optional<double> whole = wholeText.isEmpty() ? 0.0 : parseDecimal(wholeText, locale);
    const std::optional<uint16_t> num = parseWhole<uint16_t>(numText);
    const std::optional<uint16_t> den = parseWhole<uint16_t>(denText);
    if (!whole || !num || !den)
        return std::nullopt;
    return AmountEntry{*whole, *num, *den};
}

std::optional<double> parsePrice(const QString& text)
{
    QString price = text.trimmed();
    if (price.isEmpty())
        return 0.0;
    if (const qsizetype comma = price.indexOf(QLatin1Char(',')); comma >= 0)
        price[comma] = QLatin1Char('.');
    return parseDecimal(price, QLocale::c());
}

QString couponDateText(QDate date, const QLocale& locale)
{
    return locale.toString(date, dateFormatWithFullYear(locale));
}

std::optional<QDate> parseCouponDate(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    if (const QDate date = locale.toDate(trimmed, lenientDateFormat(locale, 4)); date.isValid())
        return date;
    // Two-digit years read as 19yy.
    if (const QDate date = locale.toDate(trimmed, lenientDateFormat(locale, 2)); date.isValid())
        return date.addYears(100);
    return std::nullopt;
}

std::optional<QString> kilocaloriesFromKilojoules(const QString& kilojoules)
{
    bool ok = false;
    const double value = kilojoules.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return QString::number(std::llround(value / KilojoulesPerKilocalorie));
}

std::variant<ProductValues, Refusal> readProductForm(const ProductForm& form, const ProductTarget& target,
                                                     const Texts& texts, const Settings& settings, QDate today,
                                                     const QLocale& locale)
{
    if (std::optional<Refusal> found = firstUnkeepableText(form, texts))
        return *found;
    if (std::optional<Refusal> found = firstMissingOrWrong(form, texts, settings, today, locale))
        return *found;

    ProductValues values;
    const std::optional<AmountEntry> amount = parseAmount(form.amount, locale);
    if (!amount)
        return refusal(ProductField::Amount, texts.cp1252(msg::ProductAmountInvalid));
    if (auto found = numberRefusal(ProductField::Amount, amount->effective(), MaxAmount, texts, locale))
        return *found;
    values.amount = *amount;

    const std::optional<double> price = parsePrice(form.price);
    if (std::optional<Refusal> found = numberRefusal(ProductField::Price, price, MaxPrice, texts, locale))
        return *found;
    values.price = static_cast<float>(*price);
    const std::optional<int64_t> barcode = parseWhole<int64_t>(form.barcode);
    if (!barcode)
        return refusal(ProductField::Barcode, texts.cp1252(msg::ProductNumberInvalid));
    values.barcode = *barcode;
    const std::tuple<ProductField, const QString&, uint16_t&> nutrition[] = {
        {ProductField::Energy, form.energy, values.energy},
        {ProductField::Carbo, form.carbo, values.carbo},
        {ProductField::Proteines, form.proteines, values.proteines},
        {ProductField::Fat, form.fat, values.fat},
    };
    for (const auto& [field, text, value] : nutrition) {
        const std::optional<double> number = parseWholeNumber(text);
        if (std::optional<Refusal> found = numberRefusal(field, number, MaxNutritionValue, texts, locale))
            return *found;
        value = static_cast<uint16_t>(*number);
    }

    if (nameTaken(form.caption, target))
        return Refusal{ProductField::Caption, texts.text(msg::ProductNameTaken), true};

    values.caption = toCp1252(form.caption.trimmed());
    values.unit = toCp1252(form.unit.trimmed());
    if (settings.ShowCoupons) {
        CouponEntry coupon{form.coupon};
        if (coupon.on)
            coupon.expires = fromQDateTime(QDateTime(*parseCouponDate(form.couponDate, locale), QTime(0, 0), Qt::UTC));
        values.coupon = coupon;
    }
    values.comments = withCrLfLineEnds(form.comments);
    values.pictureFile = toCp1252(form.pictureFile);
    return values;
}

PProduct* storeProduct(const ProductValues& values, const ProductTarget& target, const Settings& settings)
{
    PProduct* product = target.product;
    if (target.mode == DialogMode::NewProduct) {
        product = emplaceChild<PProduct>(target.category);
        product->Level = target.category->Level + 1;
        product->OnList = settings.AddToList;
    }
    product->PictureFile = values.pictureFile;
    product->Caption = values.caption;
    product->Amount = static_cast<float>(values.amount.whole);
    product->AmountNum = values.amount.num;
    product->AmountDen = values.amount.den;
    product->UnitName = values.unit;
    product->Comments = values.comments;
    product->Fat = values.fat;
    product->Proteines = values.proteines;
    product->Carbo = values.carbo;
    product->Energy = values.energy;
    product->Barcode = values.barcode;
    product->Price = values.price;
    if (values.coupon) {
        product->Coupon = values.coupon->on;
        if (values.coupon->on)
            product->CouponExpires = values.coupon->expires;
    }
    if (target.mode == DialogMode::AddToList)
        product->OnList = true;
    return product;
}

} // namespace listrel

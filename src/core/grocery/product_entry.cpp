#include "product_entry.h"

#include "text/date_time.h"
#include "text/message_ids.h"
#include "text/text_codec.h"
#include "model/item_tree.h"

#include <cmath>
#include <limits>

namespace listrel {

namespace {

// Prices show the currency's two decimals.
constexpr int PriceDecimals = 2;
constexpr double KilojoulesPerKilocalorie = 4.184;

// Numbers as the dialog shows them: without thousands separators, so that
// they read back unchanged.
QString numberText(double value, int decimals, QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

std::optional<float> parseDecimal(const QString& text, QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const auto value = static_cast<float>(locale.toDouble(text, &ok));
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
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

// Missing texts, the coupon's date and the barcode's length, told in this
// order; a wrong barcode length outweighs everything before it.
std::optional<Refusal> firstMissingOrWrong(const ProductForm& form, const PProperties& props, QDate today,
                                           const QLocale& locale)
{
    std::optional<Refusal> refusal;
    if (isBlank(form.caption)) {
        refusal = Refusal{ProductField::Caption, props.getMsg(msg::ProductNameMissing)};
    } else if (isBlank(form.amount)) {
        refusal = Refusal{ProductField::Amount, props.getMsg(msg::ProductAmountMissing)};
    } else if (isBlank(form.unit)) {
        refusal = Refusal{ProductField::Unit, props.getMsg(msg::ProductUnitMissing)};
    } else if (props.settings.ShowCoupons && form.coupon) {
        const std::optional<QDate> expires = parseCouponDate(form.couponDate, locale);
        if (!expires)
            refusal = Refusal{ProductField::CouponDate, props.getMsg(msg::CouponDateInvalid)};
        else if (today > *expires)
            refusal = Refusal{ProductField::CouponDate, props.getMsg(msg::CouponExpired)};
    }
    const int32_t digits = props.settings.Digits;
    if (!form.barcode.isEmpty() && form.barcode.size() != digits) {
        refusal = Refusal{ProductField::Barcode,
                          props.getMsg(msg::BarcodeLengthStart) + std::to_string(digits)
                              + props.getMsg(msg::BarcodeLengthEnd) + "\r\n\r\n"
                              + props.getMsg(msg::BarcodeLengthHint)};
    }
    return refusal;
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
    form.price = numberText(p.Price > 0 ? p.Price : 0.0, PriceDecimals, format.locale);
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
        const std::optional<float> whole = parseDecimal(trimmed, locale);
        return whole ? std::optional(AmountEntry{*whole}) : std::nullopt;
    }
    // "W N/D" or "N/D": W up to the first blank, N from there to the slash.
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    if (blank > slash)
        return std::nullopt;
    const QString wholeText = trimmed.left(std::max<qsizetype>(blank, 0));
    const QString numText = trimmed.mid(blank + 1, slash - blank - 1);
    const QString denText = trimmed.mid(slash + 1);
    const std::optional<float> whole = wholeText.isEmpty() ? 0.0f : parseDecimal(wholeText, locale);
    const std::optional<uint16_t> num = parseWhole<uint16_t>(numText);
    const std::optional<uint16_t> den = parseWhole<uint16_t>(denText);
    if (!whole || !num || !den)
        return std::nullopt;
    return AmountEntry{*whole, *num, *den};
}

std::optional<float> parsePrice(const QString& text)
{
    QString price = text.trimmed();
    if (price.isEmpty())
        return 0.0f;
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
    if (const QDate date = locale.toDate(trimmed, dateFormatWithFullYear(locale)); date.isValid())
        return date;
    // The short format reads two-digit years as 19yy.
    if (const QDate date = locale.toDate(trimmed, QLocale::ShortFormat); date.isValid() && date.year() < 2000)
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
                                                     const PProperties& props, QDate today, const QLocale& locale)
{
    if (std::optional<Refusal> refusal = firstMissingOrWrong(form, props, today, locale))
        return *refusal;

    ProductValues values;
    const std::optional<AmountEntry> amount = parseAmount(form.amount, locale);
    if (!amount)
        return Refusal{ProductField::Amount, props.getMsg(msg::ProductAmountInvalid)};
    values.amount = *amount;

    std::optional<ProductField> notANumber;
    const auto readNumber = [&](ProductField field, const auto& parsed, auto& value) {
        if (notANumber)
            return;
        if (parsed)
            value = *parsed;
        else
            notANumber = field;
    };
    readNumber(ProductField::Price, parsePrice(form.price), values.price);
    readNumber(ProductField::Barcode, parseWhole<int64_t>(form.barcode), values.barcode);
    readNumber(ProductField::Energy, parseWhole<uint16_t>(form.energy), values.energy);
    readNumber(ProductField::Carbo, parseWhole<uint16_t>(form.carbo), values.carbo);
    readNumber(ProductField::Proteines, parseWhole<uint16_t>(form.proteines), values.proteines);
    readNumber(ProductField::Fat, parseWhole<uint16_t>(form.fat), values.fat);
    if (notANumber)
        return Refusal{*notANumber, props.getMsg(msg::ProductNumberInvalid)};

    if (nameTaken(form.caption, target))
        return Refusal{ProductField::Caption, props.getMsg(msg::ProductNameTaken), true};

    values.caption = toCp1252(form.caption.trimmed());
    values.unit = toCp1252(form.unit.trimmed());
    if (props.settings.ShowCoupons) {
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
    product->Amount = values.amount.whole;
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

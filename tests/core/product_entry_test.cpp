// SPDX-License-Identifier: GPL-3.0-or-later
#include "grocery/product_entry.h"
#include "message_texts.h"
#include "text/date_time.h"
#include "text/message_ids.h"
#include "tree_builders.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace listrel {
namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
const QDate Today(2026, 3, 14);

using test::loadMessageIds;

QString text(int32_t id)
{
    return QString::fromStdString(test::text(id));
}

QString rangeText(const char* max)
{
    return text(msg::NumberOutOfRange) + " 0-" + max;
}

ProductForm formOf(const QString& caption, const QString& amount, const QString& unit)
{
    ProductForm form;
    form.caption = caption;
    form.amount = amount;
    form.unit = unit;
    return form;
}

struct AmountCase {
    const char* text;
    const QLocale& locale;
    std::optional<AmountEntry> expected;
};

TEST(ProductAmount, IsADecimalNumberOfTheLocaleOrAFraction)
{
    const AmountCase cases[] = {
        {"2.5", English, AmountEntry{2.5f}},    {"2,5", German, AmountEntry{2.5f}},
        {" 3 ", English, AmountEntry{3}},       {"1 1/2", English, AmountEntry{1, 1, 2}},
        {"1/2", English, AmountEntry{0, 1, 2}}, {"1,5 1/4", German, AmountEntry{1.5f, 1, 4}},
        {"2 /", English, AmountEntry{2, 0, 0}}, // empty parts count 0
        {"2,5", English, std::nullopt},         {"2.5", German, std::nullopt},
        {"1,000", English, std::nullopt}, // no thousands separators
        {"abc", English, std::nullopt},         {"", English, std::nullopt},
        {"1/2 3", English, std::nullopt},       {"1 70000/2", English, std::nullopt}, // the fraction's parts are 16-bit
        {"1e39", English, AmountEntry{1e39}}, // read for the range check to refuse
        {"-5", English, AmountEntry{-5}},
    };
    for (const AmountCase& c : cases) {
        const std::optional<AmountEntry> amount = parseAmount(QString::fromLatin1(c.text), c.locale);
        ASSERT_EQ(amount.has_value(), c.expected.has_value()) << c.text;
        if (!amount)
            continue;
        EXPECT_EQ(amount->whole, c.expected->whole) << c.text;
        EXPECT_EQ(amount->num, c.expected->num) << c.text;
        EXPECT_EQ(amount->den, c.expected->den) << c.text;
    }
}

TEST(ProductPrice, TakesTheFirstCommaAsDecimalPointInAnyLocale)
{
    const QLocale saved;
    QLocale::setDefault(German);
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"2,5", 2.5},        {"2.5", 2.5}, {"1,99", 1.99},          {"", 0.0},
        {" 3 ", 3.0},        {"-1", -1.0}, {"1,2,3", std::nullopt}, {"1.000,5", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& [price, expected] : cases)
        EXPECT_EQ(parsePrice(QString::fromLatin1(price)), expected) << price;
    QLocale::setDefault(saved);
}

TEST(ProductEnergy, KilojoulesBecomeRoundedKilocalories)
{
    EXPECT_EQ(kilocaloriesFromKilojoules("1000"), "239");
    EXPECT_EQ(kilocaloriesFromKilojoules(" 4184 "), "1000") << "no thousands separator";
    EXPECT_EQ(kilocaloriesFromKilojoules("2"), "0");
    EXPECT_EQ(kilocaloriesFromKilojoules(""), std::nullopt);
    EXPECT_EQ(kilocaloriesFromKilojoules("abc"), std::nullopt);
}

TEST(CouponDate, IsTheShortDateWithAFullYear)
{
    const QDate date(2026, 12, 24);
    EXPECT_EQ(couponDateText(date, English), "12/24/2026");
    EXPECT_EQ(couponDateText(date, German), "24.12.2026");
    EXPECT_EQ(parseCouponDate("12/24/2026", English), date);
    EXPECT_EQ(parseCouponDate("24.12.2026", German), date);
    EXPECT_EQ(parseCouponDate("24.12.26", German), date) << "a two-digit year is this century's";
    EXPECT_EQ(parseCouponDate("31.02.2026", German), std::nullopt);
    EXPECT_EQ(parseCouponDate("", English), std::nullopt);
}

TEST(CouponDate, EveryValidShortDateOfTheLocaleIsRead)
{
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QDate date(2026, 3, 5);
    const std::tuple<const char*, const QLocale&, std::optional<QDate>> cases[] = {
        {"3/5/2026", English, date},
        {"03/05/2026", English, date},
        {"3/5/26", English, date},
        {" 3/5/26 ", English, date},
        {"5.3.2026", German, date},
        {"05.03.2026", German, date},
        {"5.3.26", German, date},
        {"05/03/26", british, date},
        {"5/3/2026", british, date},
        {"13/5/2026", English, std::nullopt},
        {"5/3/202", English, std::nullopt},
        {"3/5", English, std::nullopt},
        {"5.3.2026", English, std::nullopt},
    };
    for (const auto& [typed, locale, expected] : cases)
        EXPECT_EQ(parseCouponDate(typed, locale), expected) << typed << " " << locale.name().toStdString();
}

TEST(ProductForm, ShowsTheProduct)
{
    PProduct p;
    p.Caption = "Mineral water";
    p.Amount = 1;
    p.AmountNum = 1;
    p.AmountDen = 2;
    p.UnitName = "l";
    p.Price = 0.49f;
    p.Barcode = 4001234567890;
    p.Coupon = true;
    p.CouponExpires = fromQDateTime(QDateTime(QDate(2026, 12, 24), QTime(0, 0)));
    p.Energy = 12;
    p.Comments = "still\r\ncold";
    p.PictureFile = "/pictures/water.jpg";

    const ProductForm form = productForm(p, {English, 2});
    EXPECT_EQ(form.caption, "Mineral water");
    EXPECT_EQ(form.amount, "1 1/2") << "the fraction is shown, so that what is confirmed is what was seen";
    EXPECT_EQ(form.unit, "l");
    EXPECT_EQ(form.price, "0.49");
    EXPECT_EQ(form.barcode, "4001234567890");
    EXPECT_TRUE(form.coupon);
    EXPECT_EQ(form.couponDate, "12/24/2026");
    EXPECT_EQ(form.energy, "12");
    EXPECT_EQ(form.fat, "0");
    EXPECT_EQ(form.comments, "still\ncold");
    EXPECT_EQ(form.pictureFile, "/pictures/water.jpg");

    p.Price = 0;
    p.Barcode = 0;
    p.Coupon = false;
    const ProductForm zero = productForm(p, {English, 2});
    EXPECT_EQ(zero.price, "0") << "no price shows as 0";
    EXPECT_EQ(zero.barcode, "");
    EXPECT_EQ(zero.couponDate, "");
}

TEST(ProductForm, PriceShowsTheCurrencysDecimals)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    const QLocale kuwaiti(QLocale::Arabic, QLocale::Kuwait);
    const std::tuple<float, const QLocale&, const char*> cases[] = {
        {2.99f, English, "2.99"}, {2.99f, German, "2,99"},  {298, japanese, "298"}, {2.99f, japanese, "3"},
        {1.5f, kuwaiti, "١٫٥٠٠"}, {0.3f, japanese, "0.30"}, // a price is never shown as no price
    };
    for (const auto& [price, locale, shown] : cases) {
        PProduct p;
        p.Price = price;
        EXPECT_EQ(productForm(p, {locale, 2}).price, QString::fromUtf8(shown)) << price << locale.name().toStdString();
    }
}

TEST(ProductForm, AmountTextReadsBackAsItIsShown)
{
    struct Case {
        float whole;
        uint16_t num, den;
        int decimals;
        const QLocale& locale;
        const char* expected;
    };
    const Case cases[] = {
        {1.5f, 0, 0, 2, English, "1.50"}, {1234.5f, 0, 0, 2, English, "1234.50"}, {2.5f, 0, 0, 2, German, "2,50"},
        {2.25f, 0, 0, 0, English, "2"},   {0, 3, 4, 2, English, "3/4"},           {2.5f, 1, 4, 2, German, "2,50 1/4"},
    };
    for (const Case& c : cases) {
        PProduct p;
        p.Amount = c.whole;
        p.AmountNum = c.num;
        p.AmountDen = c.den;
        const QString shown = amountText(p, {c.locale, c.decimals});
        EXPECT_EQ(shown, c.expected);
        if (c.decimals == 2) {
            EXPECT_TRUE(parseAmount(shown, c.locale)) << c.expected;
        }
    }
}

TEST(ProductForm, NewProductStartsWithOneOfTheDefaultUnit)
{
    const ProductForm form = newProductForm("piece", {English, 2});
    EXPECT_EQ(form.caption, "");
    EXPECT_EQ(form.amount, "1");
    EXPECT_EQ(form.unit, "piece");
    EXPECT_EQ(form.price, "0");
    EXPECT_FALSE(form.coupon);
    EXPECT_EQ(form.comments, "");
}

class ProductEntry : public testing::Test {
protected:
    void SetUp() override
    {
        loadMessageIds(props);
        dairy = test::add<PCategory>(props.Trees.GroceryTree.get(), "Dairy");
        milk = test::addProduct(dairy, "MILK ");
        butter = test::addProduct(dairy, "Butter");
        fruit = test::add<PCategory>(props.Trees.GroceryTree.get(), "Fruit");
        form = formOf("Cream", "2", "cup");
    }

    std::variant<ProductValues, Refusal> read(const ProductTarget& target)
    {
        return readProductForm(form, target, props.texts(), props.settings, Today, English);
    }

    // The refusal of the form for a new dairy product, if any.
    std::optional<Refusal> refusal(const ProductTarget& target = {DialogMode::NewProduct, nullptr, nullptr})
    {
        ProductTarget t = target;
        if (t.mode == DialogMode::NewProduct && !t.category)
            t.category = dairy;
        auto result = read(t);
        if (auto* refused = std::get_if<Refusal>(&result))
            return *refused;
        return std::nullopt;
    }

    PProduct* confirm(const ProductTarget& target)
    {
        auto result = read(target);
        EXPECT_TRUE(std::holds_alternative<ProductValues>(result));
        return storeProduct(std::get<ProductValues>(result), target, props.settings);
    }

    PProperties props;
    PCat* dairy = nullptr;
    PCat* fruit = nullptr;
    PProduct* milk = nullptr;
    PProduct* butter = nullptr;
    ProductForm form;
};

TEST_F(ProductEntry, ChecksInTheOrderTheUserIsTold)
{
    const QString barcodeMessage = text(1006) + "13" + text(1007) + "\r\n\r\n" + text(1008);
    const QString notKept = text(msg::CharactersNotKept);
    struct Case {
        const char* what;
        ProductField field;
        QString message;
        void (*change)(ProductForm&);
    };
    const Case cases[] = {
        {"all missing", ProductField::Caption, text(1001), [](ProductForm& f) { f.caption = f.amount = f.unit = ""; }},
        {"blank name", ProductField::Caption, text(1001), [](ProductForm& f) { f.caption = "  "; }},
        {"no amount", ProductField::Amount, text(1002),
         [](ProductForm& f) {
             f.amount = " ";
             f.unit = "";
         }},
        {"no unit", ProductField::Unit, text(1003),
         [](ProductForm& f) {
             f.unit = "";
             f.amount = "x";
         }},
        {"coupon date", ProductField::CouponDate, text(1004),
         [](ProductForm& f) {
             f.coupon = true;
             f.couponDate = "soon";
         }},
        {"coupon expired", ProductField::CouponDate, text(1005),
         [](ProductForm& f) {
             f.coupon = true;
             f.couponDate = "3/13/2026";
         }},
        {"barcode outweighs the rest", ProductField::Barcode, barcodeMessage,
         [](ProductForm& f) {
             f.caption = "";
             f.barcode = "123";
         }},
        {"barcode outweighs the coupon", ProductField::Barcode, barcodeMessage,
         [](ProductForm& f) {
             f.coupon = true;
             f.barcode = "12345678901234";
         }},
        {"amount not a number", ProductField::Amount, text(1009),
         [](ProductForm& f) {
             f.amount = "1..5";
             f.price = "x";
         }},
        {"price not a number", ProductField::Price, text(1107),
         [](ProductForm& f) {
             f.price = ".";
             f.energy = "x";
         }},
        {"barcode before energy", ProductField::Barcode, text(1107),
         [](ProductForm& f) {
             f.barcode = "123456789012a";
             f.energy = "x";
         }},
        {"energy beyond 16 bits", ProductField::Energy, rangeText("65535"),
         [](ProductForm& f) {
             f.energy = "65536";
             f.fat = "x";
         }},
        {"energy far beyond", ProductField::Energy, rangeText("65535"), [](ProductForm& f) { f.energy = "999999"; }},
        {"negative carbohydrates", ProductField::Carbo, rangeText("65535"),
         [](ProductForm& f) {
             f.carbo = "-1";
             f.fat = "x";
         }},
        {"negative amount", ProductField::Amount, rangeText("1000000"),
         [](ProductForm& f) {
             f.amount = "-5";
             f.price = "-1";
         }},
        {"pasted huge negative amount", ProductField::Amount, rangeText("1000000"),
         [](ProductForm& f) { f.amount = "-3e38"; }},
        {"infinite amount", ProductField::Amount, rangeText("1000000"), [](ProductForm& f) { f.amount = "1e39"; }},
        {"NaN amount", ProductField::Amount, rangeText("1000000"), [](ProductForm& f) { f.amount = "nan"; }},
        {"fraction beyond the largest amount", ProductField::Amount, rangeText("1000000"),
         [](ProductForm& f) { f.amount = "1000000 1/2"; }},
        {"negative price", ProductField::Price, rangeText("1000000"),
         [](ProductForm& f) {
             f.price = "-0,01";
             f.energy = "x";
         }},
        {"infinite price", ProductField::Price, rangeText("1000000"), [](ProductForm& f) { f.price = "1e39"; }},
        {"NaN price", ProductField::Price, rangeText("1000000"), [](ProductForm& f) { f.price = "nan"; }},
        {"name the files cannot hold", ProductField::Caption, notKept + " Ł ź 寿 司",
         [](ProductForm& f) {
             f.caption = "Łódź 寿司 €";
             f.unit = "寿";
             f.caption.append(u'ź');
         }},
        {"unit", ProductField::Unit, notKept + " ✓",
         [](ProductForm& f) {
             f.caption = "";
             f.unit = "✓ kg";
         }},
        {"comments", ProductField::Comments, notKept + " 🍣",
         [](ProductForm& f) {
             f.comments = "fresh\n🍣 for sushi";
             f.barcode = "1";
         }},
        {"picture file", ProductField::PictureFile, notKept + " 日 本",
         [](ProductForm& f) {
             f.pictureFile = "/pictures/日本.jpg";
             f.amount = "";
         }},
        {"proteins", ProductField::Proteines, text(1107),
         [](ProductForm& f) {
             f.proteines = "1.5";
             f.fat = "x";
         }},
        {"fat", ProductField::Fat, text(1107), [](ProductForm& f) { f.fat = "1a"; }},
        {"conversion before the name", ProductField::Amount, text(1009),
         [](ProductForm& f) {
             f.caption = "milk";
             f.amount = "x";
         }},
    };
    for (const Case& c : cases) {
        form = formOf("Cream", "2", "cup");
        c.change(form);
        const std::optional<Refusal> refused = refusal();
        ASSERT_TRUE(refused) << c.what;
        EXPECT_EQ(refused->field, c.field) << c.what;
        EXPECT_EQ(refused->text, c.message) << c.what;
        EXPECT_FALSE(refused->selectText) << c.what;
    }
}

TEST_F(ProductEntry, CouponExpiringTodayIsAcceptedAndHiddenCouponsAreNotChecked)
{
    form.coupon = true;
    form.couponDate = "3/14/2026";
    EXPECT_FALSE(refusal());
    form.couponDate = "nonsense";
    props.settings.ShowCoupons = false;
    EXPECT_FALSE(refusal()) << "a coupon the user cannot see cannot hold up the dialog";
}

TEST_F(ProductEntry, BarcodeMustFitSixtyFourBits)
{
    props.settings.Digits = 19;
    form.barcode = "9223372036854775807";
    EXPECT_FALSE(refusal());
    form.barcode = "9223372036854775808";
    ASSERT_TRUE(refusal());
    EXPECT_EQ(refusal()->field, ProductField::Barcode);
}

TEST_F(ProductEntry, NameTakenByAnotherProductOfTheSameCategory)
{
    for (const char* name : {"milk", " Milk", "MILK"}) {
        form.caption = name;
        const std::optional<Refusal> refused = refusal();
        ASSERT_TRUE(refused) << name;
        EXPECT_EQ(refused->field, ProductField::Caption);
        EXPECT_EQ(refused->text, text(1045));
        EXPECT_TRUE(refused->selectText);
    }
    form.caption = "Milk";
    EXPECT_FALSE(refusal({DialogMode::NewProduct, nullptr, fruit})) << "another category";
    EXPECT_FALSE(refusal({DialogMode::Properties, milk, nullptr})) << "the product itself";
    EXPECT_FALSE(refusal({DialogMode::AddToList, milk, fruit})) << "the product's own category counts";
    EXPECT_TRUE(refusal({DialogMode::Properties, butter, fruit}));
}

TEST_F(ProductEntry, NewProductGoesLastIntoTheCategory)
{
    for (bool addToList : {true, false}) {
        props.settings.AddToList = addToList;
        form.caption = addToList ? " Cream " : "Yoghurt";
        PProduct* created = confirm({DialogMode::NewProduct, nullptr, dairy});
        EXPECT_EQ(dairy->LastChild, created);
        EXPECT_EQ(created->Parent, dairy);
        EXPECT_EQ(created->OnList, addToList);
    }
    EXPECT_EQ(as<PProduct>(dairy->LastChild->Prev)->Caption, "Cream");
}

TEST_F(ProductEntry, ConfirmWritesEveryField)
{
    form = {" Whole milk ",
            "1 1/2",
            " l ",
            "1,19",
            "4001234567890",
            true,
            "3/21/2026",
            "64",
            "5",
            "3",
            "4",
            "fresh\nfrom the farm",
            "/pictures/milk.jpg"};
    PProduct* stored = confirm({DialogMode::Properties, milk, nullptr});
    EXPECT_EQ(stored, milk);
    EXPECT_EQ(milk->Caption, "Whole milk");
    EXPECT_EQ(milk->Amount, 1);
    EXPECT_EQ(milk->AmountNum, 1);
    EXPECT_EQ(milk->AmountDen, 2);
    EXPECT_EQ(milk->UnitName, "l");
    EXPECT_EQ(milk->Price, 1.19f);
    EXPECT_EQ(milk->Barcode, 4001234567890);
    EXPECT_TRUE(milk->Coupon);
    EXPECT_EQ(toQDateTime(milk->CouponExpires).date(), QDate(2026, 3, 21));
    EXPECT_EQ(milk->Energy, 64);
    EXPECT_EQ(milk->Carbo, 5);
    EXPECT_EQ(milk->Proteines, 3);
    EXPECT_EQ(milk->Fat, 4);
    EXPECT_EQ(milk->Comments, "fresh\r\nfrom the farm");
    EXPECT_EQ(milk->PictureFile, "/pictures/milk.jpg");
    EXPECT_FALSE(milk->OnList) << "properties leave the list alone";

    form = formOf("Milk", "2", "l");
    confirm({DialogMode::AddToList, milk, nullptr});
    EXPECT_TRUE(milk->OnList);
    EXPECT_EQ(milk->amount(), 2.0f) << "a plain number leaves no fraction behind";
    EXPECT_EQ(milk->Barcode, 0) << "empty numbers are 0";
    EXPECT_EQ(milk->Price, 0);
    EXPECT_FALSE(milk->Coupon);
    EXPECT_EQ(toQDateTime(milk->CouponExpires).date(), QDate(2026, 3, 21)) << "an unticked coupon keeps its date";
}

TEST_F(ProductEntry, HiddenCouponStaysAsItWas)
{
    milk->Coupon = true;
    milk->CouponExpires = 100;
    props.settings.ShowCoupons = false;
    form.caption = "Milk";
    confirm({DialogMode::Properties, milk, nullptr});
    EXPECT_TRUE(milk->Coupon);
    EXPECT_EQ(milk->CouponExpires, 100);
    PProduct* created = confirm({DialogMode::NewProduct, nullptr, fruit});
    EXPECT_FALSE(created->Coupon);
}

TEST_F(ProductEntry, UnchangedFormLeavesTheProductAsItWas)
{
    milk->Caption = "Mineral water";
    milk->Amount = 1;
    milk->AmountNum = 1;
    milk->AmountDen = 2;
    milk->UnitName = "l";
    milk->Price = 0.49f;
    milk->Barcode = 4001234567890;
    milk->Comments = "a\r\nb";
    for (const QLocale& locale : {English, German}) {
        form = productForm(*milk, {locale, 2});
        auto result = readProductForm(form, {DialogMode::Properties, milk, nullptr}, props.texts(), props.settings,
                                      Today, locale);
        ASSERT_TRUE(std::holds_alternative<ProductValues>(result));
        storeProduct(std::get<ProductValues>(result), {DialogMode::Properties, milk, nullptr}, props.settings);
        EXPECT_EQ(milk->Caption, "Mineral water");
        EXPECT_EQ(milk->amount(), 1.5f);
        EXPECT_EQ(milk->AmountDen, 2);
        EXPECT_EQ(milk->Price, 0.49f);
        EXPECT_EQ(milk->Barcode, 4001234567890);
        EXPECT_EQ(milk->Comments, "a\r\nb");
    }
}

} // namespace
} // namespace listrel

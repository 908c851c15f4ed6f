// SPDX-License-Identifier: GPL-3.0-or-later
#include "product_dialog.h"

#include "ui_product_dialog.h"

#include "app/caption_table.h"
#include "health/food_table_dialog.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "platform/picture_frame.h"
#include "platform/text_edge.h"
#include "recipes/pick_list.h"
#include "recipes/pick_list_dialog.h"
#include "text/message_ids.h"

#include <algorithm>

namespace listrel::ui {

namespace {

// The longest texts the user may type; the barcode's is the Digits preference.
constexpr int CaptionLength = 100;
constexpr int AmountLength = 8;
constexpr int UnitLength = 15;
constexpr int PriceLength = 10;
constexpr int EnergyLength = 6;
// GramsLength limits each of the carbohydrate, protein and fat boxes.
constexpr int GramsLength = 3;

// Makes the date box wide enough for the longest date of the locale, its
// frame and its cursor.
void fitToDates(QLineEdit* box, const QLocale& locale)
{
    const QFontMetrics metrics = box->fontMetrics();
    // A date whose day and month both have two digits is used as the widest case for the locale's
    // format.
    const QString longest = couponDateText(QDate(2088, 12, 28), locale);
    // Four average character widths are added as room for the frame and the cursor.
    box->setMinimumWidth(metrics.horizontalAdvance(longest) + 4 * metrics.averageCharWidth());
}

// Shows a stored text whole even when it is longer than the user may type,
// so that confirming without a change does not cut it.
void showText(QLineEdit* box, const QString& text, int maxLength)
{
    // The limit grows to fit a longer stored text. For example, with PriceLength 10 and a stored
    // price of 12 characters, the limit becomes 12.
    box->setMaxLength(std::max(maxLength, static_cast<int>(text.size())));
    box->setText(text);
}

} // namespace

ProductDialog::ProductDialog(PProperties& props, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ProductDialog>())
    , props_(props)
    , texts_(props.texts())
{
    ui->setupUi(this);
    // The picture frame draws into the dialog's frame and label; showPicture and the auto-size box
    // drive it.
    picture_ = new PictureFrame(ui->pictureFrame, ui->productPicture);

    // The amount and price boxes accept decimal input; the barcode and nutrition boxes accept
    // digits only.
    KeyFilter::install(ui->amountCombo, KeyRule::DecimalNumber);
    KeyFilter::install(ui->priceEdit, KeyRule::DecimalNumber);
    for (QLineEdit* wholeNumber : {ui->barcodeEdit, ui->energyEdit, ui->carboEdit, ui->proteinEdit, ui->fatEdit})
        KeyFilter::install(wholeNumber, KeyRule::Digits);

    connect(ui->okButton, &QPushButton::clicked, this, &ProductDialog::onOkClicked);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->editUnitsButton, &QToolButton::clicked, this, &ProductDialog::onEditUnitsClicked);
    connect(ui->convertEnergyButton, &QPushButton::clicked, this, &ProductDialog::onConvertEnergyClicked);
    connect(ui->lookUpButton, &QPushButton::clicked, this, &ProductDialog::onLookUpClicked);
    connect(ui->couponCheck, &QCheckBox::clicked, this, &ProductDialog::onCouponClicked);
    connect(ui->loadPictureButton, &QPushButton::clicked, this, &ProductDialog::onLoadPictureClicked);
    connect(ui->clearPictureButton, &QPushButton::clicked, this, &ProductDialog::onClearPictureClicked);
    connect(ui->autoSizeCheck, &QCheckBox::toggled, picture_, &PictureFrame::setAutoSize);
}

ProductDialog::~ProductDialog() = default;

PProduct* ProductDialog::execute(int mode, PProduct* product, PCat* category, const QString& barcode)
{
    const bool isNew = mode == DialogMode::NewProduct;
    // A new product needs a category to go into; editing or adding to the list needs a product.
    // Otherwise no dialog is shown and the result is null.
    if (isNew ? !category : !product)
        return nullptr;
    target_ = {mode, isNew ? nullptr : product, category};
    // A preset barcode applies only to a new product.
    presetBarcode_ = isNew ? barcode : QString();
    // Reset first, so a cancelled dialog returns null; only onOkClicked sets this.
    confirmed_ = nullptr;
    // Captions are applied again at each opening, so the current language is shown.
    applyCaptions(texts_, {this});
    prepare();
    exec();
    // The picture is dropped once the dialog closes; the next opening loads the product's own
    // picture again.
    showPicture(QString());
    return confirmed_;
}

void ProductDialog::prepare()
{
    const NumberFormat format{QLocale(), props_.settings.Decimals};
    // The unit pick list is reloaded at each opening, so edits made elsewhere appear.
    reloadUnits();
    showForm(target_.product ? productForm(*target_.product, format)
                             : newProductForm(texts_.text(msg::DefaultUnit), format));
    // A preset barcode replaces the one in the form.
    if (!presetBarcode_.isEmpty())
        ui->barcodeEdit->setText(presetBarcode_);
    ui->productTabs->setCurrentWidget(ui->propertiesTab);
    ui->couponCheck->setEnabled(props_.settings.ShowCoupons);
    fitToDates(ui->expiresEdit, format.locale);
    // When adding to the list, the product already exists, so focus starts on the amount instead
    // of the name.
    QLineEdit* first = target_.mode == DialogMode::AddToList ? ui->amountCombo->lineEdit() : ui->nameEdit;
    first->setFocus();
    first->selectAll();
}

void ProductDialog::showForm(const ProductForm& form)
{
    showText(ui->nameEdit, form.caption, CaptionLength);
    showText(ui->amountCombo->lineEdit(), form.amount, AmountLength);
    showText(ui->unitCombo->lineEdit(), form.unit, UnitLength);
    showText(ui->priceEdit, form.price, PriceLength);
    // The barcode's limit is the Digits preference, not a fixed length.
    showText(ui->barcodeEdit, form.barcode, props_.settings.Digits);
    ui->couponCheck->setChecked(form.coupon);
    ui->expiresEdit->setText(form.couponDate);
    // A coupon is only edited while coupons are shown.
    setCouponDateEnabled(form.coupon && props_.settings.ShowCoupons);
    showText(ui->energyEdit, form.energy, EnergyLength);
    showText(ui->carboEdit, form.carbo, GramsLength);
    showText(ui->proteinEdit, form.proteines, GramsLength);
    showText(ui->fatEdit, form.fat, GramsLength);
    ui->commentsEdit->setPlainText(form.comments);
    showPicture(form.pictureFile);
}

ProductForm ProductDialog::readForm() const
{
    ProductForm form;
    form.caption = ui->nameEdit->text();
    form.amount = ui->amountCombo->currentText();
    form.unit = ui->unitCombo->currentText();
    form.price = ui->priceEdit->text();
    form.barcode = ui->barcodeEdit->text();
    form.coupon = ui->couponCheck->isChecked();
    form.couponDate = ui->expiresEdit->text();
    form.energy = ui->energyEdit->text();
    form.carbo = ui->carboEdit->text();
    form.proteines = ui->proteinEdit->text();
    form.fat = ui->fatEdit->text();
    form.comments = ui->commentsEdit->toPlainText();
    form.pictureFile = picturePath_;
    return form;
}

void ProductDialog::reloadUnits()
{
    // clear() would also wipe the typed unit, so it is saved here and restored after the refill.
    const QString typed = ui->unitCombo->currentText();
    ui->unitCombo->clear();
    for (const Text& name : pickListEntries(props_.Trees.UnitList.get()))
        ui->unitCombo->addItem(shownText(name));
    ui->unitCombo->setEditText(typed);
}

void ProductDialog::setCouponDateEnabled(bool enabled)
{
    ui->expiresLabel->setEnabled(enabled);
    ui->expiresEdit->setEnabled(enabled);
}

void ProductDialog::focusField(ProductField field, bool selectText)
{
    // In the order of ProductField; a picture is corrected by loading another.
    QWidget* const fields[] = {ui->nameEdit,    ui->amountCombo, ui->unitCombo,    ui->priceEdit,
                               ui->barcodeEdit, ui->expiresEdit, ui->energyEdit,   ui->carboEdit,
                               ui->proteinEdit, ui->fatEdit,     ui->commentsEdit, ui->loadPictureButton};
    // The fields are indexed by the value of ProductField, so this array must keep that enum's
    // order.
    QWidget* box = fields[static_cast<int>(field)];
    // The tab that holds the box is shown: the properties tab if it contains the box, otherwise
    // the health tab.
    ui->productTabs->setCurrentWidget(ui->propertiesTab->isAncestorOf(box) ? ui->propertiesTab : ui->healthTab);
    box->setFocus();
    // Only line edits select their text; for the combo boxes, the comments box and the picture
    // button, selectText has no effect.
    if (auto* edit = qobject_cast<QLineEdit*>(box); edit && selectText)
        edit->selectAll();
}

void ProductDialog::showPicture(const QString& path)
{
    picturePath_ = path;
    // A file that cannot be read shows nothing, but its name stays with the product.
    if (path.isEmpty())
        picture_->clear();
    else
        picture_->load(path);
}

void ProductDialog::onOkClicked()
{
    // The form is checked against today's date and the current locale. The result is either a
    // Refusal naming the field at fault, or the values to store.
    const auto checked = readProductForm(readForm(), target_, texts_, props_.settings, Clock::now().date(), QLocale());
    if (const auto* refusal = std::get_if<Refusal>(&checked)) {
        MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle), refusal->text);
        // The dialog stays open, with focus on the refused field.
        focusField(refusal->field, refusal->selectText);
        return;
    }
    // The stored product becomes the result of execute().
    confirmed_ = storeProduct(std::get<ProductValues>(checked), target_, props_.settings);
    accept();
}

void ProductDialog::onEditUnitsClicked()
{
    PickListDialog editor(props_, this);
    // The unit pick list is edited in its own modal dialog; the reload afterwards keeps the unit
    // the user typed.
    editor.execute(props_.Trees.UnitList.get());
    reloadUnits();
    ui->unitCombo->setFocus();
}

void ProductDialog::onConvertEnergyClicked()
{
    // The box changes only when a conversion comes back; otherwise the typed text stays.
    if (const std::optional<QString> kilocalories = kilocaloriesFromKilojoules(ui->energyEdit->text()))
        ui->energyEdit->setText(*kilocalories);
    ui->energyEdit->setFocus();
}

void ProductDialog::onLookUpClicked()
{
    // The food table dialog is made on first use and then kept as a child of this dialog.
    if (!foodTable_)
        foodTable_ = new FoodTableDialog(texts_, props_.foodTableFile(), this);
    const std::optional<FoodNutrients> food = foodTable_->execute(ui->unitCombo->currentText());
    if (!food)
        return;
    // Values are rounded to whole numbers: 12.6 becomes "13".
    const auto whole = [](double value) { return QString::number(value, 'f', 0); };
    // showText raises the limit when needed, so a long value from the table is not cut.
    showText(ui->energyEdit, whole(food->energy), EnergyLength);
    showText(ui->carboEdit, whole(food->carbo), GramsLength);
    showText(ui->proteinEdit, whole(food->proteines), GramsLength);
    showText(ui->fatEdit, whole(food->fat), GramsLength);
}

void ProductDialog::onCouponClicked(bool checked)
{
    setCouponDateEnabled(checked);
    if (checked) {
        // Checking the coupon box proposes a date one week after today; checked on the 3rd, it
        // shows the 10th.
        ui->expiresEdit->setText(couponDateText(Clock::now().date().addDays(7), QLocale()));
        ui->expiresEdit->setFocus();
    } else {
        // Unchecking empties the date, so a date is never kept without a coupon.
        ui->expiresEdit->clear();
    }
}

void ProductDialog::onLoadPictureClicked()
{
    // Only JPEG file extensions are offered.
    const QString jpegFiles = QStringLiteral("JPEG File Interchange (*.jpg *.jpeg *.JPG *.JPEG)");
    const QString file = FileDialog::getOpenFileName(this, QString(), jpegFiles);
    if (file.isEmpty())
        return;
    // A name the data file cannot hold is refused when the product is confirmed.
    showPicture(file);
    ui->okButton->setFocus();
}

void ProductDialog::onClearPictureClicked()
{
    // Clearing empties the path too, so confirming stores the product with no picture.
    showPicture(QString());
    ui->okButton->setFocus();
}

} // namespace listrel::ui

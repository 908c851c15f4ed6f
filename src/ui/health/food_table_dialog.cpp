// SPDX-License-Identifier: GPL-3.0-or-later
#include "food_table_dialog.h"

#include "ui_food_table_dialog.h"

#include "app/caption_table.h"
#include "io/files.h"
#include "platform/file_error_box.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QHeaderView>
#include <QLocale>

#include <algorithm>

namespace listrel::ui {

namespace {

// Column widths in pixels: the food name, then each value column at least this wide.
constexpr int NameWidth = 340;
constexpr int ValueWidth = 64;

} // namespace

FoodTableDialog::FoodTableDialog(const Texts& texts, QString path, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FoodTableDialog>())
    , texts_(texts)
    , path_(std::move(path))
    , model_(new FoodTableModel(this))
{
    ui->setupUi(this);
    ui->foodList->setModel(model_);
    connect(ui->filterEdit, &QLineEdit::textChanged, this, &FoodTableDialog::onFilterEdited);
    connect(ui->foodList, &QTreeView::doubleClicked, this, &FoodTableDialog::onFoodDoubleClicked);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

FoodTableDialog::~FoodTableDialog() = default;

// The table is read only at the first opening (search_ is set by a successful load). A failed read
// returns nothing, and the next opening tries again.
std::optional<FoodNutrients> FoodTableDialog::execute(const QString& productUnit)
{
    applyCaptions(texts_, {this});
    ui->per100gLabel->setText(texts_.text(msg::FoodValuesPer100g));
    productUnit_ = productUnit.trimmed();
    if (!search_ && !load())
        return std::nullopt;
    // Cleared at each opening, so a dialog closed without a choice returns nothing.
    picked_.reset();
    ui->foodList->setFocus();
    exec();
    return picked_;
}

bool FoodTableDialog::load()
{
    try {
        // A file that cannot be read throws FileError. The error is shown and the dialog does not
        // open.
        table_ = readFoodTable(readWholeFile(path_));
    } catch (const FileError& error) {
        showFileError(this, error, texts_);
        return false;
    }
    search_ = std::make_unique<FoodSearch>(table_);
    model_->setTable(&table_);
    QTreeView* view = ui->foodList;
    view->setColumnWidth(0, NameWidth);
    // Each value column is as wide as its header needs, but never narrower than ValueWidth.
    for (int column = 1; column < static_cast<int>(FoodTableColumns); ++column)
        view->setColumnWidth(column, std::max(ValueWidth, view->header()->sectionSizeHint(column)));
    // The filter text from before the load is applied to the new table.
    onFilterEdited(ui->filterEdit->text());
    // Warns with the number of lines skipped, the path and the longest line length allowed.
    if (const size_t skipped = table_.skippedLines())
        MessageBox::show(this, MessageBox::Icon::Warning, texts_.text(msg::WarningTitle),
                         texts_.text(msg::FoodLinesSkipped)
                             .arg(QLocale().toString(static_cast<qulonglong>(skipped)), path_,
                                  QLocale().toString(static_cast<qulonglong>(MaxFoodLineLength))));
    return true;
}

void FoodTableDialog::onFilterEdited(const QString& typed)
{
    if (!search_)
        return;
    // Every food needs no list of them all: a million foods stay a million offsets.
    if (typed.trimmed().isEmpty())
        model_->showAll();
    else
        model_->showFoods(search_->find(typed));
}

void FoodTableDialog::onFoodDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // A food with a value missing among the four hands over nothing, rather than some of them.
    double scale = 1;
    // The scale depends on the product's unit. The user is asked only when it differs from 1;
    // declining keeps the values per 100 g.
    if (const std::optional<double> toUnit = scaleFromFoodTable(storedText(productUnit_)); toUnit && *toUnit != 1
        && MessageBox::ask(this, texts_.text(msg::QuestionTitle), texts_.text(msg::FoodValuesScale).arg(productUnit_)))
        scale = *toUnit;
    picked_ = nutrientsOf(table_, model_->food(index.row()), scale);
    // When nutrientsOf gives nothing, the dialog stays open for another choice.
    if (picked_)
        accept();
}

} // namespace listrel::ui

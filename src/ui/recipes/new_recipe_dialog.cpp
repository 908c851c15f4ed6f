// SPDX-License-Identifier: GPL-3.0-or-later
#include "new_recipe_dialog.h"

#include "ui_new_recipe_dialog.h"

#include "grocery/category_tree.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "recipes/recipe_fields.h"
#include "recipes/recipe_tree.h"
#include "text/message_ids.h"

namespace listrel::ui {

namespace {

constexpr int ServingsLength = 3;

} // namespace

NewRecipeDialog::NewRecipeDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::NewRecipeDialog>())
    , texts_(texts)
{
    ui->setupUi(this);
    ui->servingsCombo->lineEdit()->setMaxLength(ServingsLength);
    KeyFilter::install(ui->servingsCombo->lineEdit(), KeyRule::Digits);
    connect(ui->okButton, &QPushButton::clicked, this, &NewRecipeDialog::onOkClicked);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

NewRecipeDialog::~NewRecipeDialog() = default;

PRecipe* NewRecipeDialog::execute(PRecipeCat* category)
{
    if (!category)
        return nullptr;
    category_ = category;
    added_ = nullptr;
    prepare();
    exec();
    category_ = nullptr;
    return added_;
}

void NewRecipeDialog::prepare()
{
    ui->categoryLabel->setText(shownText(category_->Caption));
    ui->nameEdit->setText(QString::fromLatin1(UntitledName.data(), UntitledName.size()));
    ui->servingsCombo->setCurrentIndex(0);
    ui->nameEdit->setFocus();
    ui->nameEdit->selectAll();
}

void NewRecipeDialog::refuse(int32_t message, QWidget* field)
{
    MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle), texts_.text(message));
    field->setFocus();
    if (field == ui->nameEdit)
        ui->nameEdit->selectAll();
}

void NewRecipeDialog::onOkClicked()
{
    if (refuseUnkeepableText(this, texts_, ui->nameEdit->text())) {
        ui->nameEdit->setFocus();
        return;
    }
    const Text name = storedText(ui->nameEdit->text());
    if (!isAcceptableName(name))
        return refuse(msg::NameRequired, ui->nameEdit);
    if (recipeNameTaken(*category_, name))
        return refuse(msg::RecipeNameTaken, ui->nameEdit);
    const WholeNumberEntry servings = readWholeNumber(ui->servingsCombo->currentText());
    if (servings.kind != WholeNumberEntry::Kind::Number)
        return refuse(msg::ProductNumberInvalid, ui->servingsCombo);
    if (servings.value == 0)
        return refuse(msg::ServingsZero, ui->servingsCombo);
    added_ = newRecipe(category_, name, servings.value);
    accept();
}

} // namespace listrel::ui

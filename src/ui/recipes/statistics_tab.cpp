// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_tab.h"

#include "ui_statistics_tab.h"

#include "grocery/product_entry.h"
#include "platform/key_filter.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "recipes/recipe_fields.h"
#include "recipes/recipe_nutrition.h"
#include "text/message_ids.h"

#include <QScopedValueRollback>

namespace listrel::ui {

namespace {

// The longest texts the boxes take.
constexpr int EnergyLength = 6;
constexpr int GramsLength = 3;
constexpr int ServingsLength = 3;
constexpr int TimeLength = 2;

} // namespace

StatisticsTab::StatisticsTab(const Texts& texts, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::StatisticsTab>())
    , texts_(texts)
{
    ui->setupUi(this);
    const std::pair<QLineEdit*, uint16_t PRecipe::*> nutrition[] = {{ui->energyEdit, &PRecipe::Energy},
                                                                    {ui->carboEdit, &PRecipe::Carbo},
                                                                    {ui->proteinEdit, &PRecipe::Proteines},
                                                                    {ui->fatEdit, &PRecipe::Fat}};
    for (auto [box, field] : nutrition) {
        box->setMaxLength(box == ui->energyEdit ? EnergyLength : GramsLength);
        KeyFilter::install(box, KeyRule::Digits);
        connect(box, &QLineEdit::textEdited, this, [this, box = box, field = field] { storeNumber(box, field); });
    }
    for (QLineEdit* box : {ui->hoursEdit, ui->minutesEdit}) {
        box->setMaxLength(TimeLength);
        KeyFilter::install(box, KeyRule::Digits);
        connect(box, &QLineEdit::textEdited, this, [this, box] { storeTime(box); });
    }
    QLineEdit* servings = ui->servingsCombo->lineEdit();
    servings->setMaxLength(ServingsLength);
    KeyFilter::install(servings, KeyRule::Digits);
    // A change counts once it is confirmed: with Enter, by leaving the box, or by choosing from the list.
    connect(servings, &QLineEdit::editingFinished, this, &StatisticsTab::onServingsConfirmed);
    connect(ui->servingsCombo, &QComboBox::textActivated, this, &StatisticsTab::onServingsConfirmed);
    connect(ui->convertEnergyButton, &QPushButton::clicked, this, &StatisticsTab::onConvertEnergyClicked);
    connect(ui->calculateNutritionButton, &QPushButton::clicked, this, &StatisticsTab::onCalculateNutritionClicked);
}

StatisticsTab::~StatisticsTab() = default;

void StatisticsTab::tell(int32_t message)
{
    MessageBox::show(window(), MessageBox::Icon::Information, texts_.text(msg::NoticeTitle), texts_.text(message));
}

void StatisticsTab::setRecipe(PRecipe* recipe)
{
    recipe_ = recipe;
    if (!recipe)
        return;
    ui->energyEdit->setText(wholeNumberText(recipe->Energy));
    ui->carboEdit->setText(wholeNumberText(recipe->Carbo));
    ui->proteinEdit->setText(wholeNumberText(recipe->Proteines));
    ui->fatEdit->setText(wholeNumberText(recipe->Fat));
    ui->servingsCombo->setEditText(wholeNumberText(recipe->Servings));
    const PreparationTimeText time = preparationTimeText(recipe->PrepTime);
    ui->hoursEdit->setText(time.hours);
    ui->minutesEdit->setText(time.minutes);
}

void StatisticsTab::storeNumber(QLineEdit* box, uint16_t PRecipe::*field)
{
    PRecipe* recipe = recipe_;
    if (!recipe)
        return;
    const UndoStep undoStep(this, msg::UndoEditRecipe, &(recipe->*field));
    const WholeNumberEntry entry = readWholeNumber(box->text());
    switch (entry.kind) {
    case WholeNumberEntry::Kind::Empty:
        return; // an emptied box leaves the value as it was
    case WholeNumberEntry::Kind::Number:
        recipe->*field = entry.value;
        return;
    case WholeNumberEntry::Kind::TooLarge:
        tell(msg::NumberTooLarge);
        break;
    case WholeNumberEntry::Kind::NotANumber:
        tell(msg::ProductNumberInvalid);
        break;
    }
    box->setText(wholeNumberText(recipe->*field));
}

void StatisticsTab::onServingsConfirmed()
{
    PRecipe* recipe = recipe_;
    if (!recipe || askingServings_)
        return;
    const QScopedValueRollback asking(askingServings_, true);
    const UndoStep undoStep(this, msg::UndoEditRecipe);
    const ServingsChange change = servingsChange(ui->servingsCombo->currentText(), recipe->Servings);
    const uint16_t before = recipe->Servings;
    switch (change.step) {
    case ServingsChange::Step::Keep:
        break;
    case ServingsChange::Step::Ask:
        if (MessageBox::ask(window(), texts_.text(msg::QuestionTitle),
                            texts_.text(msg::ServingsQuestion) + QStringLiteral("\r\n\r\n")
                                + texts_.text(msg::ServingsQuestionStored) + QStringLiteral("\r\n")
                                + texts_.text(msg::ServingsQuestionShown)))
            recipe->Servings = change.servings;
        break;
    case ServingsChange::Step::RefuseZero:
        tell(msg::ServingsZero);
        break;
    case ServingsChange::Step::RefuseTooLarge:
        tell(msg::NumberTooLarge);
        break;
    case ServingsChange::Step::RefuseNotANumber:
        tell(msg::ProductNumberInvalid);
        break;
    }
    ui->servingsCombo->setEditText(wholeNumberText(recipe->Servings));
    if (recipe->Servings != before)
        Q_EMIT servingsChanged();
}

void StatisticsTab::storeTime(QLineEdit* edited)
{
    PRecipe* recipe = recipe_;
    if (!recipe)
        return;
    const UndoStep undoStep(this, msg::UndoEditRecipe, &recipe->PrepTime);
    if (const std::optional<DateTime> time = preparationTime(ui->hoursEdit->text(), ui->minutesEdit->text())) {
        recipe->PrepTime = *time;
        return;
    }
    tell(msg::TimeInvalid);
    const PreparationTimeText stored = preparationTimeText(recipe->PrepTime);
    edited->setText(edited == ui->hoursEdit ? stored.hours : stored.minutes);
}

void StatisticsTab::onConvertEnergyClicked()
{
    if (const std::optional<QString> kilocalories = kilocaloriesFromKilojoules(ui->energyEdit->text())) {
        ui->energyEdit->setText(*kilocalories);
        storeNumber(ui->energyEdit, &PRecipe::Energy);
    }
    ui->energyEdit->setFocus();
}

namespace {

// The names of the ingredients that added nothing for `gap`, each once, in recipe order.
QStringList ingredientsWith(const RecipeNutrition& nutrition, NutritionGap gap)
{
    QStringList names;
    for (const IngredientGap& entry : nutrition.gaps) {
        if (entry.gap != gap)
            continue;
        const PIngredient& ingredient = *entry.ingredient;
        const QString name = shownText(ingredientName(ingredient));
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

} // namespace

void StatisticsTab::onCalculateNutritionClicked()
{
    PRecipe* recipe = recipe_;
    if (!recipe)
        return;
    const RecipeNutrition nutrition = recipeNutrition(*recipe);
    const NutritionPerServing& values = nutrition.perServing;
    const QLocale locale;
    QStringList paragraphs{texts_.text(msg::NutritionPerServing)
                               .arg(locale.toString(values.energy), locale.toString(values.carbo),
                                    locale.toString(values.protein), locale.toString(values.fat))};
    const std::pair<NutritionGap, int32_t> gapMessages[] = {
        {NutritionGap::NoProduct, msg::NutritionNoProduct},
        {NutritionGap::NoValues, msg::NutritionNoValues},
        {NutritionGap::UnitsDoNotConvert, msg::NutritionUnitsDiffer}};
    for (const auto& [gap, message] : gapMessages)
        if (const QStringList names = ingredientsWith(nutrition, gap); !names.isEmpty())
            paragraphs.append(texts_.text(message).arg(names.join(QStringLiteral(", "))));
    if (nutrition.limited)
        paragraphs.append(texts_.text(msg::NutritionLimited));
    paragraphs.append(texts_.text(msg::NutritionStoreQuestion));
    if (!MessageBox::ask(window(), texts_.text(msg::QuestionTitle), paragraphs.join(QStringLiteral("\r\n\r\n"))))
        return;
    const UndoStep undoStep(this, msg::UndoEditRecipe);
    storeNutrition(*recipe, values);
    setRecipe(recipe);
}

} // namespace listrel::ui

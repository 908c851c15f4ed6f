// SPDX-License-Identifier: GPL-3.0-or-later
#include "health_commands.h"

#include "bmi_dialog.h"
#include "body_fat_dialog.h"
#include "food_table_dialog.h"

namespace listrel::ui {

HealthCommands::HealthCommands(const Texts& texts, QString foodTable, QWidget* window)
    : QObject(window)
    , texts_(texts)
    , foodTable_(std::move(foodTable))
    , window_(window)
{
}

void HealthCommands::showBmiDialog()
{
    BmiDialog dialog(texts_, window_);
    dialog.execute();
}

void HealthCommands::showBodyFatDialog()
{
    BodyFatDialog dialog(texts_, window_);
    dialog.execute();
}

void HealthCommands::showFoodTable()
{
    if (!table_)
        table_ = new FoodTableDialog(texts_, foodTable_, window_);
    table_->execute();
}

} // namespace listrel::ui

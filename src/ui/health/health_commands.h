// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <QObject>

class QWidget;

namespace listrel::ui {

class FoodTableDialog;

// The Health menu: the body mass index, the body fat and the food
// composition table, which stays loaded once it was shown.
class HealthCommands : public QObject {
    Q_OBJECT

public:
    // `foodTable` is the food composition table the program ships.
    HealthCommands(const Texts& texts, QString foodTable, QWidget* window);

    void showBmiDialog();
    void showBodyFatDialog();
    // Opened from the menu, the table has no product to fill in.
    void showFoodTable();

private:
    Texts texts_;
    QString foodTable_;
    QWidget* window_;
    FoodTableDialog* table_ = nullptr;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "text/texts.h"

#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class StatisticsTab;
}

namespace listrel::ui {

// The Statistics page of the recipe editor: nutrition values per serving,
// typed or calculated from the ingredients, servings and preparation time
// of the recipe shown. Every accepted change
// goes into the recipe at once; what a field cannot hold is refused with a
// message and the box shows the stored value again.
class StatisticsTab : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsTab(const Texts& texts, QWidget* parent = nullptr);
    ~StatisticsTab() override;

    // Shows the values of `recipe`; without one, the boxes keep what they
    // show and change nothing.
    void setRecipe(PRecipe* recipe);

Q_SIGNALS:
    // The recipe serves another number of people: the amounts shown change.
    void servingsChanged();

private:
    void storeNumber(QLineEdit* box, uint16_t PRecipe::*field);
    void onServingsConfirmed();
    void storeTime(QLineEdit* edited);
    void onConvertEnergyClicked();
    // Works the nutrition per serving out from the ingredients, says which
    // added nothing, and stores the values when the user agrees.
    void onCalculateNutritionClicked();
    void tell(int32_t message);

    std::unique_ptr<Ui::StatisticsTab> ui;
    Texts texts_;
    PRecipe* recipe_ = nullptr;
    // Set while a servings change is asked about: the box losing the focus
    // to the question must not ask again.
    bool askingServings_ = false;
};

} // namespace listrel::ui

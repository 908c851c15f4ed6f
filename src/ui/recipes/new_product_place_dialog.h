// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "text/texts.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;

namespace listrel::ui {

// Asks before an ingredient's typed name becomes a new product: names the
// store or category it would go into and lets the user choose another one
// of the grocery tree, or cancel.
class NewProductPlaceDialog : public QDialog {
    Q_OBJECT

public:
    NewProductPlaceDialog(const Texts& texts, PItem* groceryRoot, QWidget* parent = nullptr);

    // Whether the grocery tree has a store or category to choose.
    bool hasPlaces() const { return !places_.empty(); }

    // The place chosen for a new product named `name`, `proposed` offered
    // first; none when the user cancelled.
    std::optional<PCat*> execute(const QString& name, const PCat* proposed);

private:
    const Texts texts_;
    QLabel* questionLabel_;
    QComboBox* placeCombo_;
    // The stores and categories of placeCombo_, row by row.
    std::vector<PCat*> places_;
};

} // namespace listrel::ui

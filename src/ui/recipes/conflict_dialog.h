// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "recipes/recipe_to_list.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ConflictDialog;
}

namespace listrel::ui {

// Asks what to do with one product a recipe needs: shows the amount
// needed and, for a product on the list, the amount there; proposes a
// total, which the user may change; "+" writes the sum. When the units do
// not convert, "+" gives way to a choice between the amount on the list and
// the amount needed. Add checks the total and unit before the dialog
// closes. Closing the dialog stops like Stop.
class ConflictDialog : public QDialog {
    Q_OBJECT

public:
    explicit ConflictDialog(PProperties& props, QWidget* parent = nullptr);
    ~ConflictDialog() override;

    ConflictAnswer execute(const ConflictProposal& proposal);

private:
    void prepare(const ConflictProposal& proposal);
    void onAddAmountsClicked();
    void chooseTotal(double amount, const Text& unit);
    void onAddClicked();
    void refuse(const QString& text, QWidget* field);
    QString amountText(double amount) const;
    QString totalText(double amount) const;

    std::unique_ptr<Ui::ConflictDialog> ui;
    PProperties& props_;
    Texts texts_;
    ConflictProposal proposal_;
    ConflictAnswer answer_;
};

} // namespace listrel::ui

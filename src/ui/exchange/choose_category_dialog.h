// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "exchange/import_merge.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class ChooseCategoryDialog;
}

namespace listrel::ui {

// Asks where an imported ingredient's unknown product goes: a product of
// the catalogue (a similar one is suggested; any other can be chosen), a
// new product in a store or category of the grocery tree (one can be made
// here), or not at all, or whether the import stops. The name and the
// manner can be edited first; ">>" moves the selected part of the name to
// the manner.
class ChooseCategoryDialog : public QDialog {
    Q_OBJECT

public:
    ChooseCategoryDialog(PProperties& props, QWidget* parent = nullptr);
    ~ChooseCategoryDialog() override;

    UnknownProductAnswer execute(const UnknownProduct& question);

private:
    void buildTree();
    // Every product of the catalogue by name, the suggested one chosen.
    void fillProducts(const PProduct* suggested);
    void onNewCategoryClicked();
    void onMoveToMannerClicked();
    void onAddClicked();
    void finish(UnknownProductAnswer::Choice choice);
    PCat* chosenCategory() const;
    PProduct* chosenProduct() const;

    std::unique_ptr<Ui::ChooseCategoryDialog> ui;
    PProperties& props_;
    Texts texts_;
    UnknownProductAnswer answer_;
    // The products of productCombo, row by row.
    std::vector<PProduct*> products_;
};

} // namespace listrel::ui

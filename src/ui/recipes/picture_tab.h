// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/item.h"
#include "text/texts.h"

#include <QWidget>

#include <memory>

namespace Ui {
class PictureTab;
}

namespace listrel::ui {

class PictureFrame;

// The Picture page of the recipe editor: the picture file of the recipe
// shown, loaded, cleared and fitted into the page.
class PictureTab : public QWidget {
    Q_OBJECT

public:
    explicit PictureTab(const Texts& texts, QWidget* parent = nullptr);
    ~PictureTab() override;

    // Shows the recipe's picture, or nothing without a recipe. A file that
    // is missing or cannot be read shows nothing, and the recipe keeps its
    // name all the same: the file may be back next time.
    void setRecipe(PRecipe* recipe);

private:
    void showPicture();
    void onLoadClicked();
    void onClearClicked();

    std::unique_ptr<Ui::PictureTab> ui;
    Texts texts_;
    PictureFrame* picture_;
    PRecipe* recipe_ = nullptr;
};

} // namespace listrel::ui

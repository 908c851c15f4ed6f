// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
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
    explicit PictureTab(const PProperties& props, QWidget* parent = nullptr);
    ~PictureTab() override;

    // Shows the recipe's picture (a path relative to the database's folder, as
    // imports keep them, or absolute), or nothing without a recipe. A file that
    // is missing or cannot be read shows nothing, and the recipe keeps its
    // name all the same: the file may be back next time.
    void setRecipe(PRecipe* recipe);

private:
    void showPicture();
    void onLoadClicked();
    void onClearClicked();

    std::unique_ptr<Ui::PictureTab> ui;
    const PProperties& props_;
    Texts texts_;
    PictureFrame* picture_;
    PRecipe* recipe_ = nullptr;
};

} // namespace listrel::ui

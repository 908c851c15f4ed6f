// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "exchange/web_recipe_reader.h"

#include <QStringList>

#include <optional>
#include <vector>

class QProgressDialog;
class QWidget;

namespace listrel::ui {

// The pictures of the recipes ticked for import, kept in the pictures
// folder under names the program makes, each named in its recipe's picture
// field: fetched from the web for a page fetched from a link, with a
// progress window and Cancel; copied from the folder a page was saved with.
// A picture that cannot be taken leaves its recipe without one, never the
// import undone: the lines returned tell which and why, for the summary.
class RecipePictureKeeper {
public:
    RecipePictureKeeper(const PProperties& props, QWidget* window);

    // `fetch`: the page came from a link, so its pictures may be fetched.
    QStringList keep(const std::vector<WebRecipePicture>& pictures, bool fetch);
    int kept() const { return kept_; }

private:
    // The bytes of a picture on the web; none after telling why in `problems`.
    std::optional<QByteArray> fetched(const std::string& address, QProgressDialog& progress, QStringList& problems);
    void store(PRecipe* recipe, std::string_view bytes, const std::string& address, QStringList& problems);

    const PProperties& props_;
    Texts texts_;
    QWidget* window_;
    int kept_ = 0;
    bool cancelled_ = false;
};

} // namespace listrel::ui

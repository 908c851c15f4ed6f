// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "exchange/web_recipe_reader.h"
#include "web/page_download.h"

#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QMimeData;
class QWidget;

namespace listrel::ui {

class RecipeExchangeCommands;
class RecipeTreePanel;
class WebLinkDialog;

// Recipes from web pages, each through the tick dialog, the import merge
// and the summary of the other recipe imports: a saved page (Import
// Recipes, the command line, a drop), a link (its window, the clipboard, a
// drop, the command line) fetched with its progress and Cancel, and HTML
// copied to the clipboard. Paste (Ctrl+V in the recipe tree) takes a link,
// HTML or MealMaster text; a drop on the recipe tree takes a link or a file
// of any recipe kind, while the tree's own drags go on as before. Nothing is
// fetched but what the user named, and the pictures of the recipes ticked.
class WebRecipeCommands : public QObject {
    Q_OBJECT

public:
    WebRecipeCommands(PProperties& props, RecipeExchangeCommands& exchange, RecipeTreePanel& tree, QWidget* window);
    ~WebRecipeCommands() override;

    // Edit > Import Recipe from Web Page... and Edit > Paste Recipe (Ctrl+V in the recipe tree).
    QAction* importLinkAction() const { return importLink_; }
    QAction* pasteAction() const { return paste_; }

    void chooseWebPageFile();
    void importWebPageFile(const QString& path);
    // The link window, showing the clipboard's link when it holds one.
    void askForLink();
    // The link window fetching `link` at once.
    void importLink(const QString& link);
    void paste();

private:
    void importFetched(const std::optional<DownloadResult>& page);
    void importPage(WebRecipeImport imported, bool fetchPictures, const QString& where);
    bool importHtml(const QString& html);
    void importDropped(const QString& link, const QString& file);
    bool eventFilter(QObject* watched, QEvent* event) override;

    PProperties& props_;
    Texts texts_;
    RecipeExchangeCommands& exchange_;
    QWidget* window_;
    QWidget* dropArea_;
    QAction* importLink_;
    QAction* paste_;
    WebLinkDialog* linkDialog_;
};

} // namespace listrel::ui

#pragma once

#include "app/properties.h"
#include "grocery/product_columns.h"

#include <QMainWindow>

#include <memory>

class QActionGroup;
class QLabel;

namespace Ui {
class TfrmMain;
}

namespace listrel::ui {

// The main window: the grocery list, recipe and calendar pages, switched
// by the program (the page bar, Ctrl+1 to Ctrl+3), with the menus and tool
// bars of the page shown.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(PProperties& props, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Prepares everything the window shows: captions, the Language menu,
    // the database and the views. False when the program has to end.
    bool FormShow();
    // The end of the run: writes the database (when it may) and then the settings.
    void FormDestroy();

    // Rearranges the tool bars for the page `Tab` shows.
    void TabChange();
    // Sets every caption of the windows from the current language.
    void applyLanguage();

private:
    void setDesignedColumnWidths();
    void showPage(int index);
    void buildLanguageMenu();
    void chooseLanguage(QAction* item);
    void lstKategorienChange();
    void helpContents();
    void showError(const std::string& text);

    std::unique_ptr<Ui::TfrmMain> ui;
    PProperties& props_;
    NumberFormat numberFormat_;
    QActionGroup* languageItems_ = nullptr;
    QLabel* statusPanels_[3] = {};
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/main_page.h"
#include "app/properties.h"
#include "app/session_saver.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/window_layout.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QActionGroup;
class QLabel;
class QTimer;

namespace Ui {
class MainWindow;
}

namespace listrel::ui {

class ActivePage;
class CalendarPage;
class ExportCommands;
class GroceryPage;
class HelpCommands;
class ListCommands;
class PrintCommands;
class RecipeExchangeCommands;
class WebRecipeCommands;
class RecipesPage;
class AboutDialog;
class OptionsDialog;
class RestoreBackupDialog;
class UndoHistory;
struct MailDocument;

// The main window: the grocery list, recipe and calendar pages, switched
// by the program (the page bar, Ctrl+1 to Ctrl+3), with the menus and tool
// bars of the page shown.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(PProperties& props, SecretStore& secrets, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Prepares everything the window shows: settings and layout, captions,
    // the Language menu, the database and the views. False when the
    // program has to end.
    bool prepare();
    // The end of the run: saves the session (when it may and has changed,
    // and the user did not choose to give it up) and then the settings.
    void finish();

    // A document to open as soon as the window shows (the first command-line argument).
    void setCommandLineDocument(const QString& path);
    // A document a second start of the program handed over: opened at once
    // when the window shows, else as it shows.
    void openHandedDocument(const QString& path);
    // A backup was restored: the program starts again on the restored database.
    bool restartWanted() const { return restartWanted_; }
    // Opens it, once; a file of no kind the program opens, or one it cannot read, is told.
    void openCommandLineDocument();

    // Rearranges the menus and tool bars for the page the window shows.
    void onPageChanged();
    void showRecipeMenus();
    // Sets every caption of the windows from the current language.
    void applyLanguage();

    OptionsDialog& options() { return *options_; }
    // The recipe imports and exports, which the export commands call.
    RecipeExchangeCommands& recipeExchange() { return *exchange_; }
    WebRecipeCommands& webRecipes() { return *web_; }

private:
    void addPages();
    void addPageCommands();
    void addDocumentCommands();
    void connectCommands();
    void setIcons();
    void setDesignedColumnWidths();
    void loadPreferences();
    void applyWindowLayout();
    void applyViewOrientation();
    WindowLayout currentLayout() const;
    void takeColumnWidths(WindowLayout& layout) const;
    void savePreferences();
    // Writes the settings now, so that no later crash takes a change away; a failure is told.
    void keepSettings();
    void buildViews();
    void addUndo();
    // Puts the trees undo or redo restored in place of the program's, and shows them.
    void restoreData(Database restored);
    MainPage page() const;
    void showPage(MainPage page);
    void showFileCommands(MainPage page);
    void showPageHint();
    void showPageHelp();
    void buildLanguageMenu();
    void chooseLanguage(QAction* item);
    void editPreferences();
    // The attachment of File > Send as E-Mail.
    std::optional<MailDocument> mailDocument();
    void showError(const QString& text);
    void showEvent(QShowEvent* event) override;
    // Saves the session before the window goes; the user may cancel the close.
    void closeEvent(QCloseEvent* event) override;
    // Any key or click in the program starts the countdown to the next save.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void autosave();
    // False when the user chose to keep the program open.
    bool saveSessionBeforeClosing();
    bool saveDatabaseElsewhere();
    // Saves the session if it changed and tells what the save found besides
    // its errors: a database changed by another program, a backup that failed.
    std::vector<FileError> saveChangedSession();
    void restoreBackup();

    std::unique_ptr<Ui::MainWindow> ui;
    PProperties& props_;
    Texts texts_;
    SecretStore& secrets_;
    SettingsFile settingsFile_;
    OptionsDialog* options_ = nullptr;
    WindowLayout layout_;
    GroceryPage* grocery_ = nullptr;
    RecipesPage* recipes_ = nullptr;
    CalendarPage* calendar_ = nullptr;
    ListCommands* list_ = nullptr;
    RecipeExchangeCommands* exchange_ = nullptr;
    WebRecipeCommands* web_ = nullptr;
    ExportCommands* exports_ = nullptr;
    PrintCommands* print_ = nullptr;
    HelpCommands* help_ = nullptr;
    UndoHistory* undo_ = nullptr;
    std::unique_ptr<ActivePage> activePage_;
    QString commandLineDocument_;
    QActionGroup* languageItems_ = nullptr;
    QLabel* statusPanels_[3] = {};
    SessionSaver session_;
    QTimer* autosave_ = nullptr;
    bool autosaveFailing_ = false;
    // The user gave the session up, or saved it elsewhere, while closing.
    bool sessionSettled_ = false;
    // The close saved the session and nothing has come in since, so the end
    // need not look at the whole database again.
    bool savedAtClose_ = false;
    AboutDialog* about_ = nullptr;
    bool shown_ = false;
    bool toldPasswordNotKept_ = false;
    RestoreBackupDialog* restoreDialog_ = nullptr;
    bool restartWanted_ = false;
};

} // namespace listrel::ui

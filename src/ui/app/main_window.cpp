// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "ui_main_window.h"

#include "about_dialog.h"
#include "app/backups.h"
#include "app/startup.h"
#include "calendar/calendar_page.h"
#include "caption_table.h"
#include "documents/active_page.h"
#include "documents/export_commands.h"
#include "documents/plain_text_writer.h"
#include "documents/print_commands.h"
#include "documents/printed_document.h"
#include "documents/rtf_writer.h"
#include "exchange/recipe_exchange_commands.h"
#include "exchange/web_link_dialog.h"
#include "exchange/web_recipe_commands.h"
#include "grocery/category_tree_panel.h"
#include "grocery/grocery_page.h"
#include "grocery/list_commands.h"
#include "health/health_commands.h"
#include "help_commands.h"
#include "io/database_file.h"
#include "io/file_error_message.h"
#include "io/file_kinds.h"
#include "io/files.h"
#include "mail/mail_command.h"
#include "model/node_path.h"
#include "options_dialog.h"
#include "page_drag_opener.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/qt_translations.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "platform/values_reset.h"
#include "recipes/pick_list_dialog.h"
#include "recipes/recipe_drag.h"
#include "recipes/recipe_to_list_dialogs.h"
#include "recipes/recipes_page.h"
#include "restore_backup_dialog.h"
#include "settings/settings_notice.h"
#include "text/message_ids.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <utility>

namespace listrel::ui {

namespace {

// How long after the last key or click the session is saved.
constexpr int AutosaveDelayMs = 3000;

// The window layout keeps the widths of the ingredient list's first three columns.
constexpr size_t RecipeColumnsKept = 3;

// The document of each page, in the order of the pages.
constexpr DocumentSubject PageSubjects[] = {DocumentSubject::Grocery, DocumentSubject::Recipe, DocumentSubject::Events};

} // namespace

MainWindow::MainWindow(PProperties& props, SecretStore& secrets, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
    , props_(props)
    , texts_(props.texts())
    , secrets_(secrets)
    , settingsFile_(userSettingsFile())
    , options_(new OptionsDialog(texts_, this))
    , session_(props)
    , autosave_(new QTimer(this))
    , about_(new AboutDialog(texts_, this))
    , restoreDialog_(new RestoreBackupDialog(texts_, this))
{
    ui->setupUi(this);
    ui->pageTabs->tabBar()->hide();

    for (QLabel*& panel : statusPanels_) {
        panel = new QLabel(this);
        ui->statusBar->addWidget(panel, 1);
    }

    setIcons();
    // A few seconds after the last key or click the session is saved if it changed.
    autosave_->setObjectName(QStringLiteral("autosaveTimer"));
    autosave_->setSingleShot(true);
    autosave_->setInterval(AutosaveDelayMs);
    connect(autosave_, &QTimer::timeout, this, &MainWindow::autosave);
    qApp->installEventFilter(this);

    const QToolButton* pageButtons[] = {ui->groceryPageButton, ui->recipesPageButton, ui->calendarPageButton};
    for (MainPage page : MainPages) {
        const int index = static_cast<int>(page);
        connect(pageButtons[index], &QToolButton::clicked, this, [this, page] { showPage(page); });
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + index)), this);
        connect(shortcut, &QShortcut::activated, this, [this, page] { showPage(page); });
    }

    addPages();
    addUndo();
    exchange_ = new RecipeExchangeCommands(props_, *grocery_, *recipes_, this);
    connect(exchange_, &RecipeExchangeCommands::settingsChanged, this, &MainWindow::keepSettings);
    web_ = new WebRecipeCommands(props_, *exchange_, recipes_->tree(), this);
    list_ = new ListCommands(props_, *grocery_, this);
    help_ = new HelpCommands(props_, this);
    addPageCommands();
    addDocumentCommands();
    connectCommands();
    setDesignedColumnWidths();

    languageItems_ = new QActionGroup(this);
    connect(languageItems_, &QActionGroup::triggered, this, &MainWindow::chooseLanguage);
}

// The program-wide filter goes first: the children's last events on the way
// out must not reach a window half destroyed.
MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::addPages()
{
    grocery_ = new GroceryPage(props_, ui->groceryTab);
    auto* toList = new RecipeToListDialogs(props_, this);
    recipes_ = new RecipesPage(props_, *toList, ui->recipesTab);
    calendar_ = new CalendarPage(props_, *toList, ui->calendarTab);
    ui->groceryTabLayout->addWidget(grocery_);
    ui->recipesTabLayout->addWidget(recipes_);
    ui->calendarTabLayout->addWidget(calendar_);
    connect(recipes_, &RecipesPage::entryChanged, this, &MainWindow::showRecipeMenus);
    new PageDragOpener(ui->calendarPageButton, RecipeMimeType, [this] {
        showPage(MainPage::Calendar);
        calendar_->showPlan();
    });
    connect(grocery_, &GroceryPage::totalsChanged, this, [this](const QString& price, const QString& energy) {
        statusPanels_[1]->setText(price);
        statusPanels_[2]->setText(energy);
    });
}

// The pages' commands go into the menus and tool bars, each page's before its Help.
void MainWindow::addPageCommands()
{
    QAction* help = ui->pageHelpAction;
    ui->groceryCategoriesMenu->addActions(grocery_->categoryCommands());
    ui->productsMenu->addActions(grocery_->productCommands());
    ui->groceryToolBar->insertActions(help, grocery_->toolBarCommands());
    ui->recipeCategoriesMenu->addActions(recipes_->categoryCommands());
    ui->recipesMenu->addActions(recipes_->recipeCommands());
    ui->ingredientsMenu->addActions(recipes_->ingredientCommands());
    ui->recipesToolBar->insertActions(help, recipes_->toolBarCommands());
    ui->eventsMenu->addActions(calendar_->eventCommands());
    ui->calendarToolBar->insertActions(help, calendar_->toolBarCommands());
    ui->fileMenu->insertActions(ui->downloadRecipesAction, grocery_->fileCommands());
    ui->editMenu->insertMenu(ui->pickListsMenu->menuAction(), exchange_->importMenu());
    ui->editMenu->insertActions(ui->pickListsMenu->menuAction(), {web_->importLinkAction(), web_->pasteAction()});
}

// The documents of the pages: the export submenu and printing, in the File
// menu, and Print in every page's tool bar.
void MainWindow::addDocumentCommands()
{
    activePage_ = std::make_unique<ActivePage>(
        props_, [this] { return PageSubjects[static_cast<int>(page())]; },
        [this] { return recipes_->currentRecipe(); });
    exports_ = new ExportCommands(props_, *activePage_, this);
    exports_->setRecipeChooser([this] { return exchange_->tickRecipesForExport(); });
    print_ = new PrintCommands(*activePage_, this);
    ui->fileMenu->insertMenu(ui->downloadRecipesAction, exports_->menu());
    ui->fileMenu->insertActions(ui->downloadRecipesAction, print_->menuCommands());
    ui->fileMenu->insertSeparator(ui->downloadRecipesAction);
    for (QToolBar* toolBar : {ui->groceryToolBar, ui->recipesToolBar, ui->calendarToolBar})
        toolBar->insertAction(ui->pageHelpAction, print_->printAction());
}

void MainWindow::connectCommands()
{
    connect(ui->newListAction, &QAction::triggered, list_, &ListCommands::newList);
    connect(ui->openListAction, &QAction::triggered, list_, &ListCommands::openList);
    connect(ui->saveListAction, &QAction::triggered, list_, &ListCommands::save);
    connect(ui->saveListAsAction, &QAction::triggered, list_, &ListCommands::saveAs);
    connect(list_, &ListCommands::listStartedAnew, statusPanels_[0], &QLabel::clear);
    auto* mail = new MailCommand(
        props_, [this] { return mailDocument(); }, this);
    connect(ui->sendMailAction, &QAction::triggered, mail, &MailCommand::sendPageDocument);
    connect(mail, &MailCommand::settingsChanged, this, &MainWindow::keepSettings);
    connect(ui->downloadRecipesAction, &QAction::triggered, help_, &HelpCommands::showRecipeSources);
    connect(ui->restoreBackupAction, &QAction::triggered, this, &MainWindow::restoreBackup);
    connect(ui->exitAction, &QAction::triggered, this, [this] {
        if (list_->exitPrompt())
            close();
    });
    ui->exitAction->setShortcut(QKeySequence::Quit);

    auto* pickListEditor = new PickListDialog(props_, this);
    for (const auto& [action, pickList] :
         {std::pair{ui->editUnitsAction, &Database::UnitList}, std::pair{ui->editMannersAction, &Database::MannerList},
          std::pair{ui->editMealsAction, &Database::MealList}}) {
        connect(action, &QAction::triggered, this, [this, pickListEditor, list = pickList] {
            const UndoStep undoStep(this, msg::UndoEditPickList);
            pickListEditor->execute((props_.Trees.*list).get());
        });
    }
    connect(ui->preferencesAction, &QAction::triggered, this, &MainWindow::editPreferences);

    auto* health = new HealthCommands(texts_, props_.foodTableFile(), this);
    connect(ui->bmiAction, &QAction::triggered, health, &HealthCommands::showBmiDialog);
    connect(ui->bodyFatAction, &QAction::triggered, health, &HealthCommands::showBodyFatDialog);
    connect(ui->foodTableAction, &QAction::triggered, health, &HealthCommands::showFoodTable);

    connect(ui->helpContentsAction, &QAction::triggered, help_, &HelpCommands::showContents);
    connect(ui->pageHelpAction, &QAction::triggered, this, &MainWindow::showPageHelp);
    connect(ui->aboutAction, &QAction::triggered, about_, [this] { about_->execute(props_.databaseFile()); });
    connect(ui->creditsAction, &QAction::triggered, help_, &HelpCommands::showCredits);
    connect(ui->feedbackAction, &QAction::triggered, help_, &HelpCommands::sendFeedback);
}

void MainWindow::setIcons()
{
    // Our own pictures for what the program is about, the style's for the common commands.
    ui->newListAction->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->openListAction->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    ui->saveListAction->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    for (QAction* help : {ui->pageHelpAction, ui->helpContentsAction})
        help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    ui->groceryPageButton->setIcon(programIcon("store"));
    ui->recipesPageButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->calendarPageButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
}

void MainWindow::setDesignedColumnWidths()
{
    // Name, amount, unit, price, coupon mark, then the four nutrition values.
    constexpr int productWidths[] = {150, 60, 72, 60, 19, 40, 40, 40, 40};
    for (QTreeWidget* view : {grocery_->catalogueView(), grocery_->listView()})
        for (int column = 0; column < ProductColumnCount; ++column)
            view->setColumnWidth(column, productWidths[column]);
    // Ingredient, amount, unit: room for a product's full name.
    constexpr int ingredientWidths[] = {200, 70, 90};
    for (int column = 0; column < 3; ++column)
        recipes_->ingredientView()->setColumnWidth(column, ingredientWidths[column]);
}

bool MainWindow::prepare()
{
    loadPreferences();
    applyLanguage();
    buildLanguageMenu();

    size_t databaseResets = 0;
    if (const auto error = loadDatabase(props_, &databaseResets)) {
        showError(fileErrorMessage(*error, texts_));
        return false;
    }
    tellValuesReset(this, texts_, databaseResets, props_.databaseFile());
    const KeptListRestore kept = restoreKeptList(props_, Clock::now());
    if (kept.error)
        showError(fileErrorMessage(*kept.error, texts_)
                  + (kept.setAsideTo.isEmpty()
                         ? QString()
                         : QStringLiteral("\r\n\r\n") + texts_.text(msg::KeptListSetAside).arg(kept.setAsideTo)));
    tellValuesReset(this, texts_, kept.valuesReset, props_.keptListFile());
    session_.remember();

    buildViews();

    setWindowTitle(programName() + QStringLiteral(" 2009"));
    showPage(MainPage::Grocery);
    return true;
}

void MainWindow::finish()
{
    autosave_->stop();
    if (!sessionSettled_ && !savedAtClose_)
        if (const auto errors = saveChangedSession(); !errors.empty())
            showError(fileErrorMessage(errors, texts_));
    savePreferences();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
        autosave_->start();
        savedAtClose_ = false;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

std::vector<FileError> MainWindow::saveChangedSession()
{
    SessionSave save = session_.saveIfChanged(Clock::now());
    if (!save.conflictCopy.isEmpty())
        MessageBox::show(this, MessageBox::Icon::Warning, texts_.text(msg::WarningTitle),
                         texts_.text(msg::DatabaseChanged).arg(props_.databaseFile(), save.conflictCopy));
    if (save.backupError)
        showError(fileErrorMessage(*save.backupError, texts_));
    return std::move(save.errors);
}

void MainWindow::restoreBackup()
{
    const QString database = props_.databaseFile();
    const std::vector<BackupFile> backups = listBackups(database);
    if (backups.empty()) {
        MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::NoBackups).arg(backupFolder(database)));
        return;
    }
    const std::optional<BackupFile> chosen = restoreDialog_->execute(backups);
    if (!chosen
        || !MessageBox::ask(this, texts_.text(msg::QuestionTitle),
                            texts_.text(msg::RestoreBackupQuestion)
                                .arg(RestoreBackupDialog::takenText(*chosen), backupFolder(database))))
        return;
    try {
        listrel::restoreBackup(database, chosen->path, props_.Trees, Clock::now());
    } catch (const FileError& error) {
        showError(fileErrorMessage(error, texts_));
        return;
    }
    // What the program held is a backup now; the restored database is read as at a start.
    sessionSettled_ = true;
    restartWanted_ = true;
    close();
}

void MainWindow::autosave()
{
    const auto errors = saveChangedSession();
    // A save that keeps failing is told once, not every few seconds; closing tells it again.
    if (!errors.empty() && !autosaveFailing_)
        showError(fileErrorMessage(errors, texts_));
    autosaveFailing_ = !errors.empty();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    autosave_->stop();
    if (!sessionSettled_ && !saveSessionBeforeClosing()) {
        event->ignore();
        return;
    }
    savedAtClose_ = true;
    QMainWindow::closeEvent(event);
}

bool MainWindow::saveSessionBeforeClosing()
{
    using Answer = MessageBox::Answer;
    for (;;) {
        const auto errors = saveChangedSession();
        if (errors.empty())
            return true;
        const QString text =
            fileErrorMessage(errors, texts_) + QStringLiteral("\r\n\r\n") + texts_.text(msg::SessionNotSaved);
        switch (MessageBox::choose(this, MessageBox::Icon::Error, programName(), text,
                                   {Answer::Save, Answer::Discard, Answer::Cancel})) {
        case Answer::Save:
            if (saveDatabaseElsewhere())
                return sessionSettled_ = true;
            break;
        case Answer::Discard:
            return sessionSettled_ = true;
        default:
            return false;
        }
    }
}

bool MainWindow::saveDatabaseElsewhere()
{
    const QString path = FileDialog::getSaveFileName(this, QString(), fileDialogFilter(FileKind::Database, texts_),
                                                     QStringLiteral("dat"));
    if (path.isEmpty())
        return false;
    try {
        saveDatabaseFile(path, props_.Trees);
        return true;
    } catch (const FileError& error) {
        showError(fileErrorMessage(error, texts_));
        return false;
    }
}

void MainWindow::loadPreferences()
{
    const auto readError = settingsFile_.read();
    SettingsLoad load = loadSettings(settingsFile_.main(), secrets_);
    props_.settings = std::move(load.settings);
    WindowLayout designed;
    takeColumnWidths(designed);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // A first start has no stored layout: the designed one fills most of the screen.
    fitFirstStart(designed, area, props_.settings.VerticalView);
    layout_ = fitToScreen(loadWindowLayout(settingsFile_.windowStyle(), designed), area, props_.settings.VerticalView);
    applyWindowLayout();
    // Values created or corrected are kept at once; what could not be used is told once.
    const auto writeError = settingsFile_.changed() ? settingsFile_.write() : std::nullopt;
    const QString notice = settingsNotice(settingsFile_.path(), load.reset, readError, writeError, texts_);
    if (!notice.isEmpty())
        MessageBox::show(this, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle), notice);
}

void MainWindow::savePreferences()
{
    // A window that was never shown has no layout of its own: the stored one stays.
    if (shown_) {
        const WindowShow show = isMinimized() ? WindowShow::Minimised
            : isMaximized()                   ? WindowShow::Maximised
                                              : WindowShow::Normal;
        saveWindowLayout(settingsFile_.windowStyle(), currentLayout(), show);
    }
    keepSettings();
}

void MainWindow::keepSettings()
{
    if (const auto error = saveSettings(settingsFile_, props_.settings, props_.LanguageOffset))
        showError(fileErrorMessage(*error, texts_));
}

WindowLayout MainWindow::currentLayout() const
{
    WindowLayout layout = layout_;
    const QRect normal = isMinimized() || isMaximized() ? normalGeometry() : geometry();
    layout.Width = normal.width();
    layout.Height = normal.height();
    layout.Top = pos().y();
    layout.Left = pos().x();
    layout.Splitter1 = grocery_->treeSplitter()->sizes().value(0);
    layout.Splitter2 = grocery_->productSplitter()->sizes().value(0);
    layout.Splitter3 = recipes_->treeWidth();
    takeColumnWidths(layout);
    return layout;
}

void MainWindow::takeColumnWidths(WindowLayout& layout) const
{
    const auto widths = [](const QTreeView* view) {
        std::vector<int32_t> result;
        for (int column = 0; column < view->header()->count(); ++column)
            result.push_back(view->columnWidth(column));
        return result;
    };
    layout.BColumns = widths(grocery_->catalogueView());
    layout.KColumns = widths(grocery_->listView());
    layout.EColumns = widths(calendar_->eventView());
    layout.RColumns = widths(recipes_->ingredientView());
    layout.RColumns.resize(RecipeColumnsKept);
}

void MainWindow::applyWindowLayout()
{
    // The normal geometry comes first, also under a maximised window: it is what
    // the window returns to, and all it gets on a desktop that cannot maximise.
    resize(layout_.Width, layout_.Height);
    move(layout_.Left, layout_.Top);
    if (layout_.WindowState == 1)
        setWindowState(Qt::WindowMaximized);
    else if (layout_.WindowState == 0)
        setWindowState(Qt::WindowNoState);
    const auto setWidths = [](QTreeView* view, const std::vector<int32_t>& widths) {
        for (size_t column = 0; column < widths.size(); ++column)
            view->setColumnWidth(static_cast<int>(column), widths[column]);
    };
    setWidths(grocery_->catalogueView(), layout_.BColumns);
    setWidths(grocery_->listView(), layout_.KColumns);
    setWidths(calendar_->eventView(), layout_.EColumns);
    setWidths(recipes_->ingredientView(), layout_.RColumns);
    recipes_->setTreeWidth(layout_.Splitter3);
    applyViewOrientation();
}

void MainWindow::setCommandLineDocument(const QString& path)
{
    commandLineDocument_ = path;
}

void MainWindow::openHandedDocument(const QString& path)
{
    setCommandLineDocument(path);
    if (!shown_)
        return;
    raise();
    activateWindow();
    openCommandLineDocument();
}

void MainWindow::openCommandLineDocument()
{
    const QString path = std::exchange(commandLineDocument_, QString());
    if (path.isEmpty())
        return;
    savedAtClose_ = false;
    if (isAddressArgument(path)) {
        if (!isWebLink(path)) {
            showError(texts_.text(msg::DownloadFailed).arg(path, texts_.text(msg::DownloadNotWebAddress)));
            return;
        }
        showPage(MainPage::Recipes);
        web_->importLink(path);
        return;
    }
    const std::optional<FileKind> kind = fileKindOfPath(path);
    try {
        if (!kind || !fileKindInfo(*kind).opensFromCommandLine)
            throw FileError(FileAction::Open, FileFault::WrongKind, path);
        checkReadableFile(path);
    } catch (const FileError& error) {
        showError(fileErrorMessage(error, texts_));
        return;
    }
    switch (*kind) {
    case FileKind::GroceryList:
        list_->openListFile(path);
        break;
    case FileKind::RecipeExchange:
        showPage(MainPage::Recipes);
        exchange_->importRecipeFile(path);
        break;
    case FileKind::MealMaster:
        showPage(MainPage::Recipes);
        exchange_->importMealMasterFile(path);
        break;
    case FileKind::WebPage:
        showPage(MainPage::Recipes);
        web_->importWebPageFile(path);
        break;
    default:
        break;
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // The document named on the command line opens once the window is up, whether it has the focus or not.
    QMetaObject::invokeMethod(this, &MainWindow::openCommandLineDocument, Qt::QueuedConnection);
    // The splitters get their stored sizes once the window is laid out at its own size;
    // later growth goes to the grocery list (see the stretch factors).
    layout()->activate();
    QSplitter* tree = grocery_->treeSplitter();
    tree->setSizes({layout_.Splitter1, std::max(1, tree->width() - layout_.Splitter1)});
    QSplitter* products = grocery_->productSplitter();
    const int extent = props_.settings.VerticalView ? products->width() : products->height();
    products->setSizes({layout_.Splitter2, std::max(1, extent - layout_.Splitter2)});
}

void MainWindow::applyViewOrientation()
{
    grocery_->setVerticalView(props_.settings.VerticalView);
}

void MainWindow::editPreferences()
{
    Settings edited = props_.settings;
    if (!options_->execute(edited, page()))
        return;
    const bool passwordChanged = edited.MailPassword != props_.settings.MailPassword;
    props_.settings = std::move(edited);
    keepSettings();
    if (passwordChanged && !secrets_.write(MailPasswordName, props_.settings.MailPassword) && !toldPasswordNotKept_) {
        toldPasswordNotKept_ = true;
        MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::PasswordNotKept));
    }
    applyViewOrientation();
    buildViews();
}

void MainWindow::addUndo()
{
    undo_ = new UndoHistory(
        props_.Trees, texts_, [this](Database restored) { restoreData(std::move(restored)); }, this);
    QAction* first = ui->editMenu->actions().value(0);
    ui->editMenu->insertActions(first, {undo_->undoAction(), undo_->redoAction()});
    ui->editMenu->insertSeparator(first);
    // An undone or redone command is saved like any other change.
    connect(undo_, &UndoHistory::dataChanged, autosave_, qOverload<>(&QTimer::start));
}

void MainWindow::restoreData(Database restored)
{
    // The pages let go of every node they hold; the old trees outlive the
    // rebuilt views, so nothing on the way reads a node that is gone. What
    // was selected is selected again by its place.
    const NodePath category = pathOf(grocery_->currentCategory());
    const NodePath recipe = pathOf(recipes_->currentRecipe());
    recipes_->leave();
    grocery_->forgetNodes();
    const Database old = std::exchange(props_.Trees, std::move(restored));
    buildViews();
    if (const PItem* same = nodeAt(props_.Trees.GroceryTree.get(), category))
        grocery_->tree().select(same);
    if (page() == MainPage::Recipes) {
        recipes_->enter();
        if (const auto* same = as<PRecipe>(nodeAt(props_.Trees.RecipeTree.get(), recipe)))
            recipes_->showRecipe(same);
    }
}

void MainWindow::buildViews()
{
    grocery_->rebuild();
    recipes_->rebuild();
    calendar_->rebuild();
}

// The attachment of Send as E-Mail: the printed document of the page shown,
// as RTF. The page's checks (nothing on the list, no recipe selected) come first.
std::optional<MailDocument> MainWindow::mailDocument()
{
    if (!activePage_->hasDocument(this, msg::ExportNoRecipe))
        return std::nullopt;
    const DocumentSubject subject = activePage_->subject();
    const DocumentSource source = activePage_->source();
    const RichDocument document = printedDocument(pageDocument(subject, source));
    const QString title = subject == DocumentSubject::Recipe
        ? shownText(source.recipe->Caption)
        : texts_.text(subject == DocumentSubject::Grocery ? msg::GroceryListSubject : msg::EventsSubject);
    QString preview = shownText(toPlainText(document));
    preview.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return MailDocument{title, QByteArray::fromStdString(toRtf(document)), preview};
}

MainPage MainWindow::page() const
{
    return static_cast<MainPage>(ui->pageTabs->currentIndex());
}

void MainWindow::showPage(MainPage page)
{
    ui->pageTabs->setCurrentIndex(static_cast<int>(page));
    onPageChanged();
}

// The recipe menus belong to the recipes page, and hide while ingredients are entered.
void MainWindow::showRecipeMenus()
{
    const bool shown = page() == MainPage::Recipes && !recipes_->entering();
    ui->recipeCategoriesMenu->menuAction()->setVisible(shown);
    ui->recipesMenu->menuAction()->setVisible(shown);
}

void MainWindow::onPageChanged()
{
    const MainPage shown = page();
    const bool grocery = shown == MainPage::Grocery;
    const bool recipes = shown == MainPage::Recipes;
    const bool calendar = shown == MainPage::Calendar;
    // The pages are not drawn while their menus and tool bars change.
    ui->pageTabs->setUpdatesEnabled(false);
    ui->groceryToolBar->setVisible(grocery);
    ui->recipesToolBar->setVisible(recipes);
    ui->calendarToolBar->setVisible(calendar);
    QToolButton* pageButtons[] = {ui->groceryPageButton, ui->recipesPageButton, ui->calendarPageButton};
    pageButtons[static_cast<int>(shown)]->setChecked(true);
    showFileCommands(shown);
    applyPageCaptions(texts_, this, shown);
    ui->groceryCategoriesMenu->menuAction()->setVisible(grocery);
    ui->productsMenu->menuAction()->setVisible(grocery);
    ui->ingredientsMenu->menuAction()->setVisible(recipes);
    ui->eventsMenu->menuAction()->setVisible(calendar);
    if (recipes)
        recipes_->enter();
    else
        recipes_->leave();
    showRecipeMenus();
    if (grocery) {
        // Recipes and events may have put products onto the list meanwhile.
        grocery_->rebuildProductViews();
        if (QTreeWidgetItem* first = grocery_->catalogueView()->topLevelItem(0))
            grocery_->catalogueView()->setCurrentItem(first);
    } else if (calendar) {
        calendar_->rebuild();
    }
    showPageHint();
    QWidget* focus[] = {grocery_->catalogueView(), recipes_->recipeView(), calendar_->shownView()};
    focus[static_cast<int>(shown)]->setFocus();
    ui->pageTabs->setUpdatesEnabled(true);
}

// The File and Edit menus offer what works on the page's subject, and
// nothing that works on another page's: the grocery list's document commands
// and its alphabetical print on the grocery page only, recipes coming in on
// the recipes page only, and the export formats of the page's document.
void MainWindow::showFileCommands(MainPage page)
{
    const bool grocery = page == MainPage::Grocery;
    const bool recipes = page == MainPage::Recipes;
    const QList<QAction*> listCommands = {ui->newListAction, ui->openListAction, ui->saveListAction,
                                          ui->saveListAsAction, print_->alphabeticalAction()};
    // Hidden commands are disabled as well: their keys do nothing either.
    const auto offer = [](QAction* command, bool shown) {
        command->setVisible(shown);
        command->setEnabled(shown);
    };
    for (QAction* command : listCommands + grocery_->fileCommands())
        offer(command, grocery);
    offer(ui->downloadRecipesAction, recipes);
    offer(exchange_->importMenu()->menuAction(), recipes);
    offer(web_->importLinkAction(), recipes);
    offer(web_->pasteAction(), recipes);
    exports_->showFormatsOf(PageSubjects[static_cast<int>(page)]);
}

void MainWindow::showPageHint()
{
    statusPanels_[0]->setText(page() == MainPage::Grocery ? texts_.text(msg::GroceryHint) : QString());
}

// Each page's Help opens the manual's chapter on that page.
void MainWindow::showPageHelp()
{
    const char* chapters[] = {"grocery.html", "recipes.html", "calendar.html"};
    help_->showChapter(QLatin1String(chapters[static_cast<int>(page())]));
}

void MainWindow::applyLanguage()
{
    QList<QWidget*> windows = {this};
    for (QDialog* dialog : findChildren<QDialog*>())
        windows.append(dialog);
    applyCaptions(texts_, windows);
    applyPageCaptions(texts_, this, page());
    for (const std::string& name : props_.Language.names())
        if (!name.empty() && props_.Language.offsetOf(name) == props_.LanguageOffset)
            useQtTranslations(name);
    grocery_->applyLanguage();
    undo_->applyLanguage();
    showPageHint();
}

void MainWindow::buildLanguageMenu()
{
    for (const std::string& name : props_.Language.names()) {
        if (name.empty())
            break;
        auto* item = ui->languageMenu->addAction(shownText(name));
        item->setCheckable(true);
        item->setData(QByteArray::fromStdString(name));
        item->setChecked(props_.Language.offsetOf(name) == props_.LanguageOffset);
        languageItems_->addAction(item);
    }
}

void MainWindow::chooseLanguage(QAction* item)
{
    const auto offset = props_.Language.offsetOf(item->data().toByteArray().toStdString());
    if (!offset)
        return;
    props_.LanguageOffset = *offset;
    keepSettings();
    applyLanguage();
}

void MainWindow::showError(const QString& text)
{
    MessageBox::show(this, MessageBox::Icon::Error, programName(), text);
}

} // namespace listrel::ui

#include "main_window.h"

#include "ui_main_window.h"

#include "text/message_ids.h"
#include "settings/settings_store.h"
#include "app/startup.h"
#include "text/text_codec.h"
#include "calendar/event_views.h"
#include "caption_table.h"
#include "grocery/grocery_page.h"
#include "grocery/list_commands.h"
#include "options_dialog.h"
#include "platform/icons.h"
#include "platform/message_box.h"
#include "platform/tree_items.h"
#include "recipes/edit_units_dialog.h"
#include "recipes/recipe_views.h"

#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QShortcut>
#include <QStyle>
#include <QUrl>

#include <tuple>
#include <utility>

namespace listrel::ui {

TfrmMain::TfrmMain(PProperties& props, SecretStore& secrets, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
    , props_(props)
    , secrets_(secrets)
    , options_(new TfrmOptions(props_, this))
{
    ui->setupUi(this);
    ui->Tab->tabBar()->hide();

    for (QLabel*& panel : statusPanels_) {
        panel = new QLabel(this);
        ui->StatusBar1->addWidget(panel, 1);
    }

    setIcons();
    for (QAction* help : {ui->btnHelp, ui->btnRecHelp, ui->btnHelpEv, ui->mnuContents})
        connect(help, &QAction::triggered, this, &TfrmMain::helpContents);
    connect(ui->mnuExit, &QAction::triggered, this, [this] {
        list_->exitPrompt();
        close();
    });
    ui->mnuExit->setShortcut(QKeySequence::Quit);
    connect(ui->mnuPreferences, &QAction::triggered, this, &TfrmMain::mnuPreferencesClick);
    connect(ui->btnHorizontal, &QAction::triggered, this, &TfrmMain::btnHorizontalClick);
    connect(ui->btnVertical, &QAction::triggered, this, &TfrmMain::btnVerticalClick);
    auto* viewLayouts = new QActionGroup(this);
    viewLayouts->addAction(ui->btnHorizontal);
    viewLayouts->addAction(ui->btnVertical);
    // The tree and the catalogue keep their sizes when the window grows; the list takes the rest.
    ui->Splitter1->setStretchFactor(1, 1);
    ui->Splitter2->setStretchFactor(1, 1);

    const QToolButton* pageButtons[] = {ui->btnPageGrocery, ui->btnPageRecipes, ui->btnPageCalendar};
    for (int page = 0; page < 3; ++page) {
        connect(pageButtons[page], &QToolButton::clicked, this, [this, page] { showPage(page); });
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + page)), this);
        connect(shortcut, &QShortcut::activated, this, [this, page] { showPage(page); });
    }

    grocery_ = new GroceryPage(*ui, props_, statusPanels_[1], statusPanels_[2], this);
    list_ = new ListCommands(props_, *grocery_, this);
    for (auto [menu, button, command] : {std::tuple{ui->mnuNeu, ui->btnNeu, &ListCommands::mnuNeuClick},
                                         std::tuple{ui->mnuOpen, ui->btnOpen, &ListCommands::mnuOpenClick},
                                         std::tuple{ui->mnuSave, ui->btnSave, &ListCommands::mnuSaveClick}}) {
        connect(menu, &QAction::triggered, list_, command);
        connect(button, &QAction::triggered, list_, command);
    }
    connect(ui->mnuSaveAs, &QAction::triggered, list_, &ListCommands::mnuSaveAsClick);

    auto* pickListEditor = new TfrmEditUnits(props_, this);
    for (auto [menu, list] : {std::pair{ui->mnuUnits, &Database::UnitList}, std::pair{ui->mnuManners, &Database::MannerList},
                              std::pair{ui->mnuMeals, &Database::MealList}}) {
        connect(menu, &QAction::triggered, this,
                [this, pickListEditor, list] { pickListEditor->execute((props_.Trees.*list).get()); });
    }
    setDesignedColumnWidths();

    languageItems_ = new QActionGroup(this);
    connect(languageItems_, &QActionGroup::triggered, this, &TfrmMain::chooseLanguage);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::setIcons()
{
    // Our own pictures for what the program is about, the style's for the common commands.
    ui->btnNeu->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->btnOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    ui->btnSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->btnNewStore->setIcon(programIcon("store"));
    ui->btnNewCat->setIcon(programIcon("category"));
    ui->btnNewItem->setIcon(programIcon("product"));
    ui->btnDel->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->btnProp->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->btnOnR->setIcon(programIcon("product-listed"));
    ui->btnHorizontal->setIcon(style()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton));
    ui->btnVertical->setIcon(style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    for (QAction* help : {ui->btnHelp, ui->btnRecHelp, ui->btnHelpEv, ui->mnuContents})
        help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    ui->btnPageGrocery->setIcon(programIcon("store"));
    ui->btnPageRecipes->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->btnPageCalendar->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
}

void TfrmMain::setDesignedColumnWidths()
{
    // Name, amount, unit, price, coupon mark, then the four nutrition values.
    constexpr int productWidths[] = {150, 60, 72, 60, 19, 40, 40, 40, 40};
    for (QTreeWidget* view : {ui->lstBuch, ui->lstKorb})
        for (int column = 0; column < ProductColumnCount; ++column)
            view->setColumnWidth(column, productWidths[column]);
    ui->lstEvents->setColumnWidth(0, 80);
}

bool TfrmMain::FormShow()
{
    loadPreferences();
    applyLanguage();
    buildLanguageMenu();

    const DatabaseLoad load = loadDatabase(props_);
    if (!load.loaded) {
        showError(load.error);
        return false;
    }

    buildViews();

    setWindowTitle(fromCp1252(props_.ProductName) + QStringLiteral(" 2009"));
    if (QTreeWidgetItem* first = ui->lstBuch->topLevelItem(0))
        ui->lstBuch->setCurrentItem(first);
    ui->Tab->setCurrentWidget(ui->tabGrocery);
    TabChange();
    return true;
}

void TfrmMain::FormDestroy()
{
    if (props_.SaveDatabaseOnExit) {
        if (const auto error = saveDatabase(props_))
            showError(*error);
    }
    savePreferences();
}

void TfrmMain::loadPreferences()
{
    const auto file = openSettingsFile();
    QSettingsStore main(*file, {});
    QSettingsStore windowStyle(*file, QStringLiteral("WindowStyle"));
    props_.settings = loadSettings(main, secrets_);
    WindowLayout designed;
    takeColumnWidths(designed);
    layout_ = loadWindowLayout(windowStyle, designed);
    applyWindowLayout();
}

void TfrmMain::savePreferences()
{
    const auto file = openSettingsFile();
    QSettingsStore main(*file, {});
    QSettingsStore windowStyle(*file, QStringLiteral("WindowStyle"));
    // A window that was never shown has no layout of its own: the stored one stays.
    if (shown_) {
        const WindowShow show = isMinimized() ? WindowShow::Minimised
                                : isMaximized() ? WindowShow::Maximised
                                                : WindowShow::Normal;
        saveWindowLayout(windowStyle, currentLayout(), show);
    }
    saveSettings(main, secrets_, props_.settings, props_.LanguageOffset);
}

WindowLayout TfrmMain::currentLayout() const
{
    WindowLayout layout = layout_;
    const QRect normal = isMinimized() ? normalGeometry() : geometry();
    layout.Width = normal.width();
    layout.Height = normal.height();
    layout.Top = pos().y();
    layout.Left = pos().x();
    layout.Splitter1 = ui->lstKategorien->width();
    layout.Splitter2 = props_.settings.VerticalView ? ui->lstBuch->width() : ui->lstBuch->height();
    takeColumnWidths(layout);
    return layout;
}

void TfrmMain::takeColumnWidths(WindowLayout& layout) const
{
    const auto widths = [](const QTreeWidget* view) {
        std::vector<int32_t> result;
        for (int column = 0; column < view->columnCount(); ++column)
            result.push_back(view->columnWidth(column));
        return result;
    };
    layout.BColumns = widths(ui->lstBuch);
    layout.KColumns = widths(ui->lstKorb);
    layout.EColumns = widths(ui->lstEvents);
}

void TfrmMain::applyWindowLayout()
{
    if (layout_.WindowState == 1) {
        setWindowState(Qt::WindowMaximized);
    } else if (layout_.WindowState == 0) {
        resize(layout_.Width, layout_.Height);
        move(layout_.Left, layout_.Top);
        setWindowState(Qt::WindowNoState);
    }
    const auto setWidths = [](QTreeWidget* view, const std::vector<int32_t>& widths) {
        for (size_t column = 0; column < widths.size(); ++column)
            view->setColumnWidth(static_cast<int>(column), widths[column]);
    };
    setWidths(ui->lstBuch, layout_.BColumns);
    setWidths(ui->lstKorb, layout_.KColumns);
    setWidths(ui->lstEvents, layout_.EColumns);
    applyViewOrientation();
}

void TfrmMain::setCommandLineDocument(const QString& path)
{
    commandLineDocument_ = path;
}

void TfrmMain::FormActivate()
{
    // The document named on the command line is opened once, at the first activation.
    const QString path = std::exchange(commandLineDocument_, QString());
    if (path.endsWith(QLatin1String(".glx"), Qt::CaseSensitive))
        list_->openListFile(path);
}

bool TfrmMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // The splitters get their stored sizes once the window is laid out at its own size;
    // later growth goes to the grocery list (see the stretch factors).
    layout()->activate();
    ui->Splitter1->setSizes({layout_.Splitter1, std::max(1, ui->Splitter1->width() - layout_.Splitter1)});
    const int extent = props_.settings.VerticalView ? ui->Splitter2->width() : ui->Splitter2->height();
    ui->Splitter2->setSizes({layout_.Splitter2, std::max(1, extent - layout_.Splitter2)});
}

void TfrmMain::applyViewOrientation()
{
    // The vertical view puts the catalogue beside the list, the horizontal one above it.
    const bool vertical = props_.settings.VerticalView;
    ui->Splitter2->setOrientation(vertical ? Qt::Horizontal : Qt::Vertical);
    ui->btnVertical->setChecked(vertical);
    ui->btnHorizontal->setChecked(!vertical);
}

void TfrmMain::btnHorizontalClick()
{
    switchViewLayout(false);
}

void TfrmMain::btnVerticalClick()
{
    switchViewLayout(true);
}

void TfrmMain::switchViewLayout(bool vertical)
{
    const bool changes = props_.settings.VerticalView != vertical;
    props_.settings.VerticalView = vertical;
    applyViewOrientation();
    if (!changes)
        return;
    // The catalogue and the list share the room equally after a switch.
    const int extent = vertical ? ui->Splitter2->width() : ui->Splitter2->height();
    const int half = (extent - ui->Splitter2->handleWidth() + 1) / 2;
    ui->Splitter2->setSizes({half, half});
}

void TfrmMain::mnuPreferencesClick()
{
    Settings edited = props_.settings;
    if (!options_->execute(edited, static_cast<TfrmOptions::Page>(ui->Tab->currentIndex())))
        return;
    const bool passwordChanged = edited.MailPassword != props_.settings.MailPassword;
    props_.settings = std::move(edited);
    if (passwordChanged && !secrets_.write(MailPasswordName, props_.settings.MailPassword) && !toldPasswordNotKept_) {
        toldPasswordNotKept_ = true;
        MessageBox::show(this, MessageBox::Icon::Information, fromCp1252(props_.getMsg(msg::NoticeTitle)),
                         fromCp1252(props_.getMsg(msg::PasswordNotKept)));
    }
    applyViewOrientation();
    buildViews();
}

void TfrmMain::buildViews()
{
    const Settings& settings = props_.settings;
    grocery_->rebuild();
    buildRecipeTree(ui->lstRecipes, props_.Trees.RecipeTree.get());
    ui->lstRecipes->setSortingEnabled(settings.AlphabeticalRecipes);
    if (settings.AlphabeticalRecipes)
        ui->lstRecipes->sortByColumn(0, Qt::AscendingOrder);
    fillEventList(ui->lstEvents, props_.Trees.EventTree.get(), {QLocale(), settings.DateFormat, settings.TimeFormat});
}

void TfrmMain::showPage(int index)
{
    ui->Tab->setCurrentIndex(index);
    TabChange();
}

void TfrmMain::TabChange()
{
    const int page = ui->Tab->currentIndex();
    ui->tlbGrocery->setVisible(page == 0);
    ui->tlbRecipes->setVisible(page == 1);
    ui->tlbCalendar->setVisible(page == 2);
    QToolButton* pageButtons[] = {ui->btnPageGrocery, ui->btnPageRecipes, ui->btnPageCalendar};
    pageButtons[page]->setChecked(true);
    for (QAction* fileCommand : {ui->mnuNeu, ui->mnuOpen, ui->mnuSave, ui->mnuSaveAs})
        fileCommand->setVisible(page == 0);
    ui->mnuGroceryCat->menuAction()->setVisible(page == 0);
    ui->mnuProducts->menuAction()->setVisible(page == 0);
    statusPanels_[0]->setText(page == 0 ? fromCp1252(props_.getMsg(msg::GroceryHint)) : QString());
    QWidget* focus[] = {ui->lstBuch, ui->lstRecipes, ui->lstEvents};
    focus[page]->setFocus();
}

void TfrmMain::applyLanguage()
{
    QList<QWidget*> windows = {this};
    for (QDialog* dialog : findChildren<QDialog*>())
        windows.append(dialog);
    applyCaptions(props_, windows);
    const QString currency = QLocale().currencySymbol();
    ui->lstBuch->headerItem()->setText(3, currency);
    ui->lstKorb->headerItem()->setText(3, currency);
}

void TfrmMain::buildLanguageMenu()
{
    for (const std::string& name : props_.Language.names()) {
        if (name.empty())
            break;
        auto* item = ui->mnuLanguage->addAction(fromCp1252(name));
        item->setCheckable(true);
        item->setData(QByteArray::fromStdString(name));
        item->setChecked(props_.Language.offsetOf(name) == props_.LanguageOffset);
        languageItems_->addAction(item);
    }
}

void TfrmMain::chooseLanguage(QAction* item)
{
    const auto offset = props_.Language.offsetOf(item->data().toByteArray().toStdString());
    if (!offset)
        return;
    props_.LanguageOffset = *offset;
    applyLanguage();
}

void TfrmMain::helpContents()
{
    const QString index = props_.ProgramDir + QStringLiteral("help/index.html");
    if (!QFileInfo::exists(index) || !QDesktopServices::openUrl(QUrl::fromLocalFile(index)))
        showError(props_.getMsg(msg::HelpCannotOpen) + toCp1252(index));
}

void TfrmMain::showError(const std::string& text)
{
    MessageBox::show(this, MessageBox::Icon::Error, fromCp1252(props_.ProductName), fromCp1252(text));
}

} // namespace listrel::ui

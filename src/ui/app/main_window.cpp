#include "main_window.h"

#include "ui_main_window.h"

#include "app/message_ids.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "app/text_codec.h"
#include "calendar/event_views.h"
#include "caption_table.h"
#include "grocery/grocery_views.h"
#include "platform/message_box.h"
#include "platform/tree_items.h"
#include "recipes/recipe_views.h"

#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QShortcut>
#include <QStyle>
#include <QUrl>

namespace listrel::ui {

TfrmMain::TfrmMain(PProperties& props, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
    , props_(props)
{
    ui->setupUi(this);
    ui->Tab->tabBar()->hide();

    for (QLabel*& panel : statusPanels_) {
        panel = new QLabel(this);
        ui->StatusBar1->addWidget(panel, 1);
    }

    const QIcon helpIcon = style()->standardIcon(QStyle::SP_DialogHelpButton);
    for (QAction* help : {ui->btnHelp, ui->btnRecHelp, ui->btnHelpEv, ui->mnuContents}) {
        help->setIcon(helpIcon);
        connect(help, &QAction::triggered, this, &TfrmMain::helpContents);
    }
    connect(ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    ui->mnuExit->setShortcut(QKeySequence::Quit);

    const QToolButton* pageButtons[] = {ui->btnPageGrocery, ui->btnPageRecipes, ui->btnPageCalendar};
    for (int page = 0; page < 3; ++page) {
        connect(pageButtons[page], &QToolButton::clicked, this, [this, page] { showPage(page); });
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + page)), this);
        connect(shortcut, &QShortcut::activated, this, [this, page] { showPage(page); });
    }
    ui->btnPageGrocery->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    ui->btnPageRecipes->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->btnPageCalendar->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));

    connect(ui->lstKategorien, &QTreeWidget::currentItemChanged, this, &TfrmMain::lstKategorienChange);
    setDesignedColumnWidths();

    languageItems_ = new QActionGroup(this);
    connect(languageItems_, &QActionGroup::triggered, this, &TfrmMain::chooseLanguage);
}

TfrmMain::~TfrmMain() = default;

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
    applyLanguage();
    buildLanguageMenu();

    const DatabaseLoad load = loadDatabase(props_);
    if (!load.loaded) {
        showError(load.error);
        return false;
    }

    numberFormat_.locale = QLocale();
    buildCategoryTree(ui->lstKategorien, props_.Trees.GroceryTree.get());
    buildRecipeTree(ui->lstRecipes, props_.Trees.RecipeTree.get());
    fillEventList(ui->lstEvents, props_.Trees.EventTree.get(), numberFormat_.locale);

    setWindowTitle(fromCp1252(props_.ProductName) + QStringLiteral(" 2009"));

    // The second node is the first category of the first store, as a rule.
    QTreeWidgetItemIterator nodes(ui->lstKategorien);
    if (QTreeWidgetItem* first = *nodes) {
        QTreeWidgetItem* second = *++nodes;
        ui->lstKategorien->setCurrentItem(second ? second : first);
        ui->lstKategorien->setFocus();
    }

    ui->Tab->setCurrentWidget(ui->tabGrocery);
    TabChange();
    if (QTreeWidgetItem* first = ui->lstBuch->topLevelItem(0))
        ui->lstBuch->setCurrentItem(first);
    return true;
}

void TfrmMain::FormDestroy()
{
    if (props_.SaveDatabaseOnExit) {
        if (const auto error = saveDatabase(props_))
            showError(*error);
    }
    writeLanguageOffset(*openSettings(), props_.LanguageOffset);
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
    QWidget* focus[] = {ui->lstKategorien, ui->lstRecipes, ui->lstEvents};
    focus[page]->setFocus();
}

void TfrmMain::applyLanguage()
{
    applyCaptions(props_, {this});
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

void TfrmMain::lstKategorienChange()
{
    const PCat* current = asContainer(nodeOf(ui->lstKategorien->currentItem()));
    fillProductViews(ui->lstBuch, ui->lstKorb, current, numberFormat_);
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

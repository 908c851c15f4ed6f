// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"
#include "modal_dialog.h"
#include "program_fixture.h"

#include "documents/preview_window.h"
#include "io/database_file.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "text/date_time.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;
using test::answerNextDialog;
using test::part;

// Apples on the list, a recipe that needs them and a lunch of it.
class FileMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::Clock::fix(QDateTime(QDate(2026, 5, 14), QTime(10, 0)));
        Database db = Database::empty();
        auto* fruit = addProduct(add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Fruit"), "Apples");
        auto* soup = add<PRecipe>(add<PRecipeCat>(db.RecipeTree.get(), "Soups"), "Soup");
        addIngredient(soup, fruit)->Amount = 1;
        auto* lunch = add<PEvent>(db.EventTree.get(), "Soup");
        lunch->Meal = "Lunch";
        lunch->When = fromQDateTime(QDateTime(QDate(2026, 5, 15), QTime(12, 30)));
        saveDatabaseFile(program.path("database.dat"), db);
        ASSERT_TRUE(program.start());
        // The database does not keep the list.
        apples()->OnList = true;
    }

    PProduct* apples() { return as<PProduct>(program.props.Trees.GroceryTree->FirstChild->FirstChild->FirstChild); }

    void TearDown() override { ui::Clock::fix({}); }

    // The captions of the File menu's items as the page shows them, separators left out.
    QStringList fileMenu()
    {
        QStringList captions;
        for (QAction* item : program.find<QMenu>("fileMenu")->actions())
            if (item->isVisible() && !item->isSeparator())
                captions << item->text();
        return captions;
    }

    QString printToolText(const char* toolBar)
    {
        QToolBar* bar = program.find<QToolBar>(toolBar);
        EXPECT_TRUE(bar->isVisibleTo(program.main.get())) << toolBar;
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(program.find<QAction>("printAction")));
        return button ? button->text() : QString();
    }

    // The lines of the preview that `command` opens.
    QStringList printed(const char* command)
    {
        QStringList lines;
        answerNextDialog<ui::PreviewWindow>([&](ui::PreviewWindow& preview) {
            const QTextDocument* document = part<QTextEdit>(preview, "documentView")->document();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                lines << block.text();
        });
        program.find<QAction>(command)->trigger();
        return lines;
    }

    // Whether `act` opens a window; one it opens is closed again.
    template <class Act>
    bool opensWindow(Act act)
    {
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        act();
        QApplication::processEvents(); // the check runs here when nothing opened
        return opened;
    }

    test::ProgramFixture program;
};

struct PageMenu {
    const char* language;
    ui::MainPage page;
    const char* toolBar;
    QStringList fileItems;
    QString printToolText;
};

TEST_F(FileMenuTest, EachPageShowsItsOwnCommandsWithItsOwnCaptions)
{
    const PageMenu pages[] = {
        {"English",
         ui::MainPage::Grocery,
         "groceryToolBar",
         {"&New Grocery List", "&Open...", "&Save", "Save &As...", "S&end as E-Mail...", "&Import Grocery List...",
          "&Export Grocery List", "&Print by category...", "Print &alphabetical list...", "Print S&etup...",
          "Restore from &Backup...", "E&xit"},
         "Print"},
        {"English",
         ui::MainPage::Recipes,
         "recipesToolBar",
         {"S&end as E-Mail...", "Export &Recipe", "&Print Recipe...", "Print S&etup...", "&Download Recipes...",
          "Restore from &Backup...", "E&xit"},
         "Print"},
        {"English",
         ui::MainPage::Calendar,
         "calendarToolBar",
         {"S&end as E-Mail...", "Export Events", "&Print Events...", "Print S&etup...", "Restore from &Backup...",
          "E&xit"},
         "Print Events..."},
        {"Deutsch",
         ui::MainPage::Grocery,
         "groceryToolBar",
         {"&Neue Einkaufsliste", QStringLiteral("\u00D6&ffnen..."), "&Speichern", "Speichern &unter...",
          "Als E-Mail s&enden...", "Einkaufsliste &importieren...", "Einkaufsliste &exportieren",
          "Nach Kategorien &drucken...", "&Alphabetische Liste drucken...", "Drucker&einrichtung...",
          "Sicherung &wiederherstellen...", "&Beenden"},
         "Drucken"},
        {"Deutsch",
         ui::MainPage::Recipes,
         "recipesToolBar",
         {"Als E-Mail s&enden...", "&Rezept exportieren", "Rezept &drucken...", "Drucker&einrichtung...",
          "Rezepte &herunterladen...", "Sicherung &wiederherstellen...", "&Beenden"},
         "Drucken"},
        {"Deutsch",
         ui::MainPage::Calendar,
         "calendarToolBar",
         {"Als E-Mail s&enden...", "Termine exportieren", "Termine &drucken...", "Drucker&einrichtung...",
          "Sicherung &wiederherstellen...", "&Beenden"},
         "Termine drucken..."},
    };
    for (const PageMenu& page : pages) {
        SCOPED_TRACE(std::string(page.language) + " " + page.toolBar);
        program.chooseLanguage(page.language);
        program.showPage(page.page);
        EXPECT_EQ(fileMenu(), page.fileItems);
        EXPECT_EQ(printToolText(page.toolBar), page.printToolText);
    }
    EXPECT_TRUE(program.boxes.shown().isEmpty()) << "every caption is in the language file";
}

// Alt and a letter opens one menu of the menu bar: Health and Help among them.
TEST_F(FileMenuTest, EveryMenuOfThePageHasAKeyOfItsOwnInEveryLanguage)
{
    for (const char* language : {"English", "Deutsch"}) {
        program.chooseLanguage(language);
        for (ui::MainPage page : ui::MainPages) {
            program.showPage(page);
            QMap<QChar, QString> keys;
            for (QAction* menu : program.main->menuBar()->actions()) {
                if (!menu->isVisible())
                    continue;
                const QString title = menu->text();
                const qsizetype amp = title.indexOf(QLatin1Char('&'));
                ASSERT_GE(amp, 0) << language << ": " << title.toStdString();
                const QChar key = title.at(amp + 1).toLower();
                EXPECT_FALSE(keys.contains(key)) << language << ": " << title.toStdString() << " and "
                                                 << keys.value(key).toStdString() << " share a key";
                keys.insert(key, title);
            }
            EXPECT_GE(keys.size(), 5) << language;
        }
    }
}

TEST_F(FileMenuTest, PrintPrintsTheDocumentOfThePageShown)
{
    const QStringList byCategory = printed("printAction");
    EXPECT_TRUE(byCategory.contains("\tMarket")) << "the stores and categories head their products";
    const QStringList alphabetical = printed("printAlphabeticalAction");
    EXPECT_EQ(alphabetical.value(0), "Grocery List");
    EXPECT_FALSE(alphabetical.contains("\tMarket"));

    program.showPage(ui::MainPage::Recipes);
    EXPECT_EQ(printed("printAction").value(0), "Soup");
    program.showPage(ui::MainPage::Calendar);
    EXPECT_EQ(printed("printAction").value(0), "Events:");
    EXPECT_TRUE(program.boxes.shown().isEmpty());
}

TEST_F(FileMenuTest, NothingOnAPageWorksOnTheGroceryListOfAnotherPage)
{
    for (ui::MainPage page : {ui::MainPage::Recipes, ui::MainPage::Calendar}) {
        SCOPED_TRACE(static_cast<int>(page));
        program.showPage(page);
        ui::FileDialog::Script files;
        for (const char* command : {"printAlphabeticalAction", "newListAction", "openListAction", "saveListAction",
                                    "saveListAsAction", "importListAction"}) {
            EXPECT_FALSE(program.find<QAction>(command)->isVisible()) << command;
            EXPECT_FALSE(opensWindow([&] { program.trigger(command); })) << command;
        }
        EXPECT_TRUE(files.shown().isEmpty()) << "no file dialog";
        EXPECT_TRUE(program.boxes.shown().isEmpty()) << "no question about the list";
    }
    EXPECT_TRUE(apples()->OnList) << "the list is as it was";
}

// The keys of the grocery page's commands work there, and nowhere else.
TEST_F(FileMenuTest, TheKeysOfAPagesCommandsDoNothingOnTheOtherPages)
{
    program.main->show();
    QApplication::setActiveWindow(program.main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(program.main.get()));
    const QKeyCombination keys[] = {Qt::Key_F2,           Qt::Key_F4,           Qt::CTRL | Qt::Key_E,
                                    Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_S};
    for (ui::MainPage page : {ui::MainPage::Recipes, ui::MainPage::Calendar}) {
        program.showPage(page);
        for (QKeyCombination key : keys) {
            const auto press = [&] {
                QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            };
            EXPECT_FALSE(opensWindow(press)) << static_cast<int>(page) << " " << key.toCombined();
        }
    }
    EXPECT_TRUE(program.boxes.shown().isEmpty());
    EXPECT_TRUE(apples()->OnList);

    program.showPage(ui::MainPage::Grocery);
    program.find<QTreeWidget>("basketList")->setFocus();
    const auto properties = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier); };
    program.find<QTreeWidget>("basketList")->setCurrentItem(program.find<QTreeWidget>("basketList")->topLevelItem(0));
    EXPECT_TRUE(opensWindow(properties)) << "Ctrl+E opens the product's properties on the grocery page";
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"
#include "program_fixture.h"

#include "app/options_dialog.h"
#include "grocery/list_document.h"
#include "io/database_file.h"
#include "io/files.h"
#include "platform/file_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using ui::MessageBox;

// Two stores, the first with two categories.
void writeSampleDatabase(const QString& path)
{
    Database db = Database::empty();
    auto* market = add<PStore>(db.GroceryTree.get(), "Market");
    auto* dairy = add<PCategory>(market, "Dairy");
    auto* milk = addProduct(dairy, "Milk");
    milk->Amount = 1;
    milk->AmountNum = 1;
    milk->AmountDen = 2;
    milk->Price = 0.99f;
    addProduct(dairy, "Butter");
    addProduct(dairy, "Cream");
    addProduct(add<PCategory>(market, "Bakery"), "Bread");
    add<PStore>(db.GroceryTree.get(), "Farm");
    add<PRecipe>(add<PRecipeCat>(db.RecipeTree.get(), "Breakfast"), "Pancakes");
    auto* event = add<PEvent>(db.EventTree.get(), "Pancakes");
    event->Meal = "Breakfast";
    event->When = 46000.5; // 9 December 2025, 12:00
    saveDatabaseFile(path, db);
}

template <class T>
T* child(test::ProgramFixture& program, const char* name)
{
    T* found = program.main->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList texts(const QTreeWidget* view)
{
    QStringList result;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        result << view->topLevelItem(i)->text(0);
    return result;
}

TEST(MainWindow, ShowsTheLoadedTreesWithTheSecondNodeSelected)
{
    test::ProgramFixture program;
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(program.boxes.shown().isEmpty());
    EXPECT_EQ(program.main->windowTitle(), "Tolma Listrel 2009");

    auto* categories = child<QTreeWidget>(program, "categoryTree");
    EXPECT_EQ(texts(categories), (QStringList{"Market", "Farm"}));
    EXPECT_EQ(categories->currentItem()->text(0), "Dairy");
    auto* catalogue = child<QTreeWidget>(program, "catalogueList");
    auto* basket = child<QTreeWidget>(program, "basketList");
    EXPECT_EQ(texts(catalogue), (QStringList{"Butter", "Cream", "Milk"})) << "sorted by name";
    EXPECT_TRUE(texts(basket).isEmpty()) << "the database does not keep the list";
    const QTreeWidgetItem* milk = catalogue->findItems("Milk", Qt::MatchExactly).value(0);
    ASSERT_NE(milk, nullptr);
    EXPECT_EQ(milk->text(1), "1.50");
    EXPECT_EQ(milk->text(3), "0.99");

    // A product on the list stands in the basket.
    as<PProduct>(program.props.Trees.GroceryTree->FirstChild->FirstChild->FirstChild->Next->Next)->OnList = true;
    categories->setCurrentItem(categories->topLevelItem(0)->child(1));
    EXPECT_EQ(texts(catalogue), QStringList{"Bread"});
    categories->setCurrentItem(categories->topLevelItem(0)->child(0));
    EXPECT_EQ(texts(catalogue), (QStringList{"Butter", "Milk"}));
    EXPECT_EQ(texts(basket), QStringList{"Cream"});

    auto* recipes = child<QTreeWidget>(program, "recipeTree");
    ASSERT_EQ(recipes->topLevelItemCount(), 1);
    EXPECT_EQ(recipes->topLevelItem(0)->child(0)->text(0), "Pancakes");
    auto* events = child<QTreeWidget>(program, "eventList");
    ASSERT_EQ(events->topLevelItemCount(), 1);
    EXPECT_EQ(events->topLevelItem(0)->text(1), "12:00");
    EXPECT_EQ(events->topLevelItem(0)->text(2), "Breakfast");
}

TEST(MainWindow, PagesSwitchByPageBarAndShortcutsWithTheirToolBars)
{
    test::ProgramFixture program;
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    program.main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.main.get()));
    auto* tab = child<QTabWidget>(program, "pageTabs");
    EXPECT_FALSE(tab->tabBar()->isVisible());
    EXPECT_EQ(tab->currentWidget()->objectName(), "groceryTab");

    QTest::keyClick(program.main.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(tab->currentWidget()->objectName(), "calendarTab");
    EXPECT_TRUE(child<QToolBar>(program, "calendarToolBar")->isVisible());
    EXPECT_FALSE(child<QToolBar>(program, "groceryToolBar")->isVisible());
    EXPECT_TRUE(child<QToolButton>(program, "calendarPageButton")->isChecked());

    QTest::mouseClick(child<QToolButton>(program, "recipesPageButton"), Qt::LeftButton);
    EXPECT_EQ(tab->currentWidget()->objectName(), "recipesTab");
    EXPECT_TRUE(child<QToolBar>(program, "recipesToolBar")->isVisible());

    QTest::keyClick(program.main.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(tab->currentWidget()->objectName(), "groceryTab");
    EXPECT_TRUE(child<QToolBar>(program, "groceryToolBar")->isVisible());
}

TEST(MainWindow, LanguageMenuSwitchesEveryCaptionAndIsKeptAtShutdown)
{
    test::ProgramFixture program;
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());

    auto* languages = child<QMenu>(program, "languageMenu");
    const QList<QAction*> items = languages->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "English");
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_EQ(items[1]->text(), "Deutsch");

    items[1]->trigger();
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_EQ(program.props.LanguageOffset, 2000000);
    EXPECT_EQ(child<QMenu>(program, "fileMenu")->title(), "&Datei");
    EXPECT_EQ(child<QAction>(program, "exitAction")->text(), "&Beenden");
    EXPECT_EQ(child<QToolButton>(program, "recipesPageButton")->text(), "Rezepte");
    EXPECT_EQ(child<QTreeWidget>(program, "eventList")->headerItem()->text(3), "Ereignis");
    EXPECT_EQ(child<QTreeWidget>(program, "catalogueList")->headerItem()->text(0), "Produkte");
    EXPECT_EQ(child<QTreeWidget>(program, "basketList")->headerItem()->text(0), "Einkaufsliste");
    EXPECT_EQ(child<QTreeWidget>(program, "basketList")->headerItem()->text(7), "Eiw.");
    const QString currency = QLocale().currencySymbol();
    EXPECT_EQ(child<QTreeWidget>(program, "catalogueList")->headerItem()->text(3),
              currency.isEmpty() ? "Preis" : currency);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja") << "Qt's own buttons follow";
    EXPECT_TRUE(program.boxes.shown().isEmpty());

    program.main->finish();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Brenvik", "Listrel");
    EXPECT_EQ(settings.value("language").toInt(), 2000000);
    settings.setValue("language", 1000000);
}

TEST(MainWindow, ShutdownWritesTheDatabase)
{
    test::ProgramFixture program;
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    auto* cream = as<PProduct>(program.props.Trees.GroceryTree->FirstChild->FirstChild->FirstChild->Next->Next);
    ASSERT_NE(cream, nullptr);
    cream->Caption = "Sour cream";
    program.main->finish();
    EXPECT_TRUE(program.boxes.shown().isEmpty());
    EXPECT_NE(readWholeFile(program.path("database.dat")).find("Sour cream"), std::string::npos);
}

TEST(MainWindow, MissingDatabaseEndsTheProgramAndLeavesAnEmptyDatabase)
{
    test::ProgramFixture program;
    EXPECT_FALSE(program.start());
    ASSERT_EQ(program.boxes.shown().size(), 1);
    const MessageBox::Shown& box = program.boxes.shown().front();
    EXPECT_EQ(box.icon, MessageBox::Icon::Error);
    EXPECT_EQ(box.text,
              "The database could not be opened: " + program.path("database.dat")
                  + "\n\nThere is no such file or folder.")
        << "the path as it is: on this system letter case matters";

    program.main->finish();
    EXPECT_EQ(QFile(program.path("database.dat")).size(), 28);
}

TEST(MainWindow, UnreadableDatabaseEndsTheProgramAndIsLeftUntouched)
{
    const std::string wrongVersion = std::string("\x01\0\0\0", 4) + std::string(24, '\0');
    const std::string cutShort = std::string("\xD2\x07\0\0\x02\0\0\0\x99\x04\0\0\0Mar", 16);
    const std::string noise = "\x7f\x45\x4c\x46\x02\x01\x01\x00 not a database";
    const QString hint = "\n\nThe program ends without changing the file. Restore database.dat from a backup, or "
                         "move it away to start with an empty database.";
    const struct {
        std::string bytes;
        QString message;
    } cases[] = {
        {wrongVersion,
         "The database could not be opened: {path}\n\nAnother version of the program wrote it (version 1)." + hint},
        {cutShort,
         "The database could not be opened: {path}\n\nThe file is damaged, or it is not a file of this kind." + hint},
        {noise,
         "The database could not be opened: {path}\n\nThe file is damaged, or it is not a file of this kind." + hint},
    };
    for (const auto& c : cases) {
        test::ProgramFixture program;
        writeFileAtomically(program.path("database.dat"), c.bytes);
        EXPECT_FALSE(program.start());
        ASSERT_EQ(program.boxes.shown().size(), 1);
        EXPECT_EQ(program.boxes.shown().front().text,
                  QString(c.message).replace("{path}", program.path("database.dat")));
        program.main->finish();
        EXPECT_EQ(readWholeFile(program.path("database.dat")), c.bytes);
    }
}

} // namespace
} // namespace listrel

namespace listrel {
namespace {

TEST(MainWindowLayout, SwitchingViewsSharesTheRoomAndRemembersTheChoice)
{
    test::ProgramFixture program;
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    program.main->setWindowState(Qt::WindowNoState);
    program.main->resize(1000, 700);
    program.main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.main.get()));

    auto* catalogue = child<QTreeWidget>(program, "catalogueList");
    auto* basket = child<QTreeWidget>(program, "basketList");
    ASSERT_TRUE(program.props.settings.VerticalView);
    EXPECT_TRUE(QTest::qWaitFor([&] { return basket->x() > catalogue->x() && catalogue->y() == basket->y(); }))
        << "side by side";

    child<QAction>(program, "horizontalViewAction")->trigger();
    EXPECT_FALSE(program.props.settings.VerticalView);
    EXPECT_EQ(catalogue->x(), basket->x()) << "one above the other";
    EXPECT_LE(std::abs(catalogue->height() - basket->height()), 1);

    child<QAction>(program, "verticalViewAction")->trigger();
    EXPECT_LE(std::abs(catalogue->width() - basket->width()), 1);
    const int width = catalogue->width();
    child<QAction>(program, "verticalViewAction")->trigger();
    EXPECT_EQ(catalogue->width(), width) << "already vertical: no size changes";

    child<QAction>(program, "horizontalViewAction")->trigger();
    program.main->finish();
    const auto file = openSettingsFile();
    EXPECT_EQ(file->value("vertical_view").toInt(), 0);
    EXPECT_EQ(file->value("WindowStyle/WindowState").toInt(), 0);
    EXPECT_EQ(file->value("WindowStyle/Splitter2").toInt(), catalogue->height());
    EXPECT_EQ(file->value("WindowStyle/BColumn4").toInt(), 19) << "the coupon mark's narrow column";
    EXPECT_EQ(file->value("WindowStyle/KColumn4").toInt(), 19);
}

TEST(MainWindowLayout, StoredLayoutIsAppliedAtTheNextStart)
{
    {
        const auto file = openSettingsFile();
        file->clear();
        file->setValue("WindowStyle/WindowState", 0);
        file->setValue("WindowStyle/Width", 800);
        file->setValue("WindowStyle/Height", 500);
        file->setValue("WindowStyle/BColumn0", 210);
        file->setValue("WindowStyle/EColumn2", -4);
        file->setValue("vertical_view", 0);
        file->setValue("datestr", "dd.mm.yy");
    }
    test::ProgramFixture program(test::ProgramFixture::KeepSettings);
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    EXPECT_FALSE(program.main->isMaximized());
    EXPECT_EQ(program.main->size(), QSize(800, 500));
    EXPECT_EQ(child<QTreeWidget>(program, "catalogueList")->columnWidth(0), 210);
    EXPECT_GT(child<QTreeWidget>(program, "eventList")->columnWidth(2), 0);
    EXPECT_EQ(child<QSplitter>(program, "productSplitter")->orientation(), Qt::Vertical);
    EXPECT_EQ(child<QTreeWidget>(program, "eventList")->topLevelItem(0)->text(0), "09.12.25");
}

TEST(MainWindowLayout, HostileStoredLayoutGivesAWindowOnTheScreen)
{
    {
        const auto file = openSettingsFile();
        file->clear();
        file->setValue("WindowStyle/WindowState", 0);
        file->setValue("WindowStyle/Width", 99999999);
        file->setValue("WindowStyle/Height", 2147483647);
        file->setValue("WindowStyle/Top", -10000);
        file->setValue("WindowStyle/Left", -10000);
        file->setValue("WindowStyle/Splitter1", 2147483647);
        file->setValue("WindowStyle/BColumn0", 2147483647);
    }
    test::ProgramFixture program(test::ProgramFixture::KeepSettings);
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    program.main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.main.get()));
    const QRect screen = program.main->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(program.main->frameGeometry().topLeft())) << "on the screen";
    EXPECT_LE(program.main->width(), screen.width());
    EXPECT_LE(program.main->height(), screen.height());
    EXPECT_GT(child<QTreeWidget>(program, "catalogueList")->width(), 0) << "the catalogue is not squeezed away";
    EXPECT_LE(child<QTreeWidget>(program, "catalogueList")->columnWidth(0), program.main->width());

    program.main->finish();
    const auto file = openSettingsFile();
    EXPECT_LE(file->value("WindowStyle/Width").toInt(), screen.width()) << "nothing unusable is written back";
    EXPECT_LE(file->value("WindowStyle/Splitter1").toInt(), screen.width());
}

TEST(MainWindowLayout, RecipeTreeWidthAndIngredientColumnsAreKeptBetweenRuns)
{
    {
        const auto file = openSettingsFile();
        file->clear();
        file->setValue("WindowStyle/WindowState", 0);
        file->setValue("WindowStyle/Width", 900);
        file->setValue("WindowStyle/Height", 600);
        file->setValue("WindowStyle/Splitter3", 300);
        file->setValue("WindowStyle/RColumn1", 77);
    }
    {
        test::ProgramFixture program(test::ProgramFixture::KeepSettings);
        writeSampleDatabase(program.path("database.dat"));
        ASSERT_TRUE(program.start());
        program.main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program.main.get()));
        EXPECT_EQ(child<QTreeView>(program, "ingredientList")->columnWidth(1), 77);
        program.main->finish(); // the recipes page was never shown
        EXPECT_EQ(openSettingsFile()->value("WindowStyle/Splitter3").toInt(), 300);
    }
    test::ProgramFixture program(test::ProgramFixture::KeepSettings);
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    program.main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.main.get()));
    QTest::mouseClick(child<QToolButton>(program, "recipesPageButton"), Qt::LeftButton);
    auto* splitter = child<QSplitter>(program, "recipeSplitter");
    EXPECT_EQ(splitter->sizes().value(0), 300);
    splitter->setSizes({250, 0, splitter->width() - 250}); // the tree, the hidden product picker, the editor
    program.main->finish();
    EXPECT_EQ(openSettingsFile()->value("WindowStyle/Splitter3").toInt(), 250);
    EXPECT_EQ(openSettingsFile()->value("WindowStyle/RColumn1").toInt(), 77);
    EXPECT_FALSE(openSettingsFile()->contains("WindowStyle/RColumn3")) << "three columns are kept";
}

TEST(MainWindowCaptions, ThePriceColumnShowsTheCurrencyOrWithoutOneItsCaption)
{
    const QLocale before;
    const std::pair<QLocale, QString> cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), QString::fromUtf8("€")},
        {QLocale::c(), "Price"},
    };
    for (const auto& [locale, header] : cases) {
        QLocale::setDefault(locale);
        test::ProgramFixture program;
        writeSampleDatabase(program.path("database.dat"));
        ASSERT_TRUE(program.start());
        EXPECT_EQ(child<QTreeWidget>(program, "catalogueList")->headerItem()->text(3), header);
        EXPECT_EQ(child<QTreeWidget>(program, "basketList")->headerItem()->text(3), header);
        program.main->finish();
    }
    QLocale::setDefault(before);
}

TEST(MainWindowLayout, FirstStartIsMaximisedAndAPasswordThatCannotBeKeptIsToldOnce)
{
    test::ProgramFixture program;
    program.keychain.available = false;
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(program.main->windowState() & Qt::WindowMaximized);
    // Where the window cannot be maximised (no window manager) it still fills most of the screen.
    const QRect area = program.main->screen()->availableGeometry();
    EXPECT_EQ(program.main->normalGeometry().size(), QSize(area.width() * 9 / 10, area.height() * 9 / 10));

    for (const char* password : {"first", "second"}) {
        QTimer::singleShot(0, program.main.get(), [&] {
            auto* dialog = &program.main->options();
            dialog->findChild<QLineEdit*>("passwordEdit")->setText(password);
            QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        });
        child<QAction>(program, "preferencesAction")->trigger();
    }
    EXPECT_EQ(program.props.settings.MailPassword, "second");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_TRUE(program.boxes.shown().front().text.startsWith("The password cannot be kept safely"));

    program.main->finish();
    EXPECT_FALSE(openSettingsFile()->contains("password"));
}

TEST(MainWindowPreferences, AChangedPreferenceIsInTheSettingsFileAtOnce)
{
    test::ProgramFixture program;
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    QTimer::singleShot(0, program.main.get(), [&] {
        auto* dialog = &program.main->options();
        dialog->findChild<QSpinBox*>("portSpin")->setValue(2525);
        dialog->findChild<QCheckBox*>("priceColumnCheck")->setChecked(false);
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    child<QAction>(program, "preferencesAction")->trigger();
    // Before any shutdown: a crash from now on keeps the change.
    const auto file = openSettingsFile();
    EXPECT_EQ(file->value("mailport").toInt(), 2525);
    EXPECT_EQ(file->value("Prices").toInt(), 0);
    EXPECT_TRUE(program.boxes.shown().isEmpty());
}

TEST(MainWindowPreferences, AFailedWriteOfThePreferencesIsTold)
{
    test::ProgramFixture program;
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    const QString path = userSettingsFile();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path)) << "a folder where the settings file goes";
    QTimer::singleShot(0, program.main.get(), [&] {
        QTest::mouseClick(program.main->options().findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    child<QAction>(program, "preferencesAction")->trigger();
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "The file could not be written: " + path + "\n\nIt is a folder, not a file.");
    ASSERT_TRUE(QDir().rmdir(path));
}

TEST(MainWindowPreferences, ValuesThatCannotBeUsedAreToldOnceAndMailWaitsForASecurity)
{
    {
        const auto file = openSettingsFile();
        file->clear();
        file->setValue("timestr", "zzzz");
        file->setValue("mailport", 70000);
        file->setValue("mailsecurity", 7);
        file->setValue("server", "mail.example.com");
        file->setValue("emailf", "ann@example.com");
    }
    test::ProgramFixture program(test::ProgramFixture::KeepSettings);
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    ASSERT_EQ(program.boxes.shown().size(), 1);
    const MessageBox::Shown notice = program.boxes.shown().front();
    EXPECT_EQ(notice.text,
              "The settings file " + userSettingsFile()
                  + " held values the program cannot use. These settings are back to their defaults: "
                    "mailport, mailsecurity, timestr.\n\nHow mail is secured is not known. No mail is "
                    "sent until you choose it again under Edit > Preferences > E-Mail.");
    EXPECT_EQ(program.props.settings.TimeFormat, "hh:mm");
    EXPECT_EQ(program.props.settings.MailPort, 25);
    EXPECT_EQ(program.props.settings.MailSecurity, static_cast<int32_t>(MailSecurityChoice::NotChosen));
    EXPECT_EQ(openSettingsFile()->value("timestr").toString(), "hh:mm") << "corrected at once, told once";

    child<QAction>(program, "sendMailAction")->trigger();
    ASSERT_EQ(program.boxes.shown().size(), 2) << "no mail goes out unsecured by a guess";
    EXPECT_TRUE(program.boxes.shown()[1].text.startsWith("How mail is secured is not known."));

    auto* security = program.main->options().findChild<QComboBox*>("securityCombo");
    QTimer::singleShot(0, program.main.get(), [&] {
        EXPECT_EQ(security->currentIndex(), -1);
        EXPECT_EQ(security->placeholderText(), "Not chosen");
        security->setCurrentIndex(1);
        QTest::mouseClick(program.main->options().findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    child<QAction>(program, "preferencesAction")->trigger();
    EXPECT_EQ(program.props.settings.MailSecurity, static_cast<int32_t>(MailSecurityChoice::StartTls));
    EXPECT_EQ(openSettingsFile()->value("mailsecurity").toInt(), 1);
}

// Steps Milk's amount up with a click on its amount column, as a user would.
void stepMilk(test::ProgramFixture& program)
{
    auto* catalogue = child<QTreeWidget>(program, "catalogueList");
    QTreeWidgetItem* milk = catalogue->findItems("Milk", Qt::MatchExactly).value(0);
    ASSERT_NE(milk, nullptr);
    const QHeaderView* header = catalogue->header();
    const QPoint amount(header->sectionViewportPosition(1) + header->sectionSize(1) - 2,
                        catalogue->visualItemRect(milk).center().y());
    QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {}, amount);
}

float storedMilk(const QString& path)
{
    const Database db = loadDatabaseFile(path);
    return as<PProduct>(db.GroceryTree->FirstChild->FirstChild->FirstChild)->Amount;
}

TEST(MainWindowSession, KeyAndMouseReleasesAndDropsStartTheCountdownButMovesDoNot)
{
    test::ProgramFixture program;
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    program.main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.main.get()));
    auto* autosave = program.main->findChild<QTimer*>("autosaveTimer");
    ASSERT_NE(autosave, nullptr);
    // Every event of the program passes the window's filter.
    QWidget* target = child<QTreeWidget>(program, "categoryTree")->viewport();
    const QPointF inside(5, 5);
    QMouseEvent move(QEvent::MouseMove, inside, target->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QKeyEvent keyRelease(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QMouseEvent mouseRelease(QEvent::MouseButtonRelease, inside, target->mapToGlobal(inside), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier);
    const struct {
        const char* label;
        QEvent* event;
        bool starts;
    } cases[] = {
        {"mouse move", &move, false},
        {"key release", &keyRelease, true},
        {"mouse release", &mouseRelease, true},
    };
    for (const auto& c : cases) {
        autosave->stop();
        QApplication::sendEvent(target, c.event);
        EXPECT_EQ(autosave->isActive(), c.starts) << c.label;
    }

    // A drop reaches the widget that took the drag when it entered: a text box takes text.
    auto* box = program.main->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    QMimeData dragged;
    dragged.setText(QStringLiteral("Milk"));
    autosave->stop();
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    ASSERT_TRUE(enter.isAccepted());
    EXPECT_FALSE(autosave->isActive()) << "entering changes nothing yet";
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    EXPECT_TRUE(autosave->isActive()) << "drop";
    autosave->stop();
}

TEST(MainWindowSession, ChangesAreSavedSecondsLaterAndAFailedSaveAtCloseLetsTheUserChoose)
{
    test::ProgramFixture program;
    const QString database = program.path("database.dat");
    writeSampleDatabase(database);
    ASSERT_TRUE(program.start());
    program.main->setWindowState(Qt::WindowNoState);
    program.main->resize(1000, 700);
    program.main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.main.get()));

    auto* autosave = program.main->findChild<QTimer*>("autosaveTimer");
    ASSERT_NE(autosave, nullptr);
    EXPECT_FALSE(autosave->isActive());
    stepMilk(program);
    EXPECT_TRUE(autosave->isActive()) << "a click starts the countdown";
    EXPECT_EQ(storedMilk(database), 1) << "not at once";
    autosave->setInterval(0);
    autosave->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return storedMilk(database) == 2; })) << "saved when the countdown ran out";

    // The kept list cannot be written any more (a folder stands in its place): closing asks what to do.
    program.props.settings.KeepOnList = true;
    QFile::remove(program.props.keptListFile());
    ASSERT_TRUE(QDir().mkdir(program.props.keptListFile()));
    stepMilk(program);
    {
        MessageBox::Script cancel({MessageBox::Answer::Cancel});
        program.main->close();
        ASSERT_EQ(cancel.shown().size(), 1);
        EXPECT_TRUE(cancel.shown()[0].text.endsWith(
            "Save the database somewhere else, quit without saving it, or cancel to go on working?"));
    }
    EXPECT_TRUE(program.main->isVisible()) << "cancelled: the work goes on";

    const QString elsewhere = program.path("rescued.dat");
    {
        MessageBox::Script save({MessageBox::Answer::Save});
        ui::FileDialog::Script where({elsewhere});
        program.main->close();
    }
    EXPECT_FALSE(program.main->isVisible());
    EXPECT_EQ(storedMilk(elsewhere), 3) << "nothing of the session lost";
    program.main->finish();
    EXPECT_TRUE(program.boxes.shown().isEmpty()) << "the session was settled at the close";
}

TEST(MainWindowSession, WhatComesInAfterTheCloseIsSavedAtTheEnd)
{
    test::ProgramFixture program;
    writeSampleDatabase(program.path("database.dat"));
    ASSERT_TRUE(program.start());
    program.props.settings.KeepOnList = true;
    program.main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.main.get()));
    auto* milk = as<PProduct>(program.props.Trees.GroceryTree->FirstChild->FirstChild->FirstChild);
    ASSERT_NE(milk, nullptr);
    const QString list = program.path("milk.glx");
    milk->OnList = true;
    saveListDocument(list, program.props.Trees.GroceryTree.get());
    milk->OnList = false;

    program.main->close();
    // A second start hands a list over while the program ends.
    program.main->openHandedDocument(list);
    ASSERT_TRUE(milk->OnList);
    program.main->finish();
    const std::unique_ptr<PItem> kept = loadListDocument(program.props.keptListFile());
    const auto* keptMilk = as<PProduct>(kept->FirstChild->FirstChild->FirstChild);
    ASSERT_NE(keptMilk, nullptr);
    EXPECT_EQ(keptMilk->Caption, "Milk");
    EXPECT_TRUE(program.boxes.shown().isEmpty());
}

} // namespace
} // namespace listrel

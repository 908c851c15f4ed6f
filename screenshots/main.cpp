// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the manual's pictures from the real windows, offscreen: the program
// starts on the starter catalogue with a small sample collection, in each
// language of the manual, and every window the manual shows is saved as a
// PNG into help/<language>/images/.
//
// usage: screenshots HELP_FOLDER   (scripts/screenshots builds and runs it)

#include "sample_collection.h"

#include "app/main_window.h"
#include "app/splash_window.h"
#include "io/database_file.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/network_state.h"
#include "settings/settings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace listrel;

struct Language {
    const char* folder;
    const char* name; // as the language file names it
    QLocale locale;
};

// The keychain of a run that keeps no secrets.
struct NoSecrets : SecretStore {
    std::optional<std::string> read(std::string_view) override { return std::nullopt; }
    bool write(std::string_view, std::string_view) override { return false; }
};

class Photographer {
public:
    explicit Photographer(const QString& imageFolder) : folder_(imageFolder) { QDir().mkpath(folder_); }

    void take(QWidget& window, const char* name)
    {
        QCoreApplication::processEvents();
        const QString file = folder_ + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        if (!window.grab().save(file))
            fail(QStringLiteral("cannot write ") + file);
    }

    // A dialog to take: how to fill it before, and how to close it after
    // (unconfirmed unless told otherwise).
    struct Shot {
        const char* name;
        std::function<void(QDialog&)> prepare = {};
        std::function<void(QDialog&)> close = [](QDialog& dialog) { dialog.reject(); };
    };

    // Runs `command`, which opens the modal dialogs of `shots` one after the
    // other, and takes each once it is shown.
    void takeDialogs(QAction* command, std::vector<Shot> shots)
    {
        size_t next = 0;
        const QDialog* previous = nullptr;
        std::function<void(int)> waitForDialog = [&](int triesLeft) {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == previous) {
                if (triesLeft > 0)
                    QTimer::singleShot(10, [&, triesLeft] { waitForDialog(triesLeft - 1); });
                return;
            }
            const Shot& shot = shots[next++];
            previous = dialog;
            if (shot.prepare)
                shot.prepare(*dialog);
            take(*dialog, shot.name);
            if (next < shots.size())
                QTimer::singleShot(0, [&] { waitForDialog(100); });
            shot.close(*dialog);
        };
        QTimer::singleShot(0, [&] { waitForDialog(100); });
        command->trigger();
        for (size_t missing = next; missing < shots.size(); ++missing)
            fail(QStringLiteral("no dialog for ") + QLatin1String(shots[missing].name));
    }

    void takeDialog(QAction* command, const char* name, const std::function<void(QDialog&)>& prepare = {})
    {
        takeDialogs(command, {{name, prepare}});
    }

    bool failed() const { return failed_; }

private:
    void fail(const QString& why)
    {
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(why));
        failed_ = true;
    }

    QString folder_;
    bool failed_ = false;
};

template <class T>
T* part(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        throw std::runtime_error(std::string("no ") + name);
    return found;
}

void select(QTreeWidget* tree, const QString& caption, int column = 0)
{
    const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive, column);
    if (found.isEmpty())
        throw std::runtime_error("no entry " + caption.toStdString());
    tree->scrollToItem(found.front());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
}

// Puts products of the selected category on the grocery list, as a
// double-click does.
void putOnList(QTreeWidget* catalogue, std::initializer_list<const char*> products)
{
    for (const char* product : products) {
        const auto found = catalogue->findItems(QLatin1String(product), Qt::MatchExactly);
        if (found.isEmpty())
            throw std::runtime_error(std::string("no product ") + product);
        // On the name: a click into the amount column steps the amount instead.
        const QPoint name(catalogue->columnWidth(0) / 2, catalogue->visualItemRect(found.front()).center().y());
        QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {}, name);
        QTest::mouseDClick(catalogue->viewport(), Qt::LeftButton, {}, name);
    }
}

void chooseLanguage(ui::MainWindow& main, const char* name)
{
    for (QAction* item : part<QMenu>(main, "languageMenu")->actions())
        if (item->data().toByteArray() == name)
            item->trigger();
}

// The windows of one language, from a fresh data folder.
bool photograph(const QString& helpFolder, const QString& programDir, const Language& language)
{
    QLocale::setDefault(language.locale);
    QTemporaryDir dataDir;
    Database database = loadDatabaseFile(programDir + QStringLiteral("/starter.dat"));
    screenshots::addSampleCollection(database, ui::Clock::now().date());
    saveDatabaseFile(dataDir.filePath(QStringLiteral("database.dat")), database);

    PProperties props;
    props.DataDir = dataDir.path() + QLatin1Char('/');
    ui::SplashWindow splash(props);
    NoSecrets keychain;
    if (!splash.loadLanguage(programDir))
        return false;
    ui::MainWindow main(props, keychain);
    if (!main.prepare())
        return false;
    chooseLanguage(main, language.name);
    main.setWindowState(Qt::WindowNoState);
    main.resize(1000, 680);
    main.show();
    QApplication::setActiveWindow(&main);
    if (!QTest::qWaitForWindowActive(&main))
        return false;

    Photographer camera(helpFolder + QLatin1Char('/') + QLatin1String(language.folder) + QStringLiteral("/images"));
    select(part<QTreeWidget>(main, "categoryTree"), QStringLiteral("Dairy"));
    putOnList(part<QTreeWidget>(main, "catalogueList"), {"Milk", "Butter", "Eggs", "Parmesan"});
    camera.take(main, "main-grocery");
    camera.takeDialog(part<QAction>(main, "newProductAction"), "product-dialog", [](QDialog& dialog) {
        part<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("Oat milk"));
        part<QLineEdit>(dialog, "priceEdit")->setText(QLocale().toString(1.49, 'f', 2));
    });
    camera.takeDialog(part<QAction>(main, "findProductAction"), "find-dialog",
                      [](QDialog& dialog) { part<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("milk")); });
    camera.takeDialog(part<QAction>(main, "addWithBarcodeAction"), "barcode-dialog");
    camera.takeDialog(part<QAction>(main, "preferencesAction"), "preferences");
    camera.takeDialog(part<QAction>(main, "bmiAction"), "bmi-dialog", [](QDialog& dialog) {
        part<QLineEdit>(dialog, "weightEdit")->setText(QStringLiteral("70"));
        part<QComboBox>(dialog, "weightUnitCombo")->setCurrentIndex(1);
        part<QLineEdit>(dialog, "heightEdit")->setText(QStringLiteral("175"));
        part<QComboBox>(dialog, "heightUnitCombo")->setCurrentIndex(1);
        part<QPushButton>(dialog, "calculateButton")->click();
    });
    camera.takeDialog(part<QAction>(main, "foodTableAction"), "food-table", [](QDialog& dialog) {
        dialog.resize(700, 480);
        part<QLineEdit>(dialog, "filterEdit")->setText(QStringLiteral("cheese"));
    });
    camera.takeDialog(part<QAction>(main, "aboutAction"), "about", [](QDialog& dialog) {
        // The reader's own folder, not this run's temporary one.
        part<QLabel>(dialog, "dataFolderLabel")->setText(QStringLiteral("~/.local/share/Brenvik/Listrel/"));
        part<QLabel>(dialog, "databaseLabel")->setText(QStringLiteral("~/.local/share/Brenvik/Listrel/database.dat"));
    });

    camera.takeDialog(part<QAction>(main, "printAction"), "print-preview",
                      [](QDialog& dialog) { dialog.resize(640, 480); });

    // Mail is set up with a server of the example domain; nothing is sent.
    props.settings.MailServer = "smtp.example.com";
    props.settings.MailFrom = "jane@example.com";
    props.settings.MailUserName = "jane@example.com";
    props.settings.MailPort = 587;
    props.settings.MailSecurity = static_cast<int32_t>(MailSecurityChoice::StartTls);
    camera.takeDialog(part<QAction>(main, "preferencesAction"), "preferences-mail", [](QDialog& dialog) {
        auto* tabs = part<QTabWidget>(dialog, "preferenceTabs");
        tabs->setCurrentWidget(part<QWidget>(dialog, "mailTab"));
    });
    ui::NetworkState::fix(true);
    camera.takeDialog(part<QAction>(main, "sendMailAction"), "mail-window", [](QDialog& dialog) {
        part<QLineEdit>(dialog, "toEdit")->setText(QStringLiteral("john@example.com"));
    });
    ui::NetworkState::fix(std::nullopt);

    part<QToolButton>(main, "recipesPageButton")->click();
    select(part<QTreeWidget>(main, "recipeTree"), QStringLiteral("Spaghetti with tomato sauce"));
    QWidget* ingredients = part<QWidget>(main, "ingredientsTab");
    qobject_cast<QTabWidget*>(ingredients->parentWidget()->parentWidget())->setCurrentWidget(ingredients);
    camera.take(main, "main-recipes");

    part<QAction>(main, "addIngredientsAction")->trigger();
    // The dialogs of the page hold boxes of the same names: these are the panel's.
    QWidget& panel = *part<QWidget>(main, "IngredientPanel");
    part<QLineEdit>(panel, "ingredientNameEdit")->setText(QStringLiteral("Basil"));
    part<QComboBox>(panel, "amountCombo")->setEditText(QStringLiteral("2"));
    part<QComboBox>(panel, "unitCombo")->setEditText(QStringLiteral("g"));
    part<QComboBox>(panel, "mannerCombo")->setEditText(QStringLiteral("chopped"));
    camera.take(main, "main-ingredients");
    part<QPushButton>(main, "finishEntryButton")->click();

    // The spaghetti's unit is not its product's: the second dialog asks about it.
    using Shot = Photographer::Shot;
    camera.takeDialogs(
        part<QAction>(main, "addRecipeToListAction"),
        {Shot{"servings-dialog", {}, [](QDialog& dialog) { part<QPushButton>(dialog, "okButton")->click(); }},
         Shot{"conflict-dialog", {}, [](QDialog& dialog) { part<QPushButton>(dialog, "stopButton")->click(); }}});
    camera.takeDialog(part<QAction>(main, "exportRdatAction"), "tick-dialog", [](QDialog& dialog) {
        auto* tree = part<QTreeWidget>(dialog, "recipeTickTree");
        tree->expandAll();
        tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
    });

    part<QToolButton>(main, "calendarPageButton")->click();
    camera.take(main, "main-calendar");
    select(part<QTreeWidget>(main, "eventList"), QStringLiteral("Spaghetti with tomato sauce"), 3);
    camera.takeDialog(part<QAction>(main, "editEventAction"), "event-dialog");
    part<QToolButton>(main, "weekViewButton")->click();
    camera.take(main, "main-calendar-week");
    part<QToolButton>(main, "monthViewButton")->click();
    camera.take(main, "main-calendar-month");
    part<QToolButton>(main, "listViewButton")->click();
    return !camera.failed();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings of this run stay out of the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Listrel"));
    QApplication::setOrganizationName(QStringLiteral("Brenvik"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots HELP_FOLDER\n");
        return 2;
    }
    // A question the run did not expect fails it rather than waiting for a click.
    listrel::ui::MessageBox::setUnscriptedHandler([](const listrel::ui::MessageBox::Shown& box) {
        std::fprintf(stderr, "screenshots: unexpected message: %s\n", qPrintable(box.text));
        std::exit(1);
    });

    // A fixed day, so that taking the pictures again changes only what the windows changed.
    listrel::ui::Clock::fix(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    const QString helpFolder = QString::fromLocal8Bit(argv[1]);
    const QString programDir = QCoreApplication::applicationDirPath();
    const Language languages[] = {
        {"en", "English", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"de", "Deutsch", QLocale(QLocale::German, QLocale::Germany)},
    };
    for (const Language& language : languages) {
        if (!photograph(helpFolder, programDir, language)) {
            std::fprintf(stderr, "screenshots: the %s windows could not be taken\n", language.folder);
            return 1;
        }
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_dialog.h"
#include "recipes_fixture.h"

#include "app/caption_table.h"
#include "app/help_window.h"
#include "calendar/copy_week_dialog.h"
#include "mail/certificate_dialog.h"
#include "platform/network_state.h"
#include "text/text_codec.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <set>
#include <string>

namespace listrel {
namespace {

using Part = ui::CaptionRow::Part;
using test::answerNextDialog;

// What a component shows of the part a row sets, read back from the widget;
// none for a component that shows no caption, which no row may name.
std::optional<QString> shownCaption(const QObject* component, int column, Part part)
{
    if (const auto* action = qobject_cast<const QAction*>(component))
        return part == Part::ToolText ? action->iconText() : action->text();
    if (const auto* view = qobject_cast<const QTreeWidget*>(component); view && column >= 0)
        return column < view->columnCount() ? std::optional(view->headerItem()->text(column)) : std::nullopt;
    if (const auto* view = qobject_cast<const QTreeView*>(component); view && column >= 0) {
        const QAbstractItemModel* rows = view->model();
        return column < rows->columnCount() ? std::optional(rows->headerData(column, Qt::Horizontal).toString())
                                            : std::nullopt;
    }
    if (const auto* list = qobject_cast<const QComboBox*>(component); list && column >= 0)
        return column < list->count() ? std::optional(list->itemText(column)) : std::nullopt;
    if (const auto* menu = qobject_cast<const QMenu*>(component))
        return menu->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(component))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(component))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(component))
        return group->title();
    if (const auto* page = qobject_cast<const QWidget*>(component)) {
        const QWidget* stack = page->parentWidget();
        if (const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr)
            return tabs->tabText(tabs->indexOf(const_cast<QWidget*>(page)));
    }
    return std::nullopt;
}

// The program on the kitchen of the recipe tests, with Milk on the list,
// the food table beside it and mail set up, so that every command opens
// its window.
class CaptionTableTest : public test::RecipesPageTest {
protected:
    void SetUp() override
    {
        QFile::copy(QStringLiteral(LISTREL_PROGRAM_DIR "/table.dat"), program.path("table.dat"));
        for (const char* language : {"en", "de"}) {
            QDir().mkpath(program.path(QStringLiteral("help/") + QLatin1String(language)));
            QFile::copy(QStringLiteral(LISTREL_PROGRAM_DIR "/help/%1/index.html").arg(QLatin1String(language)),
                        program.path(QStringLiteral("help/%1/index.html").arg(QLatin1String(language))));
        }
        RecipesPageTest::SetUp();
        auto* milk = as<PProduct>(program.props.Trees.GroceryTree->FirstChild->FirstChild->LastChild);
        milk->OnList = true;
        Settings& settings = program.props.settings;
        settings.MailServer = "smtp.example.com";
        settings.MailFrom = "jane@example.com";
        ui::NetworkState::fix(true);
    }

    void TearDown() override { ui::NetworkState::fix(std::nullopt); }

    QString text(int32_t id) const { return fromCp1252(program.props.getMsg(id)); }
    // Whether the current language has a line for the message, which may be empty.
    bool inLanguage(int32_t id) const
    {
        return program.props.Language.find(program.props.LanguageOffset, id) != nullptr;
    }

    // Every row of the window's captions reaches a component of the live
    // window, which then shows the text of the current language.
    void expectCaptions(QWidget& window)
    {
        const std::string name = window.objectName().toStdString();
        ui::applyCaptions(program.props.texts(), {&window});
        int rows = 0;
        for (const ui::CaptionRow& row : ui::captionRows()) {
            if (name != row.window)
                continue;
            ++rows;
            const QString expected = text(row.id);
            EXPECT_TRUE(inLanguage(row.id)) << name << " " << row.id;
            if (!row.component) {
                EXPECT_EQ(window.windowTitle(), expected) << name;
                continue;
            }
            const QObject* component = ui::captionComponent(&window, row.component);
            ASSERT_NE(component, nullptr) << name << " lacks " << row.component;
            EXPECT_EQ(shownCaption(component, row.column, row.part), expected) << name << " " << row.component;
        }
        EXPECT_GT(rows, 0) << name;
        checked.insert(name);
    }

    // Opens the window that `command` opens, the way the user does, and checks its captions.
    void openAndCheck(const char* command, const char* window)
    {
        bool opened = false;
        answerNextDialog<QDialog>([&](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), window) << command;
            opened = true;
            expectCaptions(dialog);
        });
        trigger(command);
        EXPECT_TRUE(opened) << command;
    }

    // The captions that follow the page shown, set by showing the page.
    void expectPageCaptions(ui::MainPage page)
    {
        program.showPage(page);
        for (const ui::PageCaptionRow& row : ui::pageCaptionRows()) {
            if (row.page != page)
                continue;
            const QObject* component = ui::captionComponent(program.main.get(), row.component);
            ASSERT_NE(component, nullptr) << row.component;
            EXPECT_TRUE(inLanguage(row.id)) << row.id;
            EXPECT_EQ(shownCaption(component, -1, row.part), text(row.id)) << row.component << " " << row.id;
        }
    }

    std::set<std::string> checked;
};

TEST_F(CaptionTableTest, EveryRowReachesALiveWidgetInEveryLanguage)
{
    int languages = 0;
    for (const std::string& language : program.props.Language.names()) {
        if (language.empty())
            break;
        ++languages;
        SCOPED_TRACE(language);
        program.chooseLanguage(language);
        ASSERT_EQ(program.props.Language.offsetOf(language), program.props.LanguageOffset);

        for (ui::MainPage page : ui::MainPages)
            expectPageCaptions(page);
        expectCaptions(*program.main);

        program.showPage(ui::MainPage::Grocery);
        for (auto [command, window] : {std::pair{"newProductAction", "ProductDialog"},
                                       {"findProductAction", "FindDialog"},
                                       {"addWithBarcodeAction", "BarcodeDialog"},
                                       {"printAction", "PreviewWindow"},
                                       {"sendMailAction", "MailWindow"},
                                       {"editUnitsAction", "PickListDialog"},
                                       {"preferencesAction", "OptionsDialog"},
                                       {"bmiAction", "BmiDialog"},
                                       {"bodyFatAction", "BodyFatDialog"},
                                       {"foodTableAction", "FoodTableDialog"},
                                       {"aboutAction", "AboutDialog"},
                                       {"creditsAction", "CreditsWindow"}})
            openAndCheck(command, window);

        program.showPage(ui::MainPage::Recipes);
        click("Bread");
        for (auto [command, window] : {std::pair{"newRecipeAction", "NewRecipeDialog"},
                                       {"findRecipeAction", "FindDialog"},
                                       {"addRecipeToListAction", "ServingsDialog"},
                                       {"exportRdatAction", "RecipeTickDialog"},
                                       {"pasteMealMasterAction", "ImportTextDialog"},
                                       {"importWebLinkAction", "WebLinkDialog"}})
            openAndCheck(command, window);

        program.showPage(ui::MainPage::Calendar);
        for (auto [command, window] :
             {std::pair{"newEventAction", "EventDialog"}, {"addDaysToListAction", "DaysDialog"}})
            openAndCheck(command, window);

        // The help window stays open beside the main window.
        trigger("helpContentsAction");
        auto* help = program.main->findChild<ui::HelpWindow*>();
        ASSERT_NE(help, nullptr);
        expectCaptions(*help);
        help->close();

        // Copy Week asks for a week only while the week shown has events.
        bool copyWeekShown = false;
        answerNextDialog<ui::CopyWeekDialog>([&](ui::CopyWeekDialog& dialog) {
            copyWeekShown = true;
            expectCaptions(dialog);
        });
        ui::CopyWeekDialog(program.props.texts(), program.main.get()).execute(QDate(2026, 12, 7));
        EXPECT_TRUE(copyWeekShown);

        // A mail server's certificate shows only when a server sends one.
        bool shown = false;
        answerNextDialog<ui::CertificateDialog>([&](ui::CertificateDialog& dialog) {
            shown = true;
            expectCaptions(dialog);
        });
        ui::CertificateDialog(program.props.texts(), program.props.settings.DateFormat, program.main.get())
            .askToTrust(QSslCertificate(), QStringLiteral("smtp.example.com:587"), {});
        EXPECT_TRUE(shown);

        // The question about a product on the list, the question about an
        // unknown product of an import, the import's summary and the
        // progress window come a longer way: the main window holds them
        // from the start.
        for (const char* window : {"ConflictDialog", "ChooseCategoryDialog", "ImportSummaryDialog", "ProgressWindow"}) {
            auto* dialog = program.main->findChild<QDialog*>(QLatin1String(window));
            ASSERT_NE(dialog, nullptr) << window;
            expectCaptions(*dialog);
        }
    }
    EXPECT_EQ(languages, 2);

    std::set<std::string> named;
    for (const ui::CaptionRow& row : ui::captionRows())
        named.insert(row.window);
    EXPECT_EQ(checked, named) << "every window the table names was opened";
    EXPECT_TRUE(program.boxes.shown().isEmpty()) << "no text is missing, and every window opened";
}

} // namespace
} // namespace listrel

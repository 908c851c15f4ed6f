// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_dialog.h"
#include "program_fixture.h"

#include "io/database_file.h"

#include "app/caption_table.h"
#include "app/credits_window.h"
#include "app/help_window.h"
#include "app/manual_sections.h"
#include "platform/desktop_links.h"
#include "text/message_ids.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace listrel {
namespace {

using test::answerNextDialog;
using test::part;
using ui::CreditsWindow;
using ui::DesktopLinks;
using ui::HelpWindow;

class HelpCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The program starts without opening anything: an unscripted link fails the test.
        Database empty = Database::empty();
        saveDatabaseFile(program.path("database.dat"), empty);
        ASSERT_TRUE(program.start());
        const QDir shipped(QStringLiteral(LISTREL_PROGRAM_DIR "/help"));
        for (QDirIterator file(shipped.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString copy = program.path(QStringLiteral("help/") + shipped.relativeFilePath(file.next()));
            QDir().mkpath(QFileInfo(copy).path());
            QFile::copy(file.filePath(), copy);
        }
    }

    void trigger(const char* command) { program.main->findChild<QAction*>(QLatin1String(command))->trigger(); }
    void showPage(const char* button) { program.main->findChild<QToolButton*>(QLatin1String(button))->click(); }

    void chooseLanguage(const char* name)
    {
        for (QAction* item : program.main->findChild<QMenu*>(QStringLiteral("languageMenu"))->actions())
            if (item->data().toByteArray() == name)
                item->trigger();
    }

    QUrl manualPage(const QString& page, const QString& section = {})
    {
        QUrl link = QUrl::fromLocalFile(program.path(QStringLiteral("help/") + page));
        if (!section.isEmpty())
            link.setFragment(section);
        return link;
    }

    HelpWindow* helpWindow() { return program.main->findChild<HelpWindow*>(); }

    // The page the help window shows; none while it is closed.
    QUrl shownPage()
    {
        HelpWindow* help = helpWindow();
        return help && help->isVisible() ? help->currentPage() : QUrl();
    }

    // Presses `keys` in the dialog that `command` opens; the page the help
    // window shows then, after which it is closed.
    QUrl pressInDialog(const char* command, QKeyCombination keys)
    {
        QUrl shown;
        answerNextDialog<QDialog>([&](QDialog& dialog) {
            QTest::keyClick(&dialog, keys.key(), keys.keyboardModifiers());
            shown = shownPage();
            if (!shown.isEmpty()) {
                EXPECT_TRUE(helpWindow()->isModal()) << "usable while the dialog waits";
                helpWindow()->close();
            }
        });
        trigger(command);
        return shown;
    }

    test::ProgramFixture program;
};

// No browser is asked for anything: the fixture fails a test that opens a
// link on the desktop unasked.
TEST_F(HelpCommandsTest, TheManualOpensInTheHelpWindowInTheCurrentLanguage)
{
    QList<QUrl> shown;
    trigger("helpContentsAction");
    shown.append(shownPage());
    EXPECT_FALSE(helpWindow()->isModal()) << "the main window stays usable";
    showPage("recipesPageButton");
    trigger("downloadRecipesAction");
    shown.append(shownPage());
    chooseLanguage("Deutsch");
    trigger("helpContentsAction");
    shown.append(shownPage());
    for (const char* page : {"calendarPageButton", "recipesPageButton", "groceryPageButton"}) {
        showPage(page);
        trigger("pageHelpAction");
        shown.append(shownPage());
    }
    EXPECT_EQ(shown,
              (QList<QUrl>{manualPage("en/index.html"), manualPage("en/exchange.html", "sources"),
                           manualPage("de/index.html"), manualPage("de/calendar.html"), manualPage("de/recipes.html"),
                           manualPage("de/grocery.html")}))
        << "each page's Help button opens its chapter";
    EXPECT_EQ(helpWindow()->windowTitle(), "Einkaufsliste und Katalog – Handbuch von Tolma Listrel");
    EXPECT_TRUE(program.boxes.shown().isEmpty());

    QFile::remove(program.path("help/de/exchange.html"));
    showPage("recipesPageButton");
    trigger("downloadRecipesAction");
    EXPECT_EQ(shownPage(), manualPage("de/grocery.html")) << "the window stays as it was";
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "Die Hilfeseiten konnten nicht angezeigt werden: " + program.path("help/de/exchange.html"));
}

TEST_F(HelpCommandsTest, F1InADialogOpensItsSectionOfTheManual)
{
    EXPECT_EQ(pressInDialog("findProductAction", Qt::Key_F1), manualPage("en/find.html", "find"));
    EXPECT_EQ(pressInDialog("bmiAction", Qt::Key_F1), manualPage("en/health.html", "bmi"));
    EXPECT_EQ(pressInDialog("preferencesAction", Qt::Key_F1), manualPage("en/preferences.html"));
    chooseLanguage("Deutsch");
    EXPECT_EQ(pressInDialog("bodyFatAction", Qt::Key_F1), manualPage("de/health.html", "body-fat"));

    EXPECT_EQ(pressInDialog("findProductAction", Qt::SHIFT | Qt::Key_F1), QUrl()) << "F1 with Shift";
    EXPECT_EQ(pressInDialog("creditsAction", Qt::Key_F1), QUrl()) << "a dialog the manual does not describe";
    EXPECT_TRUE(program.boxes.shown().isEmpty());
}

TEST_F(HelpCommandsTest, TheHelpWindowHasContentsLinksHistoryPicturesAndFind)
{
    trigger("helpContentsAction");
    HelpWindow& help = *helpWindow();
    auto* view = part<QTextBrowser>(help, "pageView");
    auto* contents = part<QListWidget>(help, "contentsList");
    ASSERT_EQ(contents->count(), 17) << "the contents page and its 16 chapters";
    EXPECT_EQ(contents->currentRow(), 0);
    EXPECT_EQ(contents->item(7)->text(), "Sending by e-mail");

    const QVariant picture = view->loadResource(QTextDocument::ImageResource, QUrl("images/main-grocery.png"));
    EXPECT_EQ(qvariant_cast<QImage>(picture).width(), 640) << "the manual's pictures load, at a page's width";

    Q_EMIT view->anchorClicked(QUrl("mail.html#setup"));
    EXPECT_EQ(help.currentPage(), manualPage("en/mail.html", "setup")) << "a link to another page";
    EXPECT_EQ(contents->currentRow(), 7);
    QTest::mouseClick(part<QPushButton>(help, "backButton"), Qt::LeftButton);
    EXPECT_EQ(help.currentPage(), manualPage("en/index.html"));
    QTest::mouseClick(part<QPushButton>(help, "forwardButton"), Qt::LeftButton);
    EXPECT_EQ(help.currentPage(), manualPage("en/mail.html", "setup"));
    contents->setCurrentRow(11);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualItemRect(contents->item(11)).center());
    EXPECT_EQ(help.currentPage(), manualPage("en/preferences.html"));
    QTest::mouseClick(part<QPushButton>(help, "contentsButton"), Qt::LeftButton);
    EXPECT_EQ(help.currentPage(), manualPage("en/index.html"));

    // Find in page, from the top again after the last hit.
    auto* find = part<QLineEdit>(help, "findEdit");
    QTest::keyClicks(find, "catalogue");
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(view->textCursor().selectedText(), "catalogue");
    const int first = view->textCursor().position();
    int hits = 1;
    do {
        QTest::mouseClick(part<QPushButton>(help, "findNextButton"), Qt::LeftButton);
        EXPECT_EQ(view->textCursor().selectedText().toLower(), "catalogue");
    } while (view->textCursor().position() != first && ++hits < 100);
    EXPECT_EQ(view->textCursor().position(), first) << "after the last hit, from the top again";
    EXPECT_GT(hits, 2);
    EXPECT_TRUE(part<QLabel>(help, "findResultLabel")->text().isEmpty());
    find->setText("no such words here");
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(part<QLabel>(help, "findResultLabel")->text(), "Not found");
    EXPECT_EQ(view->textCursor().selectedText(), "catalogue") << "the last hit stays selected";
}

TEST_F(HelpCommandsTest, OpenInBrowserIsAnExtra)
{
    trigger("helpContentsAction");
    HelpWindow& help = *helpWindow();
    {
        DesktopLinks::Script desktop;
        QTest::mouseClick(part<QPushButton>(help, "openInBrowserButton"), Qt::LeftButton);
        EXPECT_EQ(desktop.opened(), QList<QUrl>{manualPage("en/index.html")});
    }
    DesktopLinks::Script noBrowser(false);
    QTest::mouseClick(part<QPushButton>(help, "openInBrowserButton"), Qt::LeftButton);
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "No browser could be started for this page: " + program.path("help/en/index.html"));
    EXPECT_TRUE(help.isVisible()) << "the manual stays readable inside the program";
}

// The program and the manual are shipped together: each dialog's section is on
// the page in every language.
TEST(ManualSections, EveryDialogSectionIsInEveryLanguage)
{
    for (const char* language : {"en", "de"}) {
        for (const ui::ManualSection& section : ui::manualSections()) {
            QFile page(QStringLiteral(LISTREL_PROGRAM_DIR "/help/%1/%2")
                           .arg(QLatin1String(language), QLatin1String(section.page)));
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
            if (*section.anchor) {
                EXPECT_TRUE(page.readAll().contains(QByteArray("id=\"") + section.anchor + '"'))
                    << section.dialog << ": " << language << "/" << section.page << "#" << section.anchor;
            }
        }
    }
}

// F1 finds a dialog by its object name, the name its captions are listed
// under: a section must name a window of the program, or F1 never opens it.
TEST(ManualSections, EverySectionNamesAWindowOfTheProgram)
{
    const auto rows = ui::captionRows();
    for (const ui::ManualSection& section : ui::manualSections()) {
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const ui::CaptionRow& row) {
            return std::string_view(row.window) == section.dialog;
        });
        EXPECT_TRUE(known) << section.dialog;
    }
}

TEST_F(HelpCommandsTest, FeedbackOpensTheMailProgramWithAMessageToTheMaker)
{
    DesktopLinks::Script desktop;
    trigger("feedbackAction");
    ASSERT_EQ(desktop.opened().size(), 1);
    const QUrl link = desktop.opened()[0];
    EXPECT_EQ(link.scheme(), "mailto");
    EXPECT_EQ(link.path(), "listrel@brenvik.example");
    const QUrlQuery query(link);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), "Feedback on Tolma Listrel");
    EXPECT_TRUE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).contains(QStringLiteral("Qt ")));
    EXPECT_TRUE(program.boxes.shown().isEmpty());
}

TEST_F(HelpCommandsTest, WithoutAMailProgramTheAddressIsShown)
{
    DesktopLinks::Script noMailProgram(false);
    trigger("feedbackAction");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "No mail program could be started. Please write to listrel@brenvik.example");
}

TEST_F(HelpCommandsTest, CreditsScrollEvery30MillisecondsAndStartOver)
{
    answerNextDialog<CreditsWindow>([](CreditsWindow& credits) {
        auto* memo = part<QTextEdit>(credits, "creditsText");
        EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("Credits:\nThanks to everyone")));
        EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("USDA National Nutrient Database")));
        auto* timer = credits.findChild<QTimer*>(QStringLiteral("scrollTimer"));
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), 30);
        EXPECT_TRUE(timer->isActive());

        // One tick of the timer, without waiting for it.
        const auto tick = [timer] { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); };
        QScrollBar* bar = memo->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 10) << "the text is longer than the window";
        for (int i = 0; i < 5; ++i)
            tick();
        EXPECT_EQ(bar->value(), 5);
        bar->setValue(bar->maximum());
        tick();
        EXPECT_EQ(bar->value(), 0) << "at the end it starts over";
        credits.accept();
        EXPECT_FALSE(timer->isActive());
    });
    trigger("creditsAction");
}

} // namespace
} // namespace listrel

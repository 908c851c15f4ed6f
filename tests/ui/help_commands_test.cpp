#include "modal_dialog.h"
#include "program_fixture.h"

#include "io/database_file.h"

#include "app/credits_window.h"
#include "platform/desktop_links.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::answerNextDialog;
using test::part;
using ui::DesktopLinks;
using ui::TfrmCredits;

class HelpCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The program starts without opening anything: an unscripted link fails the test.
        Database empty = Database::empty();
        saveDatabaseFile(program.path("database.dat"), empty);
        ASSERT_TRUE(program.start());
        QDir(program.folder.path()).mkdir(QStringLiteral("help"));
        for (const char* page : {"help/index.html", "help/recipes.html"})
            QFile::copy(QStringLiteral(LISTREL_PROGRAM_DIR "/") + QLatin1String(page), program.path(page));
    }

    void trigger(const char* command) { program.main->findChild<QAction*>(QLatin1String(command))->trigger(); }

    test::ProgramFixture program;
};

TEST_F(HelpCommandsTest, HelpPagesOpenInTheBrowser)
{
    DesktopLinks::Script desktop;
    trigger("mnuContents");
    trigger("mnuDownloadRecipes");
    ASSERT_EQ(desktop.opened().size(), 2);
    EXPECT_EQ(desktop.opened()[0], QUrl::fromLocalFile(program.path("help/index.html")));
    EXPECT_EQ(desktop.opened()[1], QUrl::fromLocalFile(program.path("help/recipes.html")));
    EXPECT_TRUE(program.boxes.shown().isEmpty());

    QFile::remove(program.path("help/recipes.html"));
    trigger("mnuDownloadRecipes");
    EXPECT_EQ(desktop.opened().size(), 2);
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text, "The help pages could not be shown: " + program.path("help/recipes.html"));
}

TEST_F(HelpCommandsTest, FeedbackOpensTheMailProgramWithAMessageToTheMaker)
{
    DesktopLinks::Script desktop;
    trigger("mnuFeedback");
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
    trigger("mnuFeedback");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "No mail program could be started. Please write to listrel@brenvik.example");
}

TEST_F(HelpCommandsTest, CreditsScrollEvery30MillisecondsAndStartOver)
{
    answerNextDialog<TfrmCredits>([](TfrmCredits& credits) {
        auto* memo = part<QTextEdit>(credits, "memo3");
        EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("Credits:\nThanks to everyone")));
        EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("USDA National Nutrient Database")));
        auto* timer = credits.findChild<QTimer*>(QStringLiteral("Timer1"));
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
    trigger("mnuCredits");
}

} // namespace
} // namespace listrel

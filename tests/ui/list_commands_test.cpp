// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"
#include "program_fixture.h"

#include "grocery/list_commands.h"
#include "grocery/list_document.h"
#include "io/database_file.h"
#include "io/files.h"
#include "platform/file_dialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <limits>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using ui::FileDialog;
using ui::MessageBox;

class ListCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Database db = Database::empty();
        auto* dairy = add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Dairy");
        auto* milk = addProduct(dairy, "Milk");
        milk->Amount = 1;
        milk->AmountNum = 1;
        milk->AmountDen = 2;
        addProduct(dairy, "Cream");
        saveDatabaseFile(program.path("database.dat"), db);
        ASSERT_TRUE(program.start());
        commands = program.main->findChild<ui::ListCommands*>();
    }

    PProduct* product(const char* name)
    {
        for (PItem* node = market()->FirstChild->FirstChild; node; node = node->Next)
            if (auto* p = as<PProduct>(node); p && p->Caption == name)
                return p;
        return nullptr;
    }

    PItem* market() { return program.props.Trees.GroceryTree->FirstChild; }

    test::ProgramFixture program;
    ui::ListCommands* commands = nullptr;
};

TEST_F(ListCommandsTest, AnEmptyListIsNotSavedAndNewDoesNotAsk)
{
    FileDialog::Script files({program.path("never.glx")});
    commands->save();
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text, "There is nothing on the grocery list.");
    EXPECT_TRUE(files.shown().isEmpty());

    auto* hint = program.main->statusBar()->findChildren<QLabel*>().value(0);
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->text().isEmpty());
    commands->newList();
    EXPECT_EQ(program.boxes.shown().size(), 1) << "nothing to save";
    EXPECT_EQ(program.main->windowTitle(), "Tolma Listrel - List1.glx");
    EXPECT_TRUE(hint->text().isEmpty()) << "New clears the status bar's first panel";
}

TEST_F(ListCommandsTest, NewAsksToSaveOnlyWhatNoFileHolds)
{
    product("Milk")->OnList = true;
    commands->newList(); // kept from before, never saved: answered No
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text, "Do you want to save the current grocery list first?");
    EXPECT_FALSE(product("Milk")->OnList);

    product("Milk")->OnList = true;
    {
        FileDialog::Script files({program.path("saved.glx")});
        ASSERT_TRUE(commands->save());
    }
    commands->newList();
    EXPECT_EQ(program.boxes.shown().size(), 1) << "saved just now: no question";

    ASSERT_TRUE(commands->openListFile(program.path("saved.glx")));
    commands->newList();
    EXPECT_EQ(program.boxes.shown().size(), 1) << "opened and unchanged: no question";

    ASSERT_TRUE(commands->openListFile(program.path("saved.glx")));
    product("Milk")->Amount = 5;
    commands->newList();
    EXPECT_EQ(program.boxes.shown().size(), 2) << "a changed amount is unsaved";
}

TEST_F(ListCommandsTest, SaveAsThenReopenMergesTheList)
{
    product("Milk")->OnList = true;
    product("Milk")->Amount = 3;
    const QString path = program.path("week.glx");
    {
        FileDialog::Script files({path});
        commands->save(); // unnamed: Save runs Save As
        ASSERT_EQ(files.shown().size(), 1);
        EXPECT_EQ(files.shown()[0].filter, "Grocery lists (*.glx)");
        EXPECT_EQ(files.shown()[0].title, "Save Grocery List As");
    }
    EXPECT_TRUE(program.props.ListNamed);
    EXPECT_EQ(program.props.ListFileName, path);
    EXPECT_EQ(countNodes(readListDocument(readWholeFile(path))->FirstChild, false), 3);

    commands->newList(); // just saved: no question; the list is cleared
    EXPECT_FALSE(product("Milk")->OnList);
    product("Milk")->Amount = 7;

    ASSERT_TRUE(commands->openListFile(path));
    EXPECT_TRUE(product("Milk")->OnList);
    EXPECT_EQ(product("Milk")->Amount, 3);
    EXPECT_EQ(product("Milk")->AmountDen, 2) << "the catalogue's fraction stays";
    EXPECT_EQ(program.main->windowTitle(), "Tolma Listrel - week.glx");
    auto* basket = program.main->findChild<QTreeWidget*>("basketList");
    ASSERT_EQ(basket->topLevelItemCount(), 1);
    EXPECT_EQ(basket->topLevelItem(0)->text(0), "Milk");

    // Saving a named list writes it again without asking for a name.
    product("Cream")->OnList = true;
    FileDialog::Script noDialog;
    commands->save();
    EXPECT_TRUE(noDialog.shown().isEmpty());
    EXPECT_EQ(countNodes(readListDocument(readWholeFile(path))->FirstChild, false), 4);
}

TEST_F(ListCommandsTest, UnreadableFilesChangeNothing)
{
    writeFileAtomically(program.path("old.glx"), std::string("\x01\0\0\0\0\0\0\0", 8));
    EXPECT_FALSE(commands->openListFile(program.path("old.glx")));
    writeFileAtomically(program.path("cut.glx"), std::string("\xD2\x07\0\0\x09\0\0\0\x99", 9));
    EXPECT_FALSE(commands->openListFile(program.path("cut.glx")));
    EXPECT_FALSE(commands->openListFile(program.path("missing.glx")));
    ASSERT_EQ(program.boxes.shown().size(), 3);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "This file cannot be opened: " + program.path("old.glx")
                  + "\n\nAnother version of the program wrote it (version 1).");
    EXPECT_EQ(program.boxes.shown()[1].text,
              "This file cannot be opened: " + program.path("cut.glx")
                  + "\n\nThe file is damaged, or it is not a file of this kind.");
    EXPECT_EQ(program.boxes.shown()[2].text,
              "This file cannot be opened: " + program.path("missing.glx") + "\n\nThere is no such file or folder.");
    for (const MessageBox::Shown& box : program.boxes.shown()) {
        EXPECT_EQ(box.icon, MessageBox::Icon::Error);
        EXPECT_EQ(box.title, "Tolma Listrel");
    }
    EXPECT_EQ(countNodes(program.props.Trees.GroceryTree->FirstChild, false), 4);
    EXPECT_FALSE(program.props.ListNamed);
    EXPECT_TRUE(program.props.ListFileName.isEmpty()) << "Save never writes over a file that could not be read";
}

TEST_F(ListCommandsTest, FailedSaveKeepsThePreviousFileAndSaysWhere)
{
    product("Milk")->OnList = true;
    const QString blocked = program.path("folder.glx");
    ASSERT_TRUE(QDir(program.folder.path()).mkdir("folder.glx"));
    FileDialog::Script files({blocked});
    commands->saveAs();
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "The file could not be written: " + blocked + "\n\nIt is a folder, not a file.");
    EXPECT_FALSE(program.props.ListNamed);
}

TEST_F(ListCommandsTest, AnAmountThatIsNoNumberIsResetAndTold)
{
    product("Milk")->OnList = true;
    product("Milk")->Amount = 1234.5f;
    const QString path = program.path("odd.glx");
    std::string bytes = writeListDocument(program.props.Trees.GroceryTree.get());
    // Where the writer put 1234.5, another program put a value that is no number.
    const float harmless = 1234.5f;
    const float hostile = std::numeric_limits<float>::quiet_NaN();
    bytes.replace(bytes.find(std::string(reinterpret_cast<const char*>(&harmless), sizeof(float))), sizeof(float),
                  reinterpret_cast<const char*>(&hostile), sizeof(float));
    writeFileAtomically(path, bytes);
    product("Milk")->OnList = false;
    product("Milk")->Amount = 1;

    FileDialog::Script files({path});
    commands->openList();
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "Values of " + path
                  + " that the program cannot keep were reset, 1 in all: amounts and prices to a number from 0 to "
                    "1,000,000, dates into the years 100 to 9999.");
    EXPECT_TRUE(product("Milk")->OnList) << "the rest of the list was read";
    EXPECT_EQ(product("Milk")->Amount, 0);
}

TEST_F(ListCommandsTest, ExitAsksOnlyWhenSomethingIsListedAndCommandLineListsOpenOnce)
{
    program.main->findChild<QAction*>("exitAction")->trigger();
    EXPECT_TRUE(program.boxes.shown().isEmpty());

    product("Milk")->OnList = true;
    const QString path = program.path("LIST.GLX");
    saveListDocument(path, program.props.Trees.GroceryTree.get());
    product("Milk")->OnList = false;

    program.main->setCommandLineDocument(path);
    program.main->openCommandLineDocument();
    EXPECT_TRUE(product("Milk")->OnList) << "the extension is matched in any letter case";
    EXPECT_EQ(program.props.ListFileName, path);
    product("Milk")->OnList = false;
    program.main->openCommandLineDocument();
    EXPECT_FALSE(product("Milk")->OnList) << "opened once only";
    EXPECT_TRUE(program.boxes.shown().isEmpty());

    product("Milk")->OnList = true;
    program.main->findChild<QAction*>("exitAction")->trigger();
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text, "Do you want to save the current grocery list first?");
}

TEST_F(ListCommandsTest, ACommandLineListOpensAsSoonAsTheWindowShows)
{
    product("Milk")->OnList = true;
    const QString path = program.path("week.glx");
    saveListDocument(path, program.props.Trees.GroceryTree.get());
    product("Milk")->OnList = false;

    program.main->setCommandLineDocument(path);
    program.main->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return product("Milk")->OnList; })) << "no activation needed";
    EXPECT_EQ(program.props.ListFileName, path);
}

TEST_F(ListCommandsTest, ACommandLineFileThatCannotBeOpenedIsToldWithTheReason)
{
    ASSERT_TRUE(QFile::link("/dev/zero", program.path("device.glx")));
    ASSERT_TRUE(QDir(program.folder.path()).mkdir("folder.rdat"));
    const QString kinds =
        "Named on the command line, the program opens these files: *.glx, *.rdat, *.mmf, *.html, *.htm.";
    const std::pair<QString, QString> cases[] = {
        {program.path("notes.txt"), kinds},
        {"/dev/zero", kinds},
        {program.path("missing.glx"), "There is no such file or folder."},
        {program.path("device.glx"), "It is a device, not a file."},
        {program.path("folder.rdat"), "It is a folder, not a file."},
    };
    for (const auto& [path, reason] : cases) {
        MessageBox::Script boxes;
        program.main->setCommandLineDocument(path);
        program.main->openCommandLineDocument();
        ASSERT_EQ(boxes.shown().size(), 1) << path.toStdString();
        EXPECT_EQ(boxes.shown()[0].icon, MessageBox::Icon::Error);
        EXPECT_EQ(boxes.shown()[0].text, "This file cannot be opened: " + path + "\n\n" + reason);
    }
    EXPECT_FALSE(program.props.ListNamed);
}

TEST_F(ListCommandsTest, ExitIsCancelledByCancelOrByACancelledSave)
{
    using Answer = MessageBox::Answer;
    program.main->show();
    product("Milk")->OnList = true;
    auto* exit = program.main->findChild<QAction*>("exitAction");
    {
        MessageBox::Script cancel({Answer::Cancel});
        exit->trigger();
    }
    EXPECT_TRUE(program.main->isVisible()) << "Cancel in the question";
    {
        MessageBox::Script yes({Answer::Yes});
        FileDialog::Script cancelled;
        exit->trigger();
        EXPECT_EQ(cancelled.shown().size(), 1);
    }
    EXPECT_TRUE(program.main->isVisible()) << "Cancel in the save dialog";
    EXPECT_TRUE(product("Milk")->OnList);

    const QString path = program.path("kept.glx");
    {
        MessageBox::Script yes({Answer::Yes});
        FileDialog::Script saved({path});
        exit->trigger();
    }
    EXPECT_FALSE(program.main->isVisible());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(program.main->windowTitle(), "Tolma Listrel - kept.glx") << "Save As names the list";
}

} // namespace
} // namespace listrel

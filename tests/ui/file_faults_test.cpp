// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fault_files.h"
#include "core/tree_builders.h"
#include "program_fixture.h"

#include "grocery/list_document.h"
#include "io/database_file.h"
#include "platform/file_dialog.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <iostream>

// Every fault a file can have, met through the program's own commands (File
// > Open and Save As of a grocery list, Import Grocery List), each with the
// one box the user is given: what was being done, the file and the reason.
// The table is printed as well. A full disk and a read-only file system are
// added where tests/core/mounted_faults.sh mounts them.

namespace listrel {
namespace {

using Row = test::FaultFile;
using ui::FileDialog;
using ui::MessageBox;

const QString Paragraph = QStringLiteral("\n\n");

class ProgramFileFaults : public testing::Test {
protected:
    void SetUp() override
    {
        Database db = Database::empty();
        auto* dairy = test::add<PCategory>(test::add<PStore>(db.GroceryTree.get(), "Market"), "Dairy");
        test::addProduct(dairy, "Milk");
        saveDatabaseFile(program.path("database.dat"), db);
        ASSERT_TRUE(program.start());
    }

    // Gives `row`'s file to the file dialog of `command`; the one box shown, as its text.
    QString messageOf(const char* command, const Row& row)
    {
        MessageBox::Script boxes;
        FileDialog::Script files({row.path});
        program.trigger(command);
        if (boxes.shown().size() != 1) {
            ADD_FAILURE() << command << ", " << row.fault << ": " << boxes.shown().size() << " boxes";
            return {};
        }
        EXPECT_EQ(boxes.shown()[0].icon, MessageBox::Icon::Error);
        EXPECT_EQ(boxes.shown()[0].title, "Tolma Listrel");
        return boxes.shown()[0].text;
    }

    void check(const char* operation, const char* command, const Row& row, int32_t action)
    {
        const QString message = messageOf(command, row);
        EXPECT_EQ(message, texts.text(action) + row.path + Paragraph + row.reason) << operation << ", " << row.fault;
        std::cout << operation << " | " << row.fault << " | " << QString(message).replace("\n", " / ").toStdString()
                  << '\n';
    }

    QString folder() const { return program.folder.path(); }
    QString text(int32_t id) const { return texts.text(id); }

    test::ProgramFixture program;
    const Texts texts = program.props.texts();
};

TEST_F(ProgramFileFaults, OpeningAListTellsTheFileAndWhyAndChangesNothing)
{
    std::vector<Row> rows = test::makeReadFaults(folder(), "glx", texts);
    rows.push_back(
        test::makeWrongVersion(program.path("older.glx"), writeListDocument(program.props.Trees.GroceryTree.get())));
    clearList(program.props.Trees.GroceryTree.get());
    for (const Row& row : rows)
        check("open list", "openListAction", row, msg::FileCannotOpen);
    EXPECT_FALSE(program.props.ListNamed) << "Save never writes over a file that could not be read";
    EXPECT_FALSE(listHoldsProducts(program.props.Trees.GroceryTree.get()));
}

TEST_F(ProgramFileFaults, ImportingAGroceryListTellsTheFileAndWhy)
{
    std::vector<Row> rows = test::makeReadFaults(folder(), "txt", texts);
    // Text that is no grocery list import is told as such, with what one looks like.
    rows.back() = {"not an import", rows.back().path,
                   text(msg::ImportWrongFile) + Paragraph + text(msg::ImportWrongFileHint)};
    const int before = countNodes(program.props.Trees.GroceryTree->FirstChild, false);
    for (const Row& row : rows)
        check("import grocery list", "importListAction", row, msg::FileCannotOpen);
    EXPECT_EQ(countNodes(program.props.Trees.GroceryTree->FirstChild, false), before) << "nothing was added";
}

TEST_F(ProgramFileFaults, SavingAListTellsTheFileAndWhyAndWritesNothing)
{
    std::vector<Row> rows = test::makeWriteFaults(folder(), "glx", texts);
    const std::vector<Row> mounted = test::mountedWriteFaults("list.glx", texts);
    rows.insert(rows.end(), mounted.begin(), mounted.end());
    // The database keeps no list: Milk goes on it now, so that there is something to save.
    as<PProduct>(program.props.Trees.GroceryTree->FirstChild->FirstChild->FirstChild)->OnList = true;
    for (const Row& row : rows) {
        check("save list", "saveListAsAction", row, msg::FileCannotWrite);
        EXPECT_FALSE(QFileInfo(row.path).isFile() && QFileInfo(row.path).size() > 0) << "nothing half written";
    }
    EXPECT_FALSE(program.props.ListNamed);
}

} // namespace
} // namespace listrel

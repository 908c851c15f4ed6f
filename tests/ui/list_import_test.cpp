// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"
#include "program_fixture.h"

#include "io/database_file.h"
#include "platform/file_dialog.h"

#include <QAction>
#include <QFile>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using ui::FileDialog;

class ListImportTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The database is built and saved before program.start(), so the started program loads one
        // store "Market" holding one category "Dairy"; Dairy is the current tree item once the
        // program is up.
        Database db = Database::empty();
        add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Dairy");
        saveDatabaseFile(program.path("database.dat"), db);
        // A fatal assertion here ends the test if the program does not start, so the findChild
        // calls below never run without a main window.
        ASSERT_TRUE(program.start());
        // Leaves tree null if no widget has this object name, and the tests use it without a
        // check.
        tree = program.main->findChild<QTreeWidget*>(QStringLiteral("categoryTree"));
    }

    // Each call writes to the same list.txt, so a later call overwrites the earlier list; EXPECT
    // is used because gtest allows fatal ASSERTs only in functions that return void.
    QString writeFile(const QByteArray& text)
    {
        const QString path = program.path("list.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Imports the file at `path`; the file dialogs shown.
    QList<FileDialog::Shown> import(const QString& path)
    {
        // The script is in place before the action fires, so the import's file dialog gets path at
        // once; shown() returns every dialog opened while the script lives.
        FileDialog::Script choose({path});
        program.main->findChild<QAction*>(QStringLiteral("importListAction"))->trigger();
        return choose.shown();
    }

    // The first child of the grocery root is the store made in SetUp; its FirstChild is Dairy.
    PItem* market() { return program.props.Trees.GroceryTree->FirstChild; }

    test::ProgramFixture program;
    QTreeWidget* tree = nullptr;
};

TEST_F(ListImportTest, AddsCategoriesBelowTheSelectedNodeAndOpensThem)
{
    ASSERT_EQ(tree->currentItem()->text(0), "Dairy");
    // Header line, a product before any "#cat#" line, a category line, then a product whose amount
    // uses a comma as the decimal sign.
    const QList<FileDialog::Shown> dialogs =
        import(writeFile("#Import2002#\r\nSalt\t1\tkg\r\n#cat#Cheese\r\nGouda\t2,5\tkg\r\n"));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, "Import Grocery List");
    EXPECT_EQ(dialogs[0].filter, "Text files (*.txt)");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    // The count is 2 because only the two products count, not the Cheese category; no box script
    // answers the question here, and the Gouda check below shows the products stay off the list.
    EXPECT_EQ(program.boxes.shown()[0].text,
              "Products imported into Market > Dairy: 2.\n\nPut the imported products on the grocery list?");

    const PItem* dairy = market()->FirstChild;
    ASSERT_NE(dairy->FirstChild, nullptr);
    EXPECT_EQ(as<PCategory>(dairy->FirstChild)->Caption, "Imported") << "the products before any category";
    EXPECT_EQ(as<PCategory>(dairy->LastChild)->Caption, "Cheese");
    const auto* gouda = as<PProduct>(dairy->LastChild->FirstChild);
    // "2,5" in the file becomes 2.5, so a comma is read as the decimal separator.
    EXPECT_EQ(gouda->Amount, 2.5f);
    EXPECT_FALSE(gouda->OnList);

    QTreeWidgetItem* shown = tree->currentItem();
    EXPECT_EQ(shown->text(0), "Dairy");
    EXPECT_TRUE(shown->isExpanded());
    // Dairy now has two children in the view: the "Imported" category first and Cheese second.
    ASSERT_EQ(shown->childCount(), 2);
    EXPECT_EQ(shown->child(1)->text(0), "Cheese");
}

TEST_F(ListImportTest, WithoutASelectionTheCategoriesGoToTheTop)
{
    // With no current item the import goes to the grocery root, not below Dairy.
    tree->setCurrentItem(nullptr);
    import(writeFile("#Import2002#\n#cat#Dairy\n"));
    EXPECT_EQ(as<PCategory>(program.props.Trees.GroceryTree->LastChild)->Caption, "Dairy");
    // Two top-level items: Market and the new Dairy category.
    EXPECT_EQ(tree->topLevelItemCount(), 2);
}

TEST_F(ListImportTest, UnicodeFilesAreReadAsUnicodeAndWhatTheFilesCannotHoldIsCounted)
{
    const struct {
        const char* label;
        QByteArray bytes;
        QString product;
        QString report;
    } cases[] = {
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF#Import2002#\r\nCr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e\t1\tpiece\r\n",
         QStringLiteral(u"Cr\u00E8me br\u00FBl\u00E9e"), "Products imported into Market > Dairy: 1."},
        {"UTF-8 without a mark",
         "#Import2002#\nCr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e\t1\tpiece\n",
         QStringLiteral(u"Cr\u00E8me br\u00FBl\u00E9e"), "Products imported into Market > Dairy: 1."},
        {"Windows-1252",
         "#Import2002#\nCr\xE8me br\xFBl\xE9"
         "e\t1\tpiece\n",
         QStringLiteral(u"Cr\u00E8me br\u00FBl\u00E9e"), "Products imported into Market > Dairy: 1."},
        {"UTF-8 beyond Windows-1252",
         "#Import2002#\n\xC5\x81\xC3\xB3"
         "d\xC5\xBA cucumbers\t1\tpiece\n",
         QStringLiteral(u"L\u00F3dz cucumbers"),
         "Products imported into Market > Dairy: 1.\n\nCharacters the program's files cannot hold, replaced by "
         "their closest text: 2."},
    };
    // Each case imports into Dairy again; the product checked is the first one in Dairy's last
    // category.
    for (const auto& c : cases) {
        // Answers yes to the question, so each imported product goes on the list.
        ui::MessageBox::Script listThem({true});
        import(writeFile(c.bytes));
        ASSERT_EQ(listThem.shown().size(), 1) << c.label;
        EXPECT_EQ(listThem.shown()[0].text, c.report + "\n\nPut the imported products on the grocery list?") << c.label;
        const auto* product = as<PProduct>(market()->FirstChild->LastChild->FirstChild);
        ASSERT_NE(product, nullptr) << c.label;
        // Caption holds single-byte text, read here as Latin-1; in the last case the report counts
        // the 2 characters that text cannot hold.
        EXPECT_EQ(QString::fromLatin1(product->Caption.c_str()), c.product) << c.label;
        EXPECT_TRUE(product->OnList) << c.label;
    }
    // The setting is false before the action fires, so the action starts from a known state before
    // the basket list is read.
    program.props.settings.EntireList = false;
    program.main->findChild<QAction*>(QStringLiteral("wholeListAction"))->trigger();
    auto* basket = program.main->findChild<QTreeWidget*>(QStringLiteral("basketList"));
    // Four products are on the list by now, but only the last case has this caption, so exactly
    // one match is expected.
    EXPECT_EQ(basket->findItems(QStringLiteral(u"L\u00F3dz cucumbers"), Qt::MatchExactly).size(), 1)
        << "the list shows what went on it";
}

TEST_F(ListImportTest, AnEmptyImportSaysSoWithoutAQuestion)
{
    // No current item, so the report names the top of the catalogue; the file has a category and
    // no products.
    tree->setCurrentItem(nullptr);
    import(writeFile("#Import2002#\n#cat#Nothing\n"));
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].icon, ui::MessageBox::Icon::Information);
    // With 0 products there is only an Information box and no question about the list.
    EXPECT_EQ(program.boxes.shown()[0].text, "Products imported at the top of the catalogue: 0.");
}

TEST_F(ListImportTest, AFileOfAnotherKindIsRefusedAndNothingIsAdded)
{
    // No header line, so the import refuses the file.
    const QString path = writeFile("Milk\t2\tl\r\n");
    import(path);
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].icon, ui::MessageBox::Icon::Error);
    EXPECT_EQ(program.boxes.shown()[0].title, "Tolma Listrel");
    // Only the start of the text is checked, because the message goes on with more help after "A
    // grocery".
    EXPECT_TRUE(program.boxes.shown()[0].text.startsWith(
        "This file cannot be opened: " + path + "\n\nThis file is not a grocery list for import.\n\nA grocery"))
        << program.boxes.shown()[0].text.toStdString();
    // Dairy is still empty after the refusal.
    EXPECT_EQ(market()->FirstChild->FirstChild, nullptr);

    const QString missing = program.path("missing.txt");
    import(missing);
    // A missing file gives a second error box with the system's reason.
    ASSERT_EQ(program.boxes.shown().size(), 2);
    EXPECT_EQ(program.boxes.shown()[1].text,
              "This file cannot be opened: " + missing + "\n\nThere is no such file or folder.");
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"
#include "modal_dialog.h"
#include "program_fixture.h"

#include "grocery/find_dialog.h"
#include "grocery/grocery_page.h"
#include "io/database_file.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using test::answerNextDialog;
using test::part;
using ui::FindDialog;
using ui::MessageBox;

// Market (Dairy: Milk, Butter, Buttermilk; Drinks: Soy milk), Farm (Cheese, "made from raw milk").
void writeGroceries(const QString& path)
{
    Database db = Database::empty();
    auto* market = add<PStore>(db.GroceryTree.get(), "Market");
    auto* dairy = add<PCategory>(market, "Dairy");
    addProduct(dairy, "Milk");
    addProduct(dairy, "Butter");
    addProduct(dairy, "Buttermilk");
    addProduct(add<PCategory>(market, "Drinks"), "Soy milk");
    auto* farm = add<PStore>(db.GroceryTree.get(), "Farm");
    addProduct(farm, "Cheese")->Comments = "made from raw milk";
    saveDatabaseFile(path, db);
}

class FindTest : public testing::Test {
protected:
    void SetUp() override
    {
        writeGroceries(program.path("database.dat"));
        ASSERT_TRUE(program.start());
        program.main->show();
        QApplication::setActiveWindow(program.main.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(program.main.get()));
        tree = find<QTreeWidget>("categoryTree");
        catalogue = find<QTreeWidget>("catalogueList");
        basket = find<QTreeWidget>("basketList");
        findNextCommand = find<QAction>("findNextProductAction");
        // Buttermilk goes on the list (the database does not keep the list).
        as<PProduct>(program.props.Trees.GroceryTree->FirstChild->FirstChild->LastChild)->OnList = true;
        program.main->findChild<ui::GroceryPage*>()->rebuildProductViews();
    }

    template <class T>
    T* find(const char* name)
    {
        return program.main->findChild<T*>(QLatin1String(name));
    }

    // Find with these texts, as typed into the find dialog.
    void search(const QString& caption, const QString& memo = {})
    {
        answerNextDialog<FindDialog>([=](FindDialog& dialog) {
            QLineEdit* name = part<QLineEdit>(dialog, "nameEdit");
            EXPECT_EQ(dialog.focusWidget(), name);
            name->setText(caption);
            part<QLineEdit>(dialog, "commentEdit")->setText(memo);
            QTest::mouseClick(part<QPushButton>(dialog, "findButton"), Qt::LeftButton);
        });
        find<QAction>("findProductAction")->trigger();
    }

    // The category and the product the page shows as found, and the view that holds it.
    struct Shown {
        QString category;
        QString product;
        const QTreeWidget* view;
        bool operator==(const Shown&) const = default;
        friend void PrintTo(const Shown& s, std::ostream* out)
        {
            *out << s.category.toStdString() << " / " << s.product.toStdString() << " in "
                 << (s.view ? s.view->objectName().toStdString() : "no view");
        }
    };
    Shown shown()
    {
        const QWidget* focus = program.main->focusWidget();
        const QTreeWidget* view = focus == catalogue ? catalogue : focus == basket ? basket : nullptr;
        QTreeWidgetItem* current = view ? view->currentItem() : nullptr;
        return {tree->currentItem()->text(0), current && current->isSelected() ? current->text(0) : QString(), view};
    }

    test::ProgramFixture program;
    QTreeWidget* tree = nullptr;
    QTreeWidget* catalogue = nullptr;
    QTreeWidget* basket = nullptr;
    QAction* findNextCommand = nullptr;
};

TEST_F(FindTest, FindNextStepsThroughTheHitsLastInTreeOrderFirst)
{
    EXPECT_FALSE(findNextCommand->isEnabled());
    search(QStringLiteral("milk"));
    EXPECT_EQ(shown(), (Shown{"Drinks", "Soy milk", catalogue}));
    ASSERT_TRUE(findNextCommand->isEnabled());
    findNextCommand->trigger();
    EXPECT_EQ(shown(), (Shown{"Dairy", "Buttermilk", basket})) << "a listed product is found in the list";
    findNextCommand->trigger();
    EXPECT_EQ(shown(), (Shown{"Dairy", "Milk", catalogue}));
    EXPECT_TRUE(program.boxes.shown().isEmpty());

    // After the last hit Find Next says so, stays where it is, and starts from the top next time.
    ASSERT_TRUE(findNextCommand->isEnabled());
    findNextCommand->trigger();
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text, "There are no more hits. The next Find Next starts from the top.");
    EXPECT_EQ(shown(), (Shown{"Dairy", "Milk", catalogue}));
    findNextCommand->trigger();
    EXPECT_EQ(shown(), (Shown{"Drinks", "Soy milk", catalogue}));
    EXPECT_EQ(program.boxes.shown().size(), 1);
}

TEST_F(FindTest, CommentsAreSearchedByTheMemoTextAndBlanksFindNoName)
{
    search(QStringLiteral("   "), QStringLiteral("RAW"));
    EXPECT_EQ(shown(), (Shown{"Farm", "Cheese", catalogue}));
    EXPECT_TRUE(findNextCommand->isEnabled()) << "one hit, shown again from the top";

    search(QStringLiteral("   "));
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].title, "Note");
    EXPECT_EQ(program.boxes.shown()[0].text, "Nothing was found.");
    EXPECT_FALSE(findNextCommand->isEnabled()) << "no hits";
}

TEST_F(FindTest, CancellingRunsNoSearchAndTheTextsStay)
{
    search(QStringLiteral("milk"));
    answerNextDialog<FindDialog>([](FindDialog& dialog) {
        EXPECT_EQ(part<QLineEdit>(dialog, "nameEdit")->text(), "milk") << "the texts of the last search";
        part<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("butter"));
        QTest::keyClick(part<QLineEdit>(dialog, "nameEdit"), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    find<QAction>("findProductAction")->trigger();
    EXPECT_TRUE(findNextCommand->isEnabled()) << "the hits of the last search stay";
    findNextCommand->trigger();
    EXPECT_EQ(shown().product, "Buttermilk");
}

TEST_F(FindTest, AHitWhoseProductIsDeletedIsNeverShown)
{
    search(QStringLiteral("milk"));
    findNextCommand->trigger(); // Buttermilk, in the list
    basket->setFocus();
    QTest::keyClick(basket, Qt::Key_Delete);
    ASSERT_TRUE(findNextCommand->isEnabled());
    findNextCommand->trigger();
    EXPECT_EQ(shown(), (Shown{"Dairy", "Milk", catalogue}));

    search(QStringLiteral("milk"));
    EXPECT_EQ(shown().product, "Soy milk");
    // Deleting the store takes Dairy, Milk and the hit on it along.
    tree->setCurrentItem(tree->topLevelItem(0));
    {
        MessageBox::Script yes({true});
        find<QAction>("deleteCategoryAction")->trigger();
        ASSERT_EQ(yes.shown().size(), 1);
    }
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Farm");
    EXPECT_FALSE(findNextCommand->isEnabled());
}

TEST_F(FindTest, LeavingThePageDropsTheHitsAndItsFindKeys)
{
    search(QStringLiteral("milk"));
    ASSERT_TRUE(findNextCommand->isEnabled());
    QTest::mouseClick(find<QToolButton>("recipesPageButton"), Qt::LeftButton);
    EXPECT_FALSE(findNextCommand->isEnabled());
    EXPECT_FALSE(find<QAction>("findProductAction")->isEnabled()) << "Ctrl+F belongs to the page shown";
    QTest::mouseClick(find<QToolButton>("groceryPageButton"), Qt::LeftButton);
    EXPECT_FALSE(findNextCommand->isEnabled());

    bool asked = false;
    answerNextDialog<FindDialog>([&asked](FindDialog& dialog) {
        asked = true;
        QTest::mouseClick(part<QPushButton>(dialog, "findButton"), Qt::LeftButton);
    });
    QApplication::setActiveWindow(program.main.get());
    QTest::keyClick(tree, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(asked) << "Ctrl+F finds again on the grocery page";
    EXPECT_TRUE(findNextCommand->isEnabled());
}

TEST_F(FindTest, TextTheFilesCannotHoldIsRefusedInTheDialog)
{
    answerNextDialog<FindDialog>([](FindDialog& dialog) {
        part<QLineEdit>(dialog, "nameEdit")->setText(QStringLiteral("寿司"));
        MessageBox::Script notice;
        QTest::mouseClick(part<QPushButton>(dialog, "findButton"), Qt::LeftButton);
        ASSERT_EQ(notice.shown().size(), 1);
        EXPECT_EQ(notice.shown()[0].text,
                  QStringLiteral("These characters cannot be kept in the program's files: 寿 司"));
        EXPECT_TRUE(dialog.isVisible());
    });
    find<QAction>("findProductAction")->trigger();
    EXPECT_FALSE(findNextCommand->isEnabled());
}

} // namespace
} // namespace listrel

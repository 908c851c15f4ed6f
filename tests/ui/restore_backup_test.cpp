// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"
#include "modal_dialog.h"
#include "program_fixture.h"

#include "app/backups.h"
#include "app/restore_backup_dialog.h"
#include "io/database_file.h"
#include "io/files.h"
#include "platform/clock.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;
using test::answerNextDialog;

// A database of `products` products and `recipes` recipes.
Database kitchen(int products, int recipes)
{
    Database db = Database::empty();
    auto* fruit = add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Fruit");
    for (int i = 0; i < products; ++i)
        addProduct(fruit, "Fruit " + std::to_string(i));
    auto* soups = add<PRecipeCat>(db.RecipeTree.get(), "Soups");
    for (int i = 0; i < recipes; ++i)
        addIngredient(add<PRecipe>(soups, "Soup " + std::to_string(i)), as<PProduct>(fruit->FirstChild));
    return db;
}

// Today's database with one product, and backups of three days: two that
// read and one that does not.
class RestoreBackup : public testing::Test {
protected:
    void SetUp() override
    {
        ui::Clock::fix(QDateTime(QDate(2026, 5, 14), QTime(10, 0)));
        Database today = kitchen(1, 0);
        saveDatabaseFile(database(), today);
        QDir().mkpath(program.path("backups"));
        Database older = kitchen(3, 2);
        saveDatabaseFile(program.path("backups/database-2026-05-10.dat"), older);
        writeFileAtomically(program.path("backups/database-2026-05-11.dat"), "damaged");
        Database newer = kitchen(2, 1);
        saveDatabaseFile(program.path("backups/database-2026-05-12.dat"), newer);
        ASSERT_TRUE(program.start());
    }

    void TearDown() override { ui::Clock::fix({}); }

    QString database() const { return program.path("database.dat"); }

    // The rows of the dialog: date, recipes, products, and whether it can be chosen.
    static QStringList rows(const QTreeWidget& list)
    {
        QStringList shown;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list.topLevelItem(i);
            shown << row->text(0) + "|" + row->text(1) + "|" + row->text(2) + (row->isDisabled() ? "|-" : "");
        }
        return shown;
    }

    test::ProgramFixture program;
};

TEST_F(RestoreBackup, ListsTheBackupsNewestFirstAndRestoresTheChosenOneAfterAQuestion)
{
    const QLocale locale;
    const auto day = [&](int d) { return locale.toString(QDate(2026, 5, d), QLocale::ShortFormat); };
    answerNextDialog<ui::RestoreBackupDialog>([&](ui::RestoreBackupDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>("backupList");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(rows(*list), (QStringList{day(12) + "|1|2", day(11) + "|cannot be read||-", day(10) + "|2|3"}));
        EXPECT_EQ(list->currentItem(), list->topLevelItem(0)) << "the newest is offered";
        list->setCurrentItem(list->topLevelItem(2));
        dialog.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok)->click();
    });
    ui::MessageBox::Script answers({true});
    program.trigger("restoreBackupAction");

    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_TRUE(answers.shown()[0].text.contains(day(10))) << answers.shown()[0].text.toStdString();
    EXPECT_EQ(readWholeFile(database()), readWholeFile(program.path("backups/database-2026-05-10.dat")));
    const QString kept = program.path("backups/database-2026-05-14-100000.dat");
    ASSERT_TRUE(QFile::exists(kept)) << "the database the program held is a backup too";
    EXPECT_EQ(backupContents(kept)->products, 1u);
    EXPECT_TRUE(program.main->restartWanted()) << "the program starts again on the restored database";
}

TEST_F(RestoreBackup, NoChangesWhenTheQuestionIsAnsweredNo)
{
    const std::string before = readWholeFile(database());
    answerNextDialog<ui::RestoreBackupDialog>([](ui::RestoreBackupDialog& dialog) { dialog.accept(); });
    ui::MessageBox::Script answers({false});
    program.trigger("restoreBackupAction");
    EXPECT_EQ(answers.shown().size(), 1);
    EXPECT_EQ(readWholeFile(database()), before);
    EXPECT_EQ(listBackups(database()).size(), 3u);
    EXPECT_FALSE(program.main->restartWanted());
}

TEST_F(RestoreBackup, WithoutBackupsItSaysWhereTheyWillBe)
{
    QDir(program.path("backups")).removeRecursively();
    ui::MessageBox::Script answers;
    program.trigger("restoreBackupAction");
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_TRUE(answers.shown()[0].text.contains(backupFolder(database()))) << answers.shown()[0].text.toStdString();
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"
#include "modal_dialog.h"
#include "program_fixture.h"

#include "grocery/barcode_dialog.h"
#include "grocery/product_dialog.h"
#include "io/database_file.h"
#include "platform/message_box.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using test::answerNextDialog;
using test::part;
using ui::BarcodeDialog;
using ui::ProductDialog;

class BarcodeDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Database db = Database::empty();
        auto* dairy = add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Dairy");
        addProduct(dairy, "Milk")->Barcode = 4006381333931;
        addProduct(dairy, "Butter")->Barcode = 96385074; // EAN-8
        addProduct(dairy, "Cream")->Barcode = 5000000000000;
        addProduct(dairy, "Loose"); // no barcode
        for (PItem* node = dairy->FirstChild; node; node = node->Next) {
            as<PProduct>(node)->Amount = 1;
            as<PProduct>(node)->UnitName = "l";
        }
        saveDatabaseFile(program.path("database.dat"), db);
        ASSERT_TRUE(program.start());
        program.main->show();
        dairy_ = program.props.Trees.GroceryTree->FirstChild->FirstChild;
    }

    PProduct* product(int index)
    {
        PItem* node = dairy_->FirstChild;
        while (index-- > 0)
            node = node->Next;
        return as<PProduct>(node);
    }

    // The scanned codes with what they found, as the dialog lists them.
    static QStringList scanned(BarcodeDialog& dialog)
    {
        QStringList rows;
        auto* list = part<QTreeWidget>(dialog, "scannedList");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
        return rows;
    }

    QStringList basket()
    {
        QStringList rows;
        auto* list = program.main->findChild<QTreeWidget*>(QStringLiteral("basketList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
        return rows;
    }

    void scanWith(const std::function<void(BarcodeDialog&, QLineEdit*, QLabel*)>& scans)
    {
        bool shown = false;
        answerNextDialog<BarcodeDialog>([&](BarcodeDialog& dialog) {
            shown = true;
            scans(dialog, part<QLineEdit>(dialog, "barcodeEdit"), part<QLabel>(dialog, "productLabel"));
        });
        program.main->findChild<QAction*>(QStringLiteral("addWithBarcodeAction"))->trigger();
        EXPECT_TRUE(shown);
    }

    test::ProgramFixture program;
    PItem* dairy_ = nullptr;
};

TEST_F(BarcodeDialogTest, ScansOneProductAfterAnotherAndEnterNeverCloses)
{
    scanWith([this](BarcodeDialog& dialog, QLineEdit* code, QLabel* caption) {
        EXPECT_EQ(caption->text(), "No product selected.");
        EXPECT_EQ(code->maxLength(), 13);
        part<QCheckBox>(dialog, "showPropertiesCheck")->setChecked(false);

        QTest::keyClicks(code, QStringLiteral("400638133393"));
        EXPECT_EQ(caption->text(), "No product selected.") << "12 of 13 digits";
        QTest::keyClicks(code, QStringLiteral("1"));
        EXPECT_EQ(caption->text(), "Milk");
        EXPECT_TRUE(product(0)->OnList);
        EXPECT_EQ(product(0)->Amount, 1);
        EXPECT_EQ(code->selectedText(), "4006381333931") << "the next scan replaces it";
        QTest::keyClick(code, Qt::Key_Return); // the scanner's Enter after the complete code
        EXPECT_EQ(product(0)->Amount, 1) << "one scan counts once";

        QTest::keyClicks(code, QStringLiteral("4006381333931"));
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(product(0)->Amount, 2) << "the same code again: one more";

        QTest::keyClicks(code, QStringLiteral("96385074"));
        EXPECT_EQ(caption->text(), "Milk") << "8 digits wait for Enter";
        QTest::keyClick(code, Qt::Key_Enter);
        EXPECT_EQ(caption->text(), "Butter");
        EXPECT_TRUE(product(1)->OnList);

        QTest::keyClicks(code, QStringLiteral("123"));
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(caption->text(), "No product has this barcode.");
        EXPECT_EQ(code->selectedText(), "123");
        EXPECT_TRUE(dialog.isVisible()) << "Enter looks up, it does not close";

        EXPECT_EQ(scanned(dialog),
                  (QStringList{"4006381333931 Milk", "4006381333931 Milk", "96385074 Butter",
                               "123 No product has this barcode."}));
        EXPECT_EQ(basket(), (QStringList{"Butter 1.00", "Milk 2.00"})) << "the views follow each scan";
        QTest::mouseClick(part<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_EQ(program.boxes.shown().size(), 1) << "only the unknown code asks, answered No";
    EXPECT_EQ(program.boxes.shown()[0].text, "No product has the barcode 123. Make a new product with it?");
}

TEST_F(BarcodeDialogTest, AnUnknownCodeCanBecomeANewProductAtOnce)
{
    scanWith([this](BarcodeDialog& dialog, QLineEdit* code, QLabel* caption) {
        part<QCheckBox>(dialog, "showPropertiesCheck")->setChecked(false);
        answerNextDialog<ProductDialog>([](ProductDialog& properties) {
            EXPECT_EQ(part<QLineEdit>(properties, "barcodeEdit")->text(), "4000000000006") << "the code scanned";
            part<QLineEdit>(properties, "nameEdit")->setText(QStringLiteral("Oat milk"));
            QTest::mouseClick(part<QPushButton>(properties, "okButton"), Qt::LeftButton);
        });
        {
            ui::MessageBox::Script yes({true});
            QTest::keyClicks(code, QStringLiteral("4000000000006"));
        }
        EXPECT_EQ(caption->text(), "Oat milk");
        // It goes into the category the grocery page shows.
        const PProduct* made = nullptr;
        for (PItem* place : {dairy_, dairy_->Parent})
            if (const auto* last = as<PProduct>(place->LastChild); last && last->Caption == "Oat milk")
                made = last;
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Caption, "Oat milk");
        EXPECT_EQ(made->Barcode, 4000000000006);
        EXPECT_TRUE(made->OnList) << "scanned, so listed";
        EXPECT_EQ(made->amount(), 1);

        QTest::keyClicks(code, QStringLiteral("4000000000006"));
        EXPECT_EQ(made->amount(), 2) << "found by its code from now on";
        EXPECT_EQ(scanned(dialog), (QStringList{"4000000000006 Oat milk", "4000000000006 Oat milk"}));
    });
    EXPECT_TRUE(program.boxes.shown().isEmpty());
    EXPECT_TRUE(basket().contains("Oat milk 2.00"));
}

TEST_F(BarcodeDialogTest, ThePropertiesDialogMayChangeTheBarcodeAndTheLookupFollows)
{
    scanWith([this](BarcodeDialog&, QLineEdit* code, QLabel* caption) {
        answerNextDialog<ProductDialog>([](ProductDialog& properties) {
            EXPECT_EQ(part<QLineEdit>(properties, "nameEdit")->text(), "Milk");
            part<QLineEdit>(properties, "barcodeEdit")->setText(QStringLiteral("9000000000000"));
            QTest::mouseClick(part<QPushButton>(properties, "okButton"), Qt::LeftButton);
        });
        QTest::keyClicks(code, QStringLiteral("4006381333931"));
        EXPECT_EQ(caption->text(), "Milk");
        EXPECT_TRUE(product(0)->OnList) << "confirmed in add-to-list mode";
        EXPECT_EQ(product(0)->Barcode, 9000000000000);

        for (const auto& [typed, found] : {std::pair{"9000000000000", "Milk"}, std::pair{"5000000000000", "Cream"}}) {
            answerNextDialog<ProductDialog>([](ProductDialog&) {}); // closed without confirming
            QTest::keyClicks(code, QString::fromLatin1(typed));
            EXPECT_EQ(caption->text(), found) << typed;
        }
        QTest::keyClicks(code, QStringLiteral("4006381333931"));
        EXPECT_EQ(caption->text(), "No product has this barcode.") << "the old code";
    });
}

TEST(BarcodeDialog, AnEmptyCatalogueShowsNoDialog)
{
    test::ProgramFixture program;
    Database db = Database::empty();
    add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Dairy");
    saveDatabaseFile(program.path("database.dat"), db);
    ASSERT_TRUE(program.start());
    // A dialog shown here would wait for a click until the test times out.
    program.main->findChild<QAction*>(QStringLiteral("addWithBarcodeAction"))->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace listrel

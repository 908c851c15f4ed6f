// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"
#include "modal_dialog.h"
#include "program_fixture.h"

#include "io/database_file.h"

#include "grocery/product_dialog.h"
#include "grocery/product_entry.h"
#include "health/bmi_dialog.h"
#include "health/body_fat_dialog.h"
#include "health/food_table_dialog.h"
#include "platform/message_box.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using test::answerNextDialog;
using test::part;
using ui::BmiDialog;
using ui::BodyFatDialog;
using ui::FoodTableDialog;
using ui::MessageBox;
using ui::ProductDialog;

// doItemsLayout lays the rows out now, so the rectangle belongs to the row the filter left at that
// position. The assert returns only from this helper, not from the calling test.
void doubleClick(QTreeView* view, int row)
{
    view->doItemsLayout(); // rows the filter leaves take their places
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    ASSERT_TRUE(rect.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// Each test starts the program on a saved empty database. The modal dialogs are worked through
// answerNextDialog callbacks, which are registered before the command that opens them.
class HealthTest : public testing::Test {
protected:
    void SetUp() override
    {
        Database empty = Database::empty();
        saveDatabaseFile(program.path("database.dat"), empty);
        ASSERT_TRUE(program.start());
    }

    // The action is looked up by object name and fired directly.
    void trigger(const char* command) { program.main->findChild<QAction*>(QLatin1String(command))->trigger(); }

    // Real key clicks are used rather than setText, so the edit's input rules apply and the dialog
    // sees the typing.
    void type(QWidget& dialog, const char* field, const QString& text)
    {
        auto* box = part<QLineEdit>(dialog, field);
        box->clear();
        QTest::keyClicks(box, text);
    }

    void click(QWidget& dialog, const char* button)
    {
        QTest::mouseClick(part<QAbstractButton>(dialog, button), Qt::LeftButton);
    }

    static QString text(QWidget& dialog, const char* label) { return part<QLabel>(dialog, label)->text(); }

    test::ProgramFixture program;
};

TEST_F(HealthTest, BodyMassIndexInEitherUnits)
{
    // The callback runs while the modal dialog is shown. The trigger at the end opens the dialog,
    // and it returns after the callback.
    answerNextDialog<BmiDialog>([this](BmiDialog& dialog) {
        EXPECT_EQ(part<QComboBox>(dialog, "weightUnitCombo")->currentText(), "pounds");
        EXPECT_EQ(part<QComboBox>(dialog, "heightUnitCombo")->currentText(), "inch");
        // Calculate with empty fields shows no value.
        click(dialog, "calculateButton");
        EXPECT_EQ(text(dialog, "bmiValueLabel"), "") << "nothing typed, nothing to show";
        type(dialog, "weightEdit", QStringLiteral("150"));
        type(dialog, "heightEdit", QStringLiteral("70"));
        click(dialog, "calculateButton");
        EXPECT_EQ(text(dialog, "bmiValueLabel"), "21.49");
        // "x1" is typed after "70": the letter is refused and the digit kept, giving "701", and
        // the earlier result is cleared.
        QTest::keyClicks(part<QLineEdit>(dialog, "heightEdit"), QStringLiteral("x1"));
        EXPECT_EQ(part<QLineEdit>(dialog, "heightEdit")->text(), "701") << "digits only";
        EXPECT_EQ(text(dialog, "bmiValueLabel"), "") << "typing clears the result";

        type(dialog, "weightEdit", QStringLiteral("70"));
        type(dialog, "heightEdit", QStringLiteral("175"));
        click(dialog, "calculateButton");
        // Changing the unit clears the result and puts the focus back on the weight edit.
        part<QComboBox>(dialog, "weightUnitCombo")->setCurrentIndex(1);
        EXPECT_EQ(text(dialog, "bmiValueLabel"), "") << "another unit clears the result";
        EXPECT_EQ(dialog.focusWidget(), part<QLineEdit>(dialog, "weightEdit"));
        part<QComboBox>(dialog, "heightUnitCombo")->setCurrentIndex(1);
        click(dialog, "calculateButton");
        // 22.86 equals 70 divided by 1.75 squared, which matches kilograms and centimetres read
        // from the second entries of both combos.
        EXPECT_EQ(text(dialog, "bmiValueLabel"), "22.86");
        type(dialog, "heightEdit", QStringLiteral("0"));
        click(dialog, "calculateButton");
        // A height of 0 leaves the result empty instead of producing a value.
        EXPECT_EQ(text(dialog, "bmiValueLabel"), "") << "no division by zero";
    });
    trigger("bmiAction");
}

TEST_F(HealthTest, BodyFatOfAManAndAWoman)
{
    answerNextDialog<BodyFatDialog>([this](BodyFatDialog& dialog) {
        // The dialog opens on female with lengths in inches. Choosing male switches off the hip
        // edit.
        EXPECT_TRUE(part<QRadioButton>(dialog, "femaleRadio")->isChecked());
        EXPECT_EQ(text(dialog, "wristUnitLabel"), "inches");
        click(dialog, "maleRadio");
        EXPECT_FALSE(part<QLineEdit>(dialog, "hipEdit")->isEnabled());
        type(dialog, "weightEdit", QStringLiteral("180"));
        type(dialog, "waistEdit", QStringLiteral("36"));
        click(dialog, "calculateButton");
        // Lean and fat weights follow from the percentage: 180 × 0.2234 is about 40 pounds of fat,
        // and 180 − 40 leaves 140.
        EXPECT_EQ(text(dialog, "bodyFatValueLabel"), "22.34%");
        EXPECT_EQ(text(dialog, "leanWeightValueLabel"), "140 pounds");
        EXPECT_EQ(text(dialog, "fatWeightLabel"), "Your body fat weighs 40 pounds.");

        // Female needs a hip measure. Without one, the result and the fat weight text stay empty.
        click(dialog, "femaleRadio");
        EXPECT_TRUE(part<QLineEdit>(dialog, "hipEdit")->isEnabled());
        type(dialog, "wristEdit", QStringLiteral("6"));
        type(dialog, "forearmEdit", QStringLiteral("10"));
        click(dialog, "calculateButton");
        EXPECT_EQ(text(dialog, "bodyFatValueLabel"), "") << "a woman without a hip measure";
        EXPECT_EQ(text(dialog, "fatWeightLabel"), "");

        // Switching the length unit to its second entry relabels the units as cm, empties all four
        // length edits and keeps the weight. The focus goes to the waist.
        part<QComboBox>(dialog, "lengthUnitCombo")->setCurrentIndex(1);
        EXPECT_EQ(text(dialog, "forearmUnitLabel"), "cm");
        for (const char* length : {"waistEdit", "wristEdit", "hipEdit", "forearmEdit"})
            EXPECT_EQ(part<QLineEdit>(dialog, length)->text(), "") << length;
        EXPECT_EQ(part<QLineEdit>(dialog, "weightEdit")->text(), "180") << "the weight stays";
        EXPECT_EQ(dialog.focusWidget(), part<QLineEdit>(dialog, "waistEdit"));
    });
    trigger("bodyFatAction");
}

TEST_F(HealthTest, TheMeasuresAndUnitsSpeakTheChosenLanguage)
{
    program.props.LanguageOffset = 2000000;
    answerNextDialog<BodyFatDialog>([this](BodyFatDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Körperfett"));
        EXPECT_EQ(part<QComboBox>(dialog, "weightUnitCombo")->currentText(), "Pfund");
        click(dialog, "maleRadio");
        type(dialog, "weightEdit", QStringLiteral("180"));
        type(dialog, "waistEdit", QStringLiteral("36"));
        click(dialog, "calculateButton");
        // The lean weight is the same 140 as in the English test, with the unit word in German.
        EXPECT_EQ(text(dialog, "leanWeightValueLabel"), "140 Pfund");
    });
    trigger("bodyFatAction");
}

// The shipped table, opened from the Health menu.
class FoodTableTest : public HealthTest {
protected:
    void SetUp() override
    {
        // The shipped table is copied before HealthTest::SetUp starts the program, into the fresh
        // program folder.
        QFile::copy(QStringLiteral(LISTREL_PROGRAM_DIR "/table.dat"), program.path("table.dat"));
        HealthTest::SetUp();
    }

    // Counts the rows of the view's model, which are the rows left after filtering.
    static int shownRows(const QTreeView* view) { return view->model()->rowCount(); }
};

TEST_F(FoodTableTest, ShowsTheShippedTableAndNarrowsItAsTheUserTypes)
{
    answerNextDialog<FoodTableDialog>([](FoodTableDialog& dialog) {
        auto* table = part<QTreeView>(dialog, "foodList");
        const QAbstractItemModel* rows = table->model();
        // All 5520 foods are shown in 10 columns. Values are shown as whole numbers, so 17.6
        // appears as "18".
        ASSERT_EQ(rows->rowCount(), 5520);
        EXPECT_EQ(rows->columnCount(), 10);
        EXPECT_EQ(rows->headerData(1, Qt::Horizontal).toString(), "Energy (kcal)");
        EXPECT_EQ(rows->headerData(9, Qt::Horizontal).toString(), "Water (g)");
        EXPECT_EQ(rows->index(0, 0).data().toString(), "Abiyuch, raw");
        EXPECT_EQ(rows->index(0, 1).data().toString(), "69");
        EXPECT_EQ(rows->index(0, 2).data().toString(), "18") << "17.6, shown whole";

        // Typing filters as it goes: "Cheddar" leaves 10 rows, "Cheddar saus" leaves 2, and
        // clearing shows all 5520 again.
        QTest::keyClicks(part<QLineEdit>(dialog, "filterEdit"), QStringLiteral("Cheddar"));
        EXPECT_EQ(shownRows(table), 10);
        QTest::keyClicks(part<QLineEdit>(dialog, "filterEdit"), QStringLiteral(" saus"));
        EXPECT_EQ(shownRows(table), 2);
        part<QLineEdit>(dialog, "filterEdit")->clear();
        EXPECT_EQ(shownRows(table), 5520);
    });
    trigger("foodTableAction");
}

TEST_F(FoodTableTest, LookUpWritesTheFoodIntoTheProductDialogThatAsked)
{
    auto* dairy = add<PCategory>(program.props.Trees.GroceryTree.get(), "Dairy");
    PProduct* milk = addProduct(dairy, "Milk");
    milk->UnitName = "l";
    ProductDialog properties(program.props);
    // The callbacks are nested: the product dialog's callback registers the table's callback
    // before clicking Look Up, which opens the table as a modal dialog on top of it.
    answerNextDialog<ProductDialog>([](ProductDialog& dialog) {
        answerNextDialog<FoodTableDialog>([](FoodTableDialog& table) {
            QTest::keyClicks(part<QLineEdit>(table, "filterEdit"), QStringLiteral("abiyuch"));
            doubleClick(part<QTreeView>(table, "foodList"), 0);
            EXPECT_FALSE(table.isVisible()) << "a double-click closes the table";
        });
        QTest::mouseClick(part<QPushButton>(dialog, "lookUpButton"), Qt::LeftButton);
        // The table's values are rounded to whole numbers: 17.6 becomes 18, 1.5 becomes 2 and 0.1
        // becomes 0.
        EXPECT_EQ(part<QLineEdit>(dialog, "energyEdit")->text(), "69");
        EXPECT_EQ(part<QLineEdit>(dialog, "carboEdit")->text(), "18") << "17.6 rounded";
        EXPECT_EQ(part<QLineEdit>(dialog, "proteinEdit")->text(), "2") << "1.5 rounded";
        EXPECT_EQ(part<QLineEdit>(dialog, "fatEdit")->text(), "0");
        QTest::mouseClick(part<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    });
    // OK writes the fields into milk, and execute returns that product.
    ASSERT_EQ(properties.execute(DialogMode::Properties, milk, dairy), milk);
    EXPECT_EQ(milk->Energy, 69);
    EXPECT_EQ(milk->Carbo, 18);
    EXPECT_EQ(milk->Proteines, 2);
    // The unit "l" is not a weight, so no question about scaling appears.
    EXPECT_TRUE(program.boxes.shown().isEmpty()) << "litres are no weight: nothing to scale";
}

TEST_F(FoodTableTest, ValuesPer100gMayBeScaledToAProductsWeight)
{
    auto* fruit = add<PCategory>(program.props.Trees.GroceryTree.get(), "Fruit");
    PProduct* abiyuch = addProduct(fruit, "Abiyuch");
    ProductDialog properties(program.props);
    // The look-up runs twice, first answering No to the scale question, then Yes. The unit is set
    // again before each run.
    for (const bool scale : {false, true}) {
        abiyuch->UnitName = "250 g";
        answerNextDialog<ProductDialog>([scale](ProductDialog& dialog) {
            answerNextDialog<FoodTableDialog>([scale](FoodTableDialog& table) {
                EXPECT_EQ(part<QLabel>(table, "per100gLabel")->text(), "The values are per 100 g.");
                // The filter is cleared first so it holds exactly "abiyuch" on each run.
                part<QLineEdit>(table, "filterEdit")->clear();
                QTest::keyClicks(part<QLineEdit>(table, "filterEdit"), QStringLiteral("abiyuch"));
                // The script gives the single scale question the answer for this run.
                MessageBox::Script answer({scale});
                doubleClick(part<QTreeView>(table, "foodList"), 0);
                ASSERT_EQ(answer.shown().size(), 1);
                EXPECT_EQ(answer.shown()[0].text, "Scale the values from 100 g to the product's unit, 250 g?");
            });
            QTest::mouseClick(part<QPushButton>(dialog, "lookUpButton"), Qt::LeftButton);
            // 69 kcal, 17.6 g, 1.5 g and 0.1 g per 100 g; 2.5 times that for 250 g.
            EXPECT_EQ(part<QLineEdit>(dialog, "energyEdit")->text(), scale ? "173" : "69");
            EXPECT_EQ(part<QLineEdit>(dialog, "carboEdit")->text(), scale ? "44" : "18");
            EXPECT_EQ(part<QLineEdit>(dialog, "proteinEdit")->text(), scale ? "4" : "2");
            EXPECT_EQ(part<QLineEdit>(dialog, "fatEdit")->text(), "0");
        });
        properties.execute(DialogMode::Properties, abiyuch, fruit);
    }
}

TEST(FoodTable, AFoodWithAValueMissingWritesNothingAndAGermanLocaleReadsPoints)
{
    test::ProgramFixture program;
    // The program folder is created but the program is not started; only its data and a direct
    // ProductDialog are used.
    ASSERT_TRUE(program.create());
    QFile table(program.path("table.dat"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    // The table has a header line and tab-separated fields with CRLF line ends. "Half" has an
    // empty protein field.
    table.write("Food\tkcal\tcarbo\tprot\tfat\r\nHalf\t52.7\t13.8\t\t0.2\r\nWhole\t52.7\t13.8\t0.3\t0.2\r\n");
    table.close();
    const QLocale before;
    // The German default locale uses a decimal comma, yet the table's points are still read: 52.7
    // shows as 53.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    auto* dairy = add<PCategory>(program.props.Trees.GroceryTree.get(), "Dairy");
    PProduct* milk = addProduct(dairy, "Milk");
    milk->Energy = 5;
    ProductDialog properties(program.props);
    answerNextDialog<ProductDialog>([](ProductDialog& dialog) {
        answerNextDialog<FoodTableDialog>([](FoodTableDialog& table) {
            auto* rows = part<QTreeView>(table, "foodList");
            ASSERT_EQ(rows->model()->rowCount(), 2);
            EXPECT_EQ(rows->model()->index(1, 1).data().toString(), "53") << "52.7 read with its point";
            doubleClick(rows, 0);
            // The double-click on "Half" hands nothing over and the table stays open, so the
            // fields keep the product's values: energy 5 and carbo 0.
            EXPECT_TRUE(table.isVisible()) << "the food without protein hands over nothing";
        });
        QTest::mouseClick(part<QPushButton>(dialog, "lookUpButton"), Qt::LeftButton);
        EXPECT_EQ(part<QLineEdit>(dialog, "energyEdit")->text(), "5");
        EXPECT_EQ(part<QLineEdit>(dialog, "carboEdit")->text(), "0");

        answerNextDialog<FoodTableDialog>([](FoodTableDialog& table) {
            // The table is opened again and the complete row is taken: 52.7 becomes 53 and 13.8
            // becomes 14.
            doubleClick(part<QTreeView>(table, "foodList"), 1);
            EXPECT_FALSE(table.isVisible());
        });
        QTest::mouseClick(part<QPushButton>(dialog, "lookUpButton"), Qt::LeftButton);
        EXPECT_EQ(part<QLineEdit>(dialog, "energyEdit")->text(), "53");
        EXPECT_EQ(part<QLineEdit>(dialog, "carboEdit")->text(), "14");
    });
    properties.execute(DialogMode::Properties, milk, dairy);
    QLocale::setDefault(before);
}

TEST_F(HealthTest, AMissingTableIsReportedAndNotShown)
{
    // The folder has no table.dat, so no dialog opens and only one message names the path and the
    // reason.
    trigger("foodTableAction"); // no table.dat in this program folder: no table to wait on
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "This file cannot be opened: " + program.path("table.dat") + "\n\nThere is no such file or folder.");
}

} // namespace
} // namespace listrel

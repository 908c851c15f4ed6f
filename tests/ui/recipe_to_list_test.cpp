// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_dialog.h"
#include "recipes_fixture.h"

#include "recipes/conflict_dialog.h"
#include "recipes/progress_window.h"
#include "recipes/servings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace listrel::test {
namespace {

// Bread (4 servings) needs 0.5 kg flour per serving, ticked, and butter, not ticked.
class RecipeToListTest : public RecipesPageTest {
protected:
    // Runs the base SetUp first, because it starts the program on the kitchen database and shows
    // the recipes page, and flour() reads the product from that loaded tree. Giving the product
    // the unit kg makes it match the flour ingredient's kg, so only the grams test below meets a
    // unit that differs.
    void SetUp() override
    {
        RecipesPageTest::SetUp();
        flour()->UnitName = "kg";
        // With asking off, a conflict dialog shows only where the code asks anyway, as for a
        // product already on the list or a unit that differs; DontAddAndStopLeaveTheProduct turns
        // asking back on.
        program.props.settings.PromptRecipeToList = false;
    }

    // Flour is Bread's first ingredient and butter its second, in the order writeKitchen adds
    // them; reordering the fixture would swap what these return.
    PProduct* flour() { return as<PIngredient>(bread()->FirstChild)->Product; }
    PProduct* butter() { return as<PIngredient>(bread()->FirstChild->Next)->Product; }

    // Answers the servings question with `servings`, then `next` answers what follows.
    template <class Next>
    void answerServings(const QString& servings, Next next)
    {
        // The servings field must start at the recipe's 4. next() runs before OK is pressed, so a
        // handler it registers with answerDialogWhenOpen is already waiting when the listing that
        // OK starts opens a conflict dialog.
        answerNextDialog<ui::ServingsDialog>([servings, next](QDialog& dialog) {
            EXPECT_EQ(part<QLineEdit>(dialog, "servingsEdit")->text(), "4") << "the recipe's servings first";
            next();
            part<QLineEdit>(dialog, "servingsEdit")->setText(servings);
            QTest::mouseClick(part<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        });
    }

    // For listings where no dialog follows the servings question.
    void answerServings(const QString& servings)
    {
        answerServings(servings, [] {});
    }

    // Presses a dialog button found by object name. Declaring click here hides the fixture's
    // click(const QString&) inside these tests.
    static void click(QDialog& dialog, const char* button)
    {
        QTest::mouseClick(part<QPushButton>(dialog, button), Qt::LeftButton);
    }
};

TEST_F(RecipeToListTest, QuietlyListsTheTickedIngredientsAndShowsProgress)
{
    // The grocery page shows the whole list beside its Bakery.
    program.props.settings.EntireList = true;
    // Bakery is made current in the grocery category tree so that, after the switch to the grocery
    // page, basketList shows Flour.
    auto* categories = find<QTreeWidget>("categoryTree");
    categories->setCurrentItem(categories->findItems("Bakery", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    // 0.5 kg per serving times 6 servings gives the 3 kg checked below.
    answerServings("6");
    trigger("addRecipeToListAction");
    EXPECT_TRUE(flour()->OnList);
    EXPECT_FLOAT_EQ(flour()->Amount, 3);
    EXPECT_FALSE(butter()->OnList) << "an unticked ingredient is never added";

    // The progress window is not modal, so it is still open when trigger returns; it must hide
    // itself within 2000 ms and end at 100.
    auto* progress = program.main->findChild<ui::ProgressWindow*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible()) << "shown without blocking";
    EXPECT_TRUE(QTest::qWaitFor([progress] { return !progress->isVisible(); }, 2000)) << "it closes itself";
    EXPECT_EQ(progress->findChild<QProgressBar*>()->value(), 100);

    // Offscreen, a closed dialog gives the activation back to no window.
    QApplication::setActiveWindow(program.main.get());
    // Ctrl+1 switches to the grocery page, where column 1 shows the listed amount with two
    // decimals.
    QTest::keyClick(program.main.get(), Qt::Key_1, Qt::ControlModifier);
    const QList<QTreeWidgetItem*> listed = find<QTreeWidget>("basketList")->findItems("Flour", Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1) << "the grocery page shows the product on the list";
    EXPECT_EQ(listed.front()->text(1), "3.00");
}

TEST_F(RecipeToListTest, ARecipeWithoutATickedIngredientSaysSo)
{
    // Butter is already unticked, so unticking flour leaves Bread with no ticked ingredient at
    // all.
    as<PIngredient>(bread()->FirstChild)->Checked = false;
    trigger("addRecipeToListAction");
    // No servings handler is registered, so a servings dialog here would not be answered.
    ASSERT_EQ(program.boxes.shown().size(), 1u) << "no servings question first";
    EXPECT_EQ(program.boxes.shown()[0].text,
              "No ingredient of this recipe is ticked, so nothing was put on the grocery list. Tick the ingredients "
              "you need on the Ingredients page.");
    EXPECT_FALSE(flour()->OnList);
}

TEST_F(RecipeToListTest, AServingsTextBelowOneIsRefusedAndTheDialogStaysOpen)
{
    answerNextDialog<ui::ServingsDialog>([this](QDialog& dialog) {
        // Both "0" and an empty text must leave the dialog open; each refusal also shows a message
        // box, so two boxes are counted at the end.
        for (const char* refused : {"0", ""}) {
            part<QLineEdit>(dialog, "servingsEdit")->setText(QString::fromLatin1(refused));
            click(dialog, "okButton");
            EXPECT_TRUE(dialog.isVisible()) << refused;
        }
        EXPECT_FALSE(flour()->OnList) << "nothing changes before the servings are a number";
        // 2 servings times 0.5 kg gives the 1 kg checked after the dialog closes.
        part<QLineEdit>(dialog, "servingsEdit")->setText("2");
        click(dialog, "okButton");
    });
    trigger("addRecipeToListAction");
    ASSERT_EQ(program.boxes.shown().size(), 2);
    EXPECT_EQ(program.boxes.shown()[0].text, "A recipe serves at least one person. Please enter a number from 1 up.");
    EXPECT_FLOAT_EQ(flour()->Amount, 1);
}

TEST_F(RecipeToListTest, AProductOnTheListIsProposedTheSumAndTakesTheTotalTyped)
{
    // With 1 kg already listed and 6 × 0.5 = 3 kg needed, the proposed total is 1 + 3 = 4.00.
    flour()->OnList = true;
    flour()->Amount = 1;
    answerServings("6", [this] {
        answerDialogWhenOpen<ui::ConflictDialog>([this](QDialog& dialog) {
            EXPECT_EQ(part<QLabel>(dialog, "productNameLabel")->text(), "Flour");
            EXPECT_TRUE(part<QLabel>(dialog, "alreadyListedLabel")->isVisible());
            EXPECT_EQ(part<QLabel>(dialog, "neededAmountLabel")->text(), "3.00");
            EXPECT_EQ(part<QLabel>(dialog, "currentAmountLabel")->text(), "1.00");
            EXPECT_FALSE(part<QCheckBox>(dialog, "dontAskAgainCheck")->isVisible());
            // The ingredient and the product are both in kg, so no conversion line shows.
            EXPECT_FALSE(part<QLabel>(dialog, "conversionLabel")->isVisible());
            auto* total = part<QComboBox>(dialog, "totalAmountCombo");
            EXPECT_EQ(total->currentText(), "4.00");
            EXPECT_EQ(part<QComboBox>(dialog, "totalUnitCombo")->currentText(), "kg");

            // An empty total is refused with "The amount is not a number."; this is the only box
            // this test shows.
            total->setCurrentText(QString());
            click(dialog, "addButton");
            EXPECT_TRUE(dialog.isVisible()) << "a total that is not a number is refused";
            EXPECT_FLOAT_EQ(flour()->Amount, 1);
            // After the empty text, + writes 1 + 3 = 4.00 again.
            click(dialog, "addAmountsButton");
            EXPECT_EQ(total->currentText(), "4.00") << "+ writes the sum";
            // The decimal comma is read, so "4,5" stores 4.5.
            total->setCurrentText("4,5");
            click(dialog, "addButton");
        });
    });
    trigger("addRecipeToListAction");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].text, "The amount is not a number.");
    EXPECT_FLOAT_EQ(flour()->Amount, 4.5);
    EXPECT_TRUE(program.props.settings.PromptRecipeToList) << "a question shown turns asking on again";
    EXPECT_FALSE(program.main->findChild<ui::ProgressWindow*>()->isVisible());
}

TEST_F(RecipeToListTest, GramsForAProductInKilogramsAreAskedAboutAndConverted)
{
    PIngredient* flourNeeded = as<PIngredient>(bread()->FirstChild);
    // 75 g per serving times 4 servings is 300 g, shown as 0.3 kg because the product is kept in
    // kg.
    flourNeeded->Amount = 75;
    flourNeeded->UnitName = "g";
    answerServings("4", [] {
        answerDialogWhenOpen<ui::ConflictDialog>([](QDialog& dialog) {
            EXPECT_FALSE(part<QLabel>(dialog, "alreadyListedLabel")->isVisible());
            EXPECT_EQ(part<QLabel>(dialog, "conversionLabel")->text(), "300 g = 0.3 kg");
            EXPECT_EQ(part<QComboBox>(dialog, "totalAmountCombo")->currentText(), "0.30");
            auto* notAgain = part<QCheckBox>(dialog, "dontAskAgainCheck");
            EXPECT_TRUE(notAgain->isVisible());
            EXPECT_FALSE(notAgain->isChecked());
            // Ticking it is what turns PromptRecipeToList off, as checked at the end.
            notAgain->setChecked(true);
            click(dialog, "addButton");
        });
    });
    trigger("addRecipeToListAction");
    EXPECT_FLOAT_EQ(flour()->Amount, 0.3f);
    EXPECT_EQ(flour()->UnitName, "kg");
    EXPECT_FALSE(program.props.settings.PromptRecipeToList) << "do not show again";
}

TEST_F(RecipeToListTest, DontAddAndStopLeaveTheProduct)
{
    program.props.settings.PromptRecipeToList = true;
    // Each pass runs a whole listing with fresh handlers, and flour must stay off the list after
    // either button.
    for (const char* button : {"dontAddButton", "stopButton"}) {
        answerServings("6", [button] {
            answerDialogWhenOpen<ui::ConflictDialog>([button](QDialog& dialog) { click(dialog, button); });
        });
        trigger("addRecipeToListAction");
        EXPECT_FALSE(flour()->OnList) << button;
    }
}

} // namespace
} // namespace listrel::test

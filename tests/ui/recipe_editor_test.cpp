// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes_fixture.h"

#include "platform/file_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace listrel {
namespace {

using test::RecipesPageTest;
using ui::FileDialog;
using ui::MessageBox;

class RecipeEditorTest : public RecipesPageTest {
protected:
    QLineEdit* box(const char* name) { return inPage<QLineEdit>(name); }

    // Shows a page of the editor, laid out for clicks.
    void showTab(const char* name)
    {
        inPage<QTabWidget>("editorTabs")->setCurrentWidget(inPage<QWidget>(name));
        QCoreApplication::processEvents();
    }
    QLineEdit* servingsBox() { return inPage<QComboBox>("servingsCombo")->lineEdit(); }

    // Types into a box as the user does, replacing what it holds.
    static void retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    QStringList boxTexts() const
    {
        QStringList result;
        for (const MessageBox::Shown& shown : program.boxes.shown())
            result << shown.text;
        return result;
    }

    QStringList ingredientRow(int index)
    {
        const QAbstractItemModel* rows = inPage<QTreeView>("ingredientList")->model();
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << rows->index(index, column).data().toString();
        return texts;
    }
};

TEST_F(RecipeEditorTest, ShowsTheSelectedRecipe)
{
    EXPECT_EQ(inPage<QPlainTextEdit>("instructionsEdit")->toPlainText(), "Mix.\nBake.");
    auto* ingredients = inPage<QTreeView>("ingredientList");
    QAbstractItemModel* rows = ingredients->model();
    ASSERT_EQ(rows->rowCount(), 2);
    // Sorted by name; amounts are kept per serving and shown for the recipe's 4 servings.
    EXPECT_EQ(ingredientRow(0), (QStringList{"Butter", "5.00", "g", "melted"}));
    EXPECT_EQ(ingredientRow(1), (QStringList{"Flour", "2.00", "kg", ""}));
    EXPECT_EQ(rows->index(0, 0).data(Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_EQ(rows->index(1, 0).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(ingredients->currentIndex().row(), 0);

    // The check box ticks the ingredient.
    EXPECT_TRUE(rows->flags(rows->index(0, 0)) & Qt::ItemIsUserCheckable);
    rows->setData(rows->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(as<PIngredient>(bread()->FirstChild->Next)->Checked);
    const QStringList statistics = {box("energyEdit")->text(), box("carboEdit")->text(), box("proteinEdit")->text(),
                                    box("fatEdit")->text(),    servingsBox()->text(),    box("hoursEdit")->text(),
                                    box("minutesEdit")->text()};
    EXPECT_EQ(statistics, (QStringList{"250", "40", "", "", "4", "01", "30"}));

    click("Scones");
    EXPECT_EQ(inPage<QPlainTextEdit>("instructionsEdit")->toPlainText(), "");
    EXPECT_EQ(rows->rowCount(), 0);
    EXPECT_EQ(box("energyEdit")->text(), "") << "0 shows as an empty box";
    EXPECT_EQ(box("hoursEdit")->text(), "");
    EXPECT_EQ(box("minutesEdit")->text(), "");
}

TEST_F(RecipeEditorTest, EveryEditIsStoredAndKeptAfterTheProgramCloses)
{
    auto* memo = inPage<QPlainTextEdit>("instructionsEdit");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "Serve@once.");
    EXPECT_EQ(bread()->Instructions, "Mix.\r\nBake.\r\nServe once.") << "a typed at sign is a blank";

    showTab("StatisticsTab");
    retype(box("proteinEdit"), "12");
    retype(box("carboEdit"), "");
    retype(box("hoursEdit"), "2");
    retype(box("minutesEdit"), "");
    EXPECT_EQ(bread()->Proteines, 12);
    EXPECT_EQ(bread()->Carbo, 40) << "an emptied box leaves the value";
    EXPECT_DOUBLE_EQ(bread()->PrepTime * 1440, 120) << "hours without minutes";
    retype(box("hoursEdit"), "");
    EXPECT_EQ(bread()->PrepTime, 0) << "no hours: 00:00";
    retype(box("minutesEdit"), "45");
    EXPECT_EQ(bread()->PrepTime, 0) << "minutes without hours: still 00:00";
    retype(box("hoursEdit"), "1");
    EXPECT_DOUBLE_EQ(bread()->PrepTime * 1440, 105);
    EXPECT_TRUE(program.boxes.shown().isEmpty());

    program.main->finish();
    Database saved = loadDatabaseFile(program.path("database.dat"));
    const auto* kept = as<PRecipe>(saved.RecipeTree->FirstChild->FirstChild);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Instructions, "Mix.\r\nBake.\r\nServe once.");
    EXPECT_EQ(kept->Proteines, 12);
    EXPECT_EQ(kept->Carbo, 40);
    EXPECT_DOUBLE_EQ(kept->PrepTime * 1440, 105);
}

TEST_F(RecipeEditorTest, InstructionsRefuseWhatTheFilesCannotHold)
{
    auto* memo = inPage<QPlainTextEdit>("instructionsEdit");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(QStringLiteral(" 寿司"));
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_TRUE(program.boxes.shown()[0].text.endsWith(QStringLiteral("寿 司")));
    EXPECT_EQ(bread()->Instructions, "Mix.\r\nBake.") << "nothing stored";
    EXPECT_EQ(memo->toPlainText(), "Mix.\nBake.") << "the refused text is gone from the box too";
    memo->insertPlainText(QStringLiteral(" Crème brûlée €"));
    EXPECT_EQ(bread()->Instructions,
              "Mix.\r\nBake. Cr\xE8me br\xFBl\xE9"
              "e \x80")
        << "Windows-1252 text is kept";
}

TEST_F(RecipeEditorTest, ServingsChangeWhenConfirmedNotWhileTyped)
{
    showTab("StatisticsTab");
    QLineEdit* servings = servingsBox();
    retype(servings, "12");
    EXPECT_TRUE(program.boxes.shown().isEmpty()) << "typing \"12\" asks nothing about \"1\"";
    QTest::keyClick(servings, Qt::Key_Return); // answered No
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown().front().text,
              "Do you want to change the number of servings of this recipe?\n\n"
              "The amounts of the ingredients are kept per serving;\n"
              "they are shown for the new number of servings.");
    EXPECT_EQ(bread()->Servings, 4);
    EXPECT_EQ(servings->text(), "4") << "back to the recipe's number";

    {
        MessageBox::Script yes({true});
        retype(servings, "12");
        box("fatEdit")->setFocus(); // leaving the box confirms it
        EXPECT_EQ(yes.shown().size(), 1);
    }
    EXPECT_EQ(bread()->Servings, 12);
    EXPECT_EQ(ingredientRow(1), (QStringList{"Flour", "6.00", "kg", ""})) << "shown for 12 servings";

    retype(servings, "0");
    QTest::keyClick(servings, Qt::Key_Return);
    retype(servings, "");
    QTest::keyClick(servings, Qt::Key_Return);
    EXPECT_EQ(boxTexts().mid(1),
              (QStringList{"A recipe serves at least one person. Please enter a number from 1 up.",
                           "Please enter a number here."}));
    EXPECT_EQ(bread()->Servings, 12);
    EXPECT_EQ(servings->text(), "12");
}

TEST_F(RecipeEditorTest, NumbersAboveTheFieldsRangeAreRefusedNotWrapped)
{
    showTab("StatisticsTab");
    QLineEdit* energy = box("energyEdit");
    retype(energy, "70000");
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown().front().text, "This number is too large. Please enter a number up to 65535.");
    EXPECT_EQ(bread()->Energy, 7000) << "not the low 16 bits of 70000, 4464";
    EXPECT_EQ(energy->text(), "7000");
    retype(energy, "65535");
    EXPECT_EQ(bread()->Energy, 65535);

    retype(box("hoursEdit"), "25");
    EXPECT_EQ(boxTexts().last(), "Please enter a preparation time of at most 23 hours and 59 minutes.");
    EXPECT_DOUBLE_EQ(bread()->PrepTime * 1440, 120 + 30) << "02:30 after the 2";
    EXPECT_EQ(box("hoursEdit")->text(), "02");
}

TEST_F(RecipeEditorTest, KilojoulesBecomeKilocalories)
{
    const struct {
        const char* kilojoules;
        const char* kilocalories;
        uint16_t stored;
    } cases[] = {{"4184", "1000", 1000}, {"100", "24", 24}};
    showTab("StatisticsTab");
    for (const auto& c : cases) {
        retype(box("energyEdit"), c.kilojoules);
        QTest::mouseClick(inPage<QPushButton>("convertEnergyButton"), Qt::LeftButton);
        EXPECT_EQ(box("energyEdit")->text(), c.kilocalories);
        EXPECT_EQ(bread()->Energy, c.stored);
    }
}

TEST_F(RecipeEditorTest, CleanUpWorksAtTheSelectionTheUserMade)
{
    auto* memo = inPage<QPlainTextEdit>("instructionsEdit");
    memo->setPlainText("a  b\nx   y\na  b\n\n\nc");
    // The last "a  b": the same text stands at the start as well.
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(11);
    cursor.setPosition(15, QTextCursor::KeepAnchor);
    ASSERT_EQ(cursor.selectedText(), "a  b");
    memo->setTextCursor(cursor);
    trigger("removeDoubleSpacesAction");
    EXPECT_EQ(memo->toPlainText(), "a  b\nx   y\na b\n\n\nc");
    EXPECT_EQ(memo->textCursor().selectedText(), "a b") << "the cleaned part stays selected";

    memo->moveCursor(QTextCursor::Start);
    trigger("removeDoubleNewLinesAction");
    EXPECT_EQ(memo->toPlainText(), "a  b\nx   y\na b\nc") << "without a selection, the whole text";
    trigger("removeDoubleSpacesAction");
    memo->moveCursor(QTextCursor::Start);
    trigger("removeNewLinesAction");
    EXPECT_EQ(memo->toPlainText(), "a bx ya bc");
    EXPECT_EQ(bread()->Instructions, "a bx ya bc");
}

TEST_F(RecipeEditorTest, NutritionIsCalculatedFromTheIngredientsWhenTheUserAgrees)
{
    // Bread takes 0.5 kg flour and 1.25 g butter per serving.
    PProduct* flour = as<PIngredient>(bread()->FirstChild)->Product;
    PProduct* butter = as<PIngredient>(bread()->FirstChild->Next)->Product;
    flour->UnitName = "kg";
    flour->Energy = 3640;
    flour->Carbo = 761;
    flour->Proteines = 101;
    flour->Fat = 9;
    const struct {
        const char* butterUnit;
        uint16_t butterEnergy;
        uint16_t energy;
        uint16_t fat;
        const char* gap;
    } cases[] = {
        {"g", 0, 1820, 5, "The products of these ingredients have no nutrition values: Butter"},
        {"piece", 7, 1820, 5,
         "The units of these ingredients do not convert into their products' units, so they add nothing: Butter"},
        {"kg", 7170, 1829, 5, nullptr},
    };
    showTab("StatisticsTab");
    for (const auto& c : cases) {
        butter->UnitName = c.butterUnit;
        butter->Energy = c.butterEnergy;
        const QString summary =
            QStringLiteral("Per serving, the ingredients give %1 kcal, 381 g carbohydrates, 51 g protein and %2 g fat.")
                .arg(QLocale().toString(c.energy), QString::number(c.fat));
        QStringList expected{summary};
        if (c.gap)
            expected << c.gap;
        expected << "Put these values into the recipe?";

        // No keeps the recipe's values.
        const qsizetype before = program.boxes.shown().size();
        inPage<QPushButton>("calculateNutritionButton")->click();
        ASSERT_EQ(program.boxes.shown().size(), before + 1) << c.butterUnit;
        EXPECT_EQ(program.boxes.shown().back().text, expected.join("\n\n")) << c.butterUnit;
        EXPECT_EQ(bread()->Energy, 250) << c.butterUnit;

        MessageBox::Script yes({true});
        inPage<QPushButton>("calculateNutritionButton")->click();
        EXPECT_EQ(bread()->Energy, c.energy) << c.butterUnit;
        EXPECT_EQ(bread()->Carbo, 381) << c.butterUnit;
        EXPECT_EQ(bread()->Proteines, 51) << c.butterUnit;
        EXPECT_EQ(bread()->Fat, c.fat) << c.butterUnit;
        EXPECT_EQ(box("energyEdit")->text(), QString::number(c.energy)) << "the boxes show what was stored";
        bread()->Energy = 250;
    }
}

TEST_F(RecipeEditorTest, PicturesAreLoadedClearedAndAMissingOneKeepsItsName)
{
    bread()->PictureFile = "/no/such/folder/bread.jpg";
    click("Scones");
    click("Bread");
    EXPECT_EQ(bread()->PictureFile, "/no/such/folder/bread.jpg") << "the file may be back next time";
    auto* image = inPage<QLabel>("recipePicture");
    EXPECT_TRUE(image->pixmap().isNull());

    // Paths of 69 characters are kept, of 70 refused.
    const auto pictureOfLength = [this](int length) {
        const QString folder = program.folder.path() + QLatin1Char('/');
        const QString path = folder + QString(length - folder.size() - 4, QLatin1Char('p')) + QStringLiteral(".jpg");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        EXPECT_TRUE(picture.save(path));
        return path;
    };
    const QString longest = pictureOfLength(69);
    const QString tooLong = pictureOfLength(70);
    showTab("PictureTab");
    {
        FileDialog::Script choose({tooLong, longest});
        QTest::mouseClick(inPage<QPushButton>("loadPictureButton"), Qt::LeftButton);
        ASSERT_EQ(program.boxes.shown().size(), 1);
        EXPECT_EQ(program.boxes.shown().front().icon, MessageBox::Icon::Warning);
        EXPECT_EQ(program.boxes.shown().front().text,
                  "The path of the picture is too long.\n\n"
                  "A recipe keeps a path of at most 69 characters. Move the picture to a folder with a shorter path.");
        EXPECT_EQ(bread()->PictureFile, "/no/such/folder/bread.jpg");
        QTest::mouseClick(inPage<QPushButton>("loadPictureButton"), Qt::LeftButton);
        ASSERT_EQ(choose.shown().size(), 2);
        // Every format the image readers here can read is offered, together and one by one.
        const QString filter = choose.shown().front().filter;
        EXPECT_TRUE(filter.startsWith("All (*."));
        for (const QByteArray& format : QImageReader::supportedImageFormats()) {
            const QString pattern = "*." + QString::fromLatin1(format).toLower();
            EXPECT_TRUE(filter.section(";;", 0, 0).contains(pattern)) << format.constData();
            EXPECT_TRUE(filter.contains(QString::fromLatin1(format).toUpper() + " (" + pattern + ")"))
                << format.constData();
        }
        EXPECT_TRUE(filter.contains("*.png")) << "the readers built into Qt";
    }
    EXPECT_EQ(bread()->PictureFile, longest.toStdString());
    EXPECT_EQ(image->pixmap().size(), QSize(40, 30));

    QTest::mouseClick(inPage<QPushButton>("clearPictureButton"), Qt::LeftButton);
    EXPECT_EQ(bread()->PictureFile, "");
    EXPECT_TRUE(image->pixmap().isNull());
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document_fixture.h"
#include "core/tree_builders.h"
#include "modal_dialog.h"
#include "program_fixture.h"

#include "documents/preview_window.h"
#include "grocery/list_document.h"
#include "io/database_file.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/print_dialogs.h"
#include "text/date_time.h"
#include "tool.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <sstream>

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;
using test::answerNextDialog;
using test::HostileName;
using test::html5Report;
using test::part;
using ui::FileDialog;
using ui::MessageBox;
using ui::PrintDialogs;

std::string fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// A catalogue with a store, a category and a product of a hostile name, a
// recipe and an event, on a day fixed for the dates the documents print.
class DocumentsTest : public testing::Test {
protected:
    // Sets the clock before anything else, then builds the catalogue in memory and saves it as
    // database.dat before program.start(), so the started program loads this data. The fixed day
    // is Thursday 14 May 2026; the event falls on the next day, which the events print shows as
    // "Fri 15.05.26".
    void SetUp() override
    {
        ui::Clock::fix(QDateTime(QDate(2026, 5, 14), QTime(10, 0)));
        Database db = Database::empty();
        auto* fruit = add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Fruit");
        auto* apples = addProduct(fruit, "Apples");
        apples->Amount = 3;
        apples->UnitName = "kg";
        // The second product on the list, whose name the printing and sorting checks below expect
        // to see as literal text.
        addProduct(fruit, HostileName)->Amount = 2;
        auto* soup = add<PRecipe>(add<PRecipeCat>(db.RecipeTree.get(), "Soups"), "Soup");
        soup->Servings = 2;
        // The CRLF splits the instructions into two preview lines, "Mix" and "<Bake>". The HTML
        // export must turn them into "Mix<br>&lt;Bake&gt;<br><br>", with the angle brackets
        // escaped.
        soup->Instructions = "Mix\r\n<Bake>";
        addIngredient(soup, apples)->Amount = 1.5f;
        auto* lunch = add<PEvent>(db.EventTree.get(), "Soup");
        lunch->Meal = "Lunch";
        lunch->When = fromQDateTime(QDateTime(QDate(2026, 5, 15), QTime(12, 30)));
        saveDatabaseFile(program.path("database.dat"), db);
        // An assertion in SetUp stops the test before its body runs, so no test works on a program
        // that failed to start.
        ASSERT_TRUE(program.start());
    }

    // Clears the time fixed in SetUp with an empty value, as the caption test does for its network
    // state.
    void TearDown() override { ui::Clock::fix({}); }

    // Looks a child of the main window up by object name. A missing name records a failure that
    // names it, and the null is still returned.
    template <class T>
    T* find(const char* name)
    {
        T* found = program.main->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Runs the action the way a menu click does, including any dialogs it opens.
    void trigger(const char* command) { find<QAction>(command)->trigger(); }
    // Changes pages through the page buttons, the way the user does, instead of calling into the
    // program directly.
    void showPage(const char* button) { find<QToolButton>(button)->click(); }

    // Marks every product under Fruit as on the list: Apples and the hostile-named product.
    void putAllOnList()
    {
        for (PItem* node = fruit()->FirstChild; node; node = node->Next)
            as<PProduct>(node)->OnList = true;
    }

    // Follows the tree as SetUp built it: the first store (Market), then its first category
    // (Fruit).
    PItem* fruit() { return program.props.Trees.GroceryTree->FirstChild->FirstChild; }

    // The texts of the preview's lines, taken when the next preview opens.
    void previewLines(QStringList& lines)
    {
        // Registers the answer before the caller triggers the command, so the lines are read while
        // the preview is open. `lines` must outlive that trigger. Each text block is one
        // paragraph, so each line of the document becomes one entry.
        answerNextDialog<ui::PreviewWindow>([&lines](ui::PreviewWindow& preview) {
            QTextDocument* document = part<QTextEdit>(preview, "documentView")->document();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                lines << block.text();
        });
    }

    // What listrel-tool writes from `file` with the program's date.
    std::string toolExport(const std::string& format, const QString& file, std::initializer_list<std::string> options)
    {
        const QString out = program.path("tool.out");
        // The date passed to the tool is the day the clock is fixed to, so dates in the two
        // outputs can match byte for byte.
        std::vector<std::string> args{"export", format, file.toStdString(), out.toStdString(), "--date", "2026-05-14"};
        // Extra options go after the fixed arguments, for example {"--recipe", "Soup"} or
        // {"--events"}.
        args.insert(args.end(), options);
        std::ostringstream output, errors;
        EXPECT_EQ(tool::runTool(args, output, errors), tool::Success) << errors.str();
        // A file the tool did not write reads as empty, so the caller's comparison fails instead
        // of passing.
        return fileBytes(out);
    }

    test::ProgramFixture program;
};

TEST_F(DocumentsTest, PrintingAnEmptyListOnlyTellsSo)
{
    // The repeated printAction checks that a second attempt tells the user again, giving three
    // boxes in all.
    for (const char* command : {"printAction", "printAlphabeticalAction", "printAction"})
        trigger(command);
    ASSERT_EQ(program.boxes.shown().size(), 3);
    for (const MessageBox::Shown& box : program.boxes.shown()) {
        EXPECT_EQ(box.icon, MessageBox::Icon::Information);
        EXPECT_EQ(box.text, "There is nothing on the grocery list.");
    }
}

TEST_F(DocumentsTest, PreviewShowsTheListByCategoryAndPrintsItAsOneJob)
{
    putAllOnList();
    const QString pdf = program.path("printed.pdf");
    // The one scripted answer to the print dialog sends the job to a PDF file and confirms. The
    // check on dialogs.shown() further down then proves that only a single Print dialog appeared.
    PrintDialogs::Script dialogs({[&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }});
    QStringList lines;
    answerNextDialog<ui::PreviewWindow>([&](ui::PreviewWindow& preview) {
        auto* box = part<QTextEdit>(preview, "documentView");
        EXPECT_EQ(box->textCursor().position(), 0) << "the view starts at the top";
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            lines << block.text();
        // Block 6 is the Apples line; its three tab stops line up the bullet, the name and the
        // amount columns.
        EXPECT_EQ(box->document()->findBlockByNumber(6).blockFormat().tabPositions().size(), 3);
        part<QPushButton>(preview, "printButton")->click();
    });
    trigger("printAction");

    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[1], "\tMarket");
    EXPECT_EQ(lines[4], "\tFruit");
    // The amount has two decimals and is right-aligned with leading spaces inside its column.
    EXPECT_EQ(lines[6], QStringLiteral("\t\u2022  Apples\t            3.00  kg"));
    EXPECT_EQ(dialogs.shown(), QList<PrintDialogs::Kind>{PrintDialogs::Kind::Print});
    // Reads the printed PDF back as text with the poppler tools, so the check covers what reached
    // the printer and not only the preview.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Market"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Apples"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("<b>Fish & \"Chips\"</b>"))) << printed.toStdString();
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    // The PDF's document title, as pdfinfo reports it, must be the program's name.
    EXPECT_TRUE(pdfinfo.readAllStandardOutput().contains("Title:           Tolma Listrel"));
}

TEST_F(DocumentsTest, CancelledPrintDialogPrintsNothingAndSetUpUsesTheSamePrinter)
{
    putAllOnList();
    // The scripted answers are used in order: the first answers Page Setup and sets landscape, the
    // second answers Print and cancels by returning false.
    PrintDialogs::Script dialogs({[](QPrinter& printer) {
                                      printer.setPageOrientation(QPageLayout::Landscape);
                                      return true;
                                  },
                                  [](QPrinter& printer) {
                                      // Seeing landscape here shows that the print dialog gets the
                                      // printer that Page Setup changed.
                                      EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
                                      printer.setOutputFormat(QPrinter::PdfFormat);
                                      printer.setOutputFileName(QStringLiteral("never.pdf"));
                                      return false;
                                  }});
    trigger("printSetupAction");
    answerNextDialog<ui::PreviewWindow>([](ui::PreviewWindow& preview) {
        part<QPushButton>(preview, "printButton")->click();
        EXPECT_TRUE(preview.isVisible()) << "the preview stays open";
    });
    trigger("printAlphabeticalAction");
    EXPECT_EQ(dialogs.shown(), (QList<PrintDialogs::Kind>{PrintDialogs::Kind::PageSetup, PrintDialogs::Kind::Print}));
    // A relative name, so a job that was not really cancelled would leave the file in the working
    // folder.
    EXPECT_FALSE(QFile::exists(QStringLiteral("never.pdf")));
}

TEST_F(DocumentsTest, EachPagePrintsItsOwnDocument)
{
    putAllOnList();
    QStringList alphabetical;
    previewLines(alphabetical);
    trigger("printAlphabeticalAction");
    EXPECT_EQ(alphabetical.value(0), "Grocery List");
    // With everything on the list, block 2 is the first product line, and the hostile name sorts
    // ahead of Apples.
    EXPECT_TRUE(alphabetical.value(2).contains("<b>Fish")) << "'<' sorts before 'A'";

    showPage("recipesPageButton");
    QStringList recipe;
    previewLines(recipe);
    trigger("printAction");
    EXPECT_EQ(recipe.value(0), "Soup");
    EXPECT_EQ(recipe.value(1), "Number of Servings: 2");
    EXPECT_EQ(recipe.value(5), "Mix");
    EXPECT_EQ(recipe.value(6), "<Bake>");
    EXPECT_EQ(recipe.value(10), QStringLiteral("\t\u2022  Apples\t          3.00\t\t"));

    showPage("calendarPageButton");
    QStringList events;
    previewLines(events);
    trigger("printAction");
    // The heading is underlined by a line of 92 U+00AF characters, and the document ends with an
    // empty block.
    EXPECT_EQ(events, (QStringList{"Events:", QString(92, QChar(0xAF)), "Fri 15.05.26\t12:30\tLunch\tSoup\t", ""}));
}

TEST_F(DocumentsTest, PreviewWrapsALongInstructionLineToThePageItPrintsOn)
{
    auto* soup = as<PRecipe>(program.props.Trees.RecipeTree->FirstChild->FirstChild);
    // One 400-letter word with no break inside it. Only the spaces around it and the page width
    // can wrap this paragraph.
    soup->Instructions = "Stir " + std::string(400, 'w') + " and serve";
    showPage("recipesPageButton");
    int lines = 0;
    answerNextDialog<ui::PreviewWindow>([&lines](ui::PreviewWindow& preview) {
        auto* box = part<QTextEdit>(preview, "documentView");
        QPrinter printer;
        EXPECT_EQ(box->lineWrapMode(), QTextEdit::FixedPixelWidth);
        // An upper bound only: the wrap width in pixels must stay below twice the printable width
        // in points, so the view wraps near the printed page rather than at the window's width.
        EXPECT_LT(box->lineWrapColumnOrWidth(), 2 * printer.pageLayout().paintRect(QPageLayout::Point).width());
        // Block 5 is the first instructions line, as "Mix" was in the test above.
        const QTextBlock instructions = box->document()->findBlockByNumber(5);
        EXPECT_TRUE(instructions.text().startsWith("Stir ")) << instructions.text().toStdString();
        lines = instructions.layout()->lineCount();
    });
    trigger("printAction");
    EXPECT_GE(lines, 3) << "the blank and the page's width break the line";
}

TEST_F(DocumentsTest, RecipesPageWithoutARecipeTellsSo)
{
    showPage("recipesPageButton");
    auto* tree = find<QTreeWidget>("recipeTree");
    // The first top-level item is the category "Soups", not a recipe, so neither printing nor
    // exporting has a recipe to work on.
    tree->setCurrentItem(tree->topLevelItem(0));
    trigger("printAction");
    trigger("exportRtfAction");
    ASSERT_EQ(program.boxes.shown().size(), 2);
    EXPECT_EQ(program.boxes.shown()[0].title, "Note");
    EXPECT_EQ(program.boxes.shown()[0].text, "Please select a recipe to print.");
    EXPECT_EQ(program.boxes.shown()[1].text, "Please select a recipe first.");
}

TEST_F(DocumentsTest, ExportSubmenuOffersTheFormatsOfThePage)
{
    auto* menu = find<QMenu>("exportMenu");
    const auto offered = [menu] {
        // Emitting aboutToShow lets the menu's own handler choose what to show for the current
        // page. The visible actions are then listed in menu order.
        Q_EMIT menu->aboutToShow();
        QStringList names;
        for (QAction* item : menu->actions())
            if (item->isVisible())
                names << item->objectName();
        return names;
    };
    EXPECT_EQ(offered(), (QStringList{"exportHtmlAction", "exportPdfAction", "exportRtfAction", "exportTxtAction"}));
    EXPECT_EQ(find<QAction>("exportHtmlAction")->text(), "&Hypertext (html) ...");
    showPage("recipesPageButton");
    EXPECT_EQ(offered(),
              (QStringList{"exportHtmlAction", "exportPdfAction", "exportRtfAction", "exportTxtAction",
                           "exportRdatAction", "exportMmfAction"}))
        << "the recipe files on the recipes page only";
    showPage("calendarPageButton");
    EXPECT_EQ(offered(), (QStringList{"exportRtfAction", "exportTxtAction", "exportIcsAction"}))
        << "no page of the events; a calendar file of them";
    EXPECT_EQ(find<QAction>("exportIcsAction")->text(), "&iCalendar (ics) ...");
}

TEST_F(DocumentsTest, CaptionsFollowTheLanguage)
{
    // The second entry of the language menu switches to German. The preview window is looked up
    // without opening it, because it already exists as a named child of the main window.
    find<QMenu>("languageMenu")->actions()[1]->trigger();
    EXPECT_EQ(find<QAction>("printAction")->text(), "Nach Kategorien &drucken...");
    EXPECT_EQ(find<QMenu>("exportMenu")->title(), "Einkaufsliste &exportieren");
    EXPECT_EQ(find<QAction>("exportTxtAction")->text(), "&Reiner Text (txt) ...");
    auto* preview = find<ui::PreviewWindow>("PreviewWindow");
    EXPECT_EQ(preview->windowTitle(), "Druckvorschau");
    EXPECT_EQ(part<QPushButton>(*preview, "closeButton")->text(), "&Schlie\u00DFen");
}

TEST_F(DocumentsTest, ExportsAreWhatListrelToolWritesByteForByte)
{
    putAllOnList();
    const QString list = program.path("list.glx");
    // The tool reads the list from this file, while the program exports from its own live tree.
    // Equal bytes show that both paths produce the same document.
    saveListDocument(list, program.props.Trees.GroceryTree.get());
    for (const auto& [item, format] : {std::pair{"exportHtmlAction", "html"},
                                       {"exportPdfAction", "pdf"},
                                       {"exportRtfAction", "rtf"},
                                       {"exportTxtAction", "txt"}}) {
        const QString path = program.path(QStringLiteral("grocery.") + QLatin1String(format));
        FileDialog::Script files({path});
        trigger(item);
        ASSERT_EQ(files.shown().size(), 1);
        EXPECT_EQ(files.shown()[0].title, "Export Grocery List");
        EXPECT_EQ(files.shown()[0].defaultSuffix, QLatin1String(format));
        EXPECT_EQ(fileBytes(path), toolExport(format, list, {})) << format;
    }
    // The validator's report on the exported page must be exactly "clean\n".
    EXPECT_EQ(html5Report(fileBytes(program.path("grocery.html"))), "clean\n");

    showPage("recipesPageButton");
    const QString database = program.path("copy.dat");
    // Saves a copy of the current trees, so the tool works from the same recipes and events the
    // program shows.
    saveDatabaseFile(database, program.props.Trees);
    for (const auto& [item, format] : {std::pair{"exportHtmlAction", "html"},
                                       {"exportPdfAction", "pdf"},
                                       {"exportRtfAction", "rtf"},
                                       {"exportTxtAction", "txt"}}) {
        const QString path = program.path(QStringLiteral("recipe.") + QLatin1String(format));
        FileDialog::Script files({path});
        trigger(item);
        EXPECT_EQ(files.shown().value(0).title, "Export Recipes");
        EXPECT_EQ(fileBytes(path), toolExport(format, database, {"--recipe", "Soup"})) << format;
    }
    const std::string recipePage = fileBytes(program.path("recipe.html"));
    EXPECT_NE(recipePage.find("Mix<br>&lt;Bake&gt;<br><br>"), std::string::npos) << recipePage;
    EXPECT_EQ(html5Report(recipePage), "clean\n");

    showPage("calendarPageButton");
    const QString path = program.path("events.txt");
    FileDialog::Script files({path});
    trigger("exportTxtAction");
    EXPECT_EQ(files.shown().value(0).title, "Export Events");
    EXPECT_EQ(files.shown().value(0).filter, "Text files (*.txt)");
    EXPECT_EQ(files.shown().value(0).defaultSuffix, "txt");
    EXPECT_EQ(fileBytes(path), toolExport("txt", database, {"--events"}));

    const QString calendar = program.path("events.ics");
    FileDialog::Script calendarFiles({calendar});
    trigger("exportIcsAction");
    EXPECT_EQ(calendarFiles.shown().value(0).title, "Export Events");
    EXPECT_EQ(calendarFiles.shown().value(0).filter, "iCalendar files (*.ics)");
    EXPECT_EQ(calendarFiles.shown().value(0).defaultSuffix, "ics");
    // The program stamps the file with the clock's time, the tool with the start of its day.
    std::string stamped = fileBytes(calendar);
    // The clock's fixed local 10:00 is converted to UTC for the stamp; in a zone two hours ahead,
    // that gives 20260514T080000Z. That stamp is then swapped for the midnight stamp the tool
    // writes, so only the stamp may differ.
    const std::string now = "DTSTAMP:" + ui::Clock::now().toUTC().toString("yyyyMMdd'T'HHmmss'Z'").toStdString();
    const size_t stamp = stamped.find(now);
    ASSERT_NE(stamp, std::string::npos) << stamped;
    stamped.replace(stamp, now.size(), "DTSTAMP:20260514T000000Z");
    EXPECT_EQ(stamped, toolExport("ics", database, {"--events"}));
}

// Files beyond a size limit cannot be written; the limit holds while the guard lives.
class FileSizeLimit {
public:
    // Saves the current limit, then ignores SIGXFSZ so that writing past the limit fails with
    // EFBIG ("File too large") instead of ending the test process. Only the soft limit changes;
    // the hard limit stays as it was.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first and then the signal handler, so no write made under the old limit
    // can raise SIGXFSZ while the signal is still ignored.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit before_{};
    void (*previousHandler_)(int);
};

TEST_F(DocumentsTest, FailedExportKeepsThePreviousFileAndSaysWhere)
{
    putAllOnList();
    const QString path = program.path("grocery.html");
    {
        // The inner scope closes the file, so "previous" is on disk before the export tries to
        // replace it.
        QFile previous(path);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous");
    }
    {
        // Scoped to the export alone, so the checks and file reads after it run without the limit.
        // The exported page has to be larger than 512 bytes for the write to fail.
        const FileSizeLimit limit(512);
        FileDialog::Script files({path});
        trigger("exportHtmlAction");
    }
    ASSERT_EQ(program.boxes.shown().size(), 1);
    EXPECT_EQ(program.boxes.shown()[0].icon, MessageBox::Icon::Error);
    EXPECT_EQ(program.boxes.shown()[0].text,
              "The file could not be written: " + path + "\n\nThe system reports: File too large.");
    EXPECT_EQ(fileBytes(path), "previous");
    // Hidden files are counted too, so no temporary file of any name may be left in the folder
    // after the failed write.
    EXPECT_TRUE(QDir(program.folder.path()).entryList({QStringLiteral("*.tmp")}, QDir::Hidden | QDir::Files).isEmpty());

    // A script with no answers makes the file dialog report cancel.
    FileDialog::Script cancelled;
    trigger("exportHtmlAction");
    EXPECT_EQ(fileBytes(path), "previous") << "a cancelled dialog writes nothing";
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
// Recipes from web pages through the program's own commands: a saved page
// through Import Recipes, a link through its window against a server on
// 127.0.0.1, the clipboard, drops on the recipe tree and the command line,
// each through the tick window and the merge, with the recipe's picture.
#include "core/tree_builders.h"
#include "modal_dialog.h"
#include "network/test_http_server.h"
#include "program_fixture.h"

#include "exchange/choose_category_dialog.h"
#include "exchange/import_summary_dialog.h"
#include "exchange/recipe_tick_dialog.h"
#include "exchange/web_link_dialog.h"
#include "exchange/web_recipe_commands.h"
#include "io/database_file.h"
#include "io/files.h"
#include "model/item_tree.h"
#include "platform/file_dialog.h"
#include "recipes/recipe_tree_panel.h"
#include "recipes/recipes_page.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using test::answerDialogWhenOpen;
using test::answerNextDialog;
using test::part;
using ui::ChooseCategoryDialog;
using ui::FileDialog;
using ui::RecipeTickDialog;
using ui::WebLinkDialog;

// Picture bytes that the tests compare byte for byte after an import. The length 11 is given
// explicitly because the literal holds zero bytes, which would otherwise end it early. The 64 'x'
// bytes pad the picture to 75 bytes.
const QByteArray Jpeg = QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + QByteArray(64, 'x');

// A recipe page as sites write it, naming its picture `image`, with its own address when `canonical` is set.
QByteArray recipePage(const QByteArray& image, const QByteArray& canonical = {})
{
    // The image name is spliced into the JSON unescaped, so callers pass plain paths or addresses.
    // The tests rely on this page's content: the yield "4 servings" becomes Servings 4, and the
    // three ingredient lines become Flour, Milk and Onion in page order. Only "2 onions, chopped"
    // makes the program ask which product to use. The two steps are joined as "Mix.\r\nFry.".
    return "<!DOCTYPE html><html><head><title>Pancakes | Cook</title>"
        + (canonical.isEmpty() ? QByteArray() : "<link rel=\"canonical\" href=\"" + canonical + "\">")
        + R"(<script type="application/ld+json">{"@context":"https://schema.org","@type":"Recipe",
"name":"Buttermilk Pancakes","recipeYield":"4 servings",
"recipeIngredient":["2 cups flour","1 ½ cups milk","2 onions, chopped"],
"recipeInstructions":[{"@type":"HowToStep","text":"Mix."},{"@type":"HowToStep","text":"Fry."}],
"image":")"
        + image + R"("}</script></head><body><h1>Pancakes</h1></body></html>)";
}

// Each test gets a fresh program folder, a database with three products and one recipe category,
// and its own local HTTP server that records every path asked of it.
class WebImportTest : public testing::Test {
protected:
    // The database is saved before the program starts so that the program loads it. The clipboard
    // is cleared so that neither the link window nor a paste sees text left by an earlier test.
    void SetUp() override
    {
        Database db = Database::empty();
        auto* dairy = add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Dairy");
        for (const char* name : {"Milk", "Flour", "Onion"})
            addProduct(dairy, name);
        add<PRecipeCat>(db.RecipeTree.get(), "Breakfast");
        saveDatabaseFile(program.path("database.dat"), db);
        ASSERT_TRUE(program.start());
        program.main->show();
        program.showPage(ui::MainPage::Recipes);
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(server.listening());
    }

    // Parent folders are created so that names like "Pancakes_files/stack.jpg" work. A failed open
    // is recorded as a test failure, but the path is still returned. The file closes at the end of
    // the scope, which flushes the bytes before the caller uses the path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = program.path(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Ticks every recipe of the next tick window and answers the question
    // about the onions with the product the window suggests.
    static void tickAllAndTakeSuggestion()
    {
        // The handlers are armed before the action that opens the window, so callers call this
        // before triggering an import. The chooser answer is armed inside the tick window, before
        // OK is clicked, so it is in place whichever step brings the chooser up.
        answerDialogWhenOpen<RecipeTickDialog>([](RecipeTickDialog& dialog) {
            part<QPushButton>(dialog, "tickAllButton")->click();
            answerDialogWhenOpen<ChooseCategoryDialog>([](ChooseCategoryDialog& chooser) {
                EXPECT_EQ(part<QLineEdit>(chooser, "ingredientEdit")->text(), "onions");
                EXPECT_TRUE(part<QRadioButton>(chooser, "useProductRadio")->isChecked());
                EXPECT_EQ(part<QComboBox>(chooser, "productCombo")->currentText(), "Onion");
                part<QPushButton>(chooser, "addButton")->click();
            });
            part<QPushButton>(dialog, "okButton")->click();
        });
    }

    // Answers the link window: `act` runs in it, then it is left to finish its download.
    template <class Act>
    static void inLinkWindow(Act act)
    {
        // The action is copied into the handler. After it runs, the handler waits up to 20 seconds
        // for the window to hide and records a failure if it never does.
        answerDialogWhenOpen<WebLinkDialog>([act](WebLinkDialog& dialog) {
            act(dialog);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20'000)) << "the fetch did not end";
        });
    }

    // Every matching recipe overwrites the previous one, so the last one met in the walk wins. The
    // result is null when no recipe has that caption.
    const PRecipe* recipeNamed(const std::string& name) const
    {
        const PRecipe* found = nullptr;
        walkForest(program.props.Trees.RecipeTree->FirstChild, [&](PItem* node) {
            if (auto* recipe = as<PRecipe>(node); recipe && recipe->Caption == name)
                found = recipe;
            return node->kind() == NodeKind::RecipeCat;
        });
        return found;
    }

    // The products of the imported recipe, in order; empty when it was not imported.
    QStringList importedProducts() const
    {
        // Children of the recipe are read as ingredients in tree order. For the standard page this
        // gives Flour, Milk, Onion, following the page's flour, milk, onions.
        QStringList names;
        if (const PRecipe* recipe = recipeNamed("Buttermilk Pancakes"))
            for (const PItem* node = recipe->FirstChild; node; node = node->Next)
                names << QString::fromStdString(as<PIngredient>(node)->Product->Caption);
        return names;
    }

    // The picture the imported recipe names, as the folder keeps it.
    QByteArray importedPicture() const
    {
        // No recipe or an empty picture field gives an empty array. The field must be a path
        // relative to the program folder starting with "pictures/recipe-". An unreadable file also
        // gives an empty array, so a comparison with Jpeg fails cleanly.
        const PRecipe* recipe = recipeNamed("Buttermilk Pancakes");
        if (!recipe || recipe->PictureFile.empty())
            return {};
        const QString field = QString::fromStdString(recipe->PictureFile);
        EXPECT_TRUE(field.startsWith("pictures/recipe-")) << recipe->PictureFile;
        QFile file(program.path(field));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Empty when no summary window is showing, so the contains() checks fail and print the empty
    // text.
    QString summaryText() const
    {
        auto* summary = program.main->findChild<ui::ImportSummaryDialog*>();
        return summary && summary->isVisible() ? part<QLabel>(*summary, "summaryLabel")->text() : QString();
    }

    // The texts of every message box shown so far, in the order they appeared.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& box : program.boxes.shown())
            texts << box.text;
        return texts;
    }

    // Drops `data` from outside the program on the recipe tree.
    void dropOnTree(QMimeData* data)
    {
        // The enter event is sent first because a widget only receives a drop after accepting the
        // enter. Both events target the viewport's centre. The caller keeps ownership of the data;
        // these events are stack objects that do not take it.
        QWidget* viewport = program.main->findChild<ui::RecipeTreePanel*>()->view()->viewport();
        const QPoint centre = viewport->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        EXPECT_TRUE(drop.isAccepted());
    }

    test::ProgramFixture program;
    test::TestHttpServer server;
};

// The picture path is relative to the page, in the folder saved beside it. The import must read it
// from disk, and the server must receive no request at all.
TEST_F(WebImportTest, ImportRecipesTakesASavedPageWithThePictureSavedBesideIt)
{
    const QString page = writeFile("Pancakes.html", recipePage("Pancakes_files/stack.jpg"));
    writeFile("Pancakes_files/stack.jpg", Jpeg);
    tickAllAndTakeSuggestion();
    // The script answers the next file dialog with the page. It is armed before the trigger and
    // records each dialog shown, including its filter.
    FileDialog::Script choose({page});
    program.trigger("importWebPageAction");

    ASSERT_EQ(choose.shown().size(), 1);
    EXPECT_EQ(choose.shown()[0].filter, "Web pages (*.html *.htm)");
    EXPECT_EQ(importedProducts(), (QStringList{"Flour", "Milk", "Onion"}));
    const PRecipe* recipe = recipeNamed("Buttermilk Pancakes");
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->Servings, 4);
    EXPECT_EQ(recipe->Instructions, "Mix.\r\nFry.");
    EXPECT_EQ(importedPicture(), Jpeg);
    EXPECT_TRUE(summaryText().contains("1 pictures were saved in")) << summaryText().toStdString();
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('\n').toStdString();
    EXPECT_EQ(server.asked(), QStringList()) << "a saved page fetches nothing";
}

// The page names a file beside it, outside the folder saved with it: the
// recipe comes in without it, and the summary says why.
TEST_F(WebImportTest, APictureFromOutsideThePagesFolderIsRefused)
{
    // The page lies in saved/, and "../secret.jpg" points one folder up, outside saved/. The
    // recipe must still arrive with its three products.
    writeFile("secret.jpg", Jpeg);
    const QString page = writeFile("saved/Pancakes.html", recipePage("../secret.jpg"));
    tickAllAndTakeSuggestion();
    FileDialog::Script choose({page});
    program.trigger("importWebPageAction");

    EXPECT_EQ(importedProducts(), (QStringList{"Flour", "Milk", "Onion"}));
    EXPECT_EQ(importedPicture(), QByteArray());
    EXPECT_TRUE(summaryText().contains("the picture ../secret.jpg lies outside the folder the page was saved with"))
        << summaryText().toStdString();
    // The refusal happens before anything is written, so not even the pictures folder is created.
    EXPECT_FALSE(QFileInfo::exists(program.path("pictures")));
}

TEST_F(WebImportTest, TheLinkWindowFetchesThePageAndItsPictureOnlyWhenAsked)
{
    // Each answer gives the status, the headers, the body and a flag. The flag is true only for
    // /slow, the answer the cancel test has to interrupt.
    server.answer("/pancakes",
                  {"200 OK", "Content-Type: text/html; charset=utf-8\r\n", recipePage("/img/stack.jpg"), false});
    server.answer("/img/stack.jpg", {"200 OK", "Content-Type: image/jpeg\r\n", Jpeg, false});
    const QString link = server.address("/pancakes");
    // The link window takes its starting address from the clipboard.
    QGuiApplication::clipboard()->setText(link);

    inLinkWindow([&](WebLinkDialog& dialog) {
        EXPECT_EQ(part<QLineEdit>(dialog, "addressEdit")->text(), link) << "the clipboard's link";
        // Gives an automatic fetch time to reach the server, so that the empty request list means
        // something.
        QTest::qWait(50);
        EXPECT_EQ(server.asked(), QStringList()) << "nothing before the user asks";
        // Armed inside the window, so it is in place before Fetch is clicked.
        tickAllAndTakeSuggestion();
        part<QPushButton>(dialog, "fetchButton")->click();
    });
    program.trigger("importWebLinkAction");

    EXPECT_EQ(server.asked(), (QStringList{"/pancakes", "/img/stack.jpg"}));
    EXPECT_EQ(importedProducts(), (QStringList{"Flour", "Milk", "Onion"}));
    const PRecipe* recipe = recipeNamed("Buttermilk Pancakes");
    ASSERT_NE(recipe, nullptr);
    // A fetched page adds a blank line and "Source: " with its address to the instructions; a
    // saved page does not.
    EXPECT_EQ(QString::fromStdString(recipe->Instructions), "Mix.\r\nFry.\r\n\r\nSource: " + link);
    EXPECT_EQ(importedPicture(), Jpeg);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join('\n').toStdString();
}

TEST_F(WebImportTest, CancelStopsTheFetchAndAFailureNamesTheAddressAndTheReason)
{
    // An empty body with the flag set, so the fetch is still running when Cancel is clicked.
    server.answer("/slow", {"200 OK", "Content-Type: text/html\r\n", {}, true});
    inLinkWindow([&](WebLinkDialog& dialog) {
        part<QLineEdit>(dialog, "addressEdit")->setText(server.address("/slow"));
        part<QPushButton>(dialog, "fetchButton")->click();
        // Waits until the request has arrived. While it runs, Fetch stays disabled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.asked().size() == 1; }, 10'000));
        EXPECT_FALSE(part<QPushButton>(dialog, "fetchButton")->isEnabled());
        part<QPushButton>(dialog, "cancelButton")->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return part<QPushButton>(dialog, "fetchButton")->isEnabled(); }, 10'000));
        EXPECT_TRUE(dialog.isVisible()) << "the first Cancel stops the fetch";

        // /gone has no answer registered, so the server replies with status 404.
        part<QLineEdit>(dialog, "addressEdit")->setText(server.address("/gone"));
        part<QPushButton>(dialog, "fetchButton")->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !program.boxes.shown().isEmpty(); }, 10'000));
        EXPECT_TRUE(dialog.isVisible()) << "another address may be tried";
        // With no fetch running, this Cancel closes the window and lets the handler finish.
        part<QPushButton>(dialog, "cancelButton")->click();
    });
    program.trigger("importWebLinkAction");

    // Exactly one box appears: the cancelled fetch reports nothing, and only the 404 is reported.
    EXPECT_EQ(boxTexts(),
              QStringList{server.address("/gone") + " could not be fetched: the server answered with the status 404."});
    EXPECT_EQ(recipeNamed("Buttermilk Pancakes"), nullptr);
}

TEST_F(WebImportTest, APictureThatCannotBeFetchedLeavesTheRecipeWithoutOne)
{
    // The relative "stack.jpg" resolves against /pancakes to /stack.jpg. It is served as HTML, so
    // it is refused as a picture while the recipe still imports.
    server.answer("/pancakes", {"200 OK", "Content-Type: text/html\r\n", recipePage("stack.jpg"), false});
    server.answer("/stack.jpg", {"200 OK", "Content-Type: text/html\r\n", "<html>not a picture</html>", false});
    // An empty action: the window runs its download and is only waited for.
    inLinkWindow([](WebLinkDialog&) {});
    tickAllAndTakeSuggestion();
    // Calls the import directly with the address instead of going through the menu action.
    program.main->webRecipes().importLink(server.address("/pancakes"));

    EXPECT_EQ(importedProducts(), (QStringList{"Flour", "Milk", "Onion"}));
    EXPECT_EQ(importedPicture(), QByteArray());
    EXPECT_TRUE(summaryText().contains(server.address("/stack.jpg") + " could not be fetched: it is not a picture"))
        << summaryText().toStdString();
}

TEST_F(WebImportTest, CtrlVInTheRecipeTreeFetchesACopiedLink)
{
    server.answer("/pancakes", {"200 OK", "Content-Type: text/html\r\n", recipePage("stack.jpg"), false});
    server.answer("/stack.jpg", {"200 OK", "Content-Type: image/jpeg\r\n", Jpeg, false});
    // The spaces and newline around the link must be trimmed before it is used.
    QGuiApplication::clipboard()->setText(" " + server.address("/pancakes") + "\n");
    inLinkWindow([](WebLinkDialog&) {});
    tickAllAndTakeSuggestion();
    QTreeWidget* tree = program.main->findChild<ui::RecipeTreePanel*>()->view();
    // The window must be active and the tree focused for Ctrl+V to reach the tree.
    QApplication::setActiveWindow(program.main.get());
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(importedProducts(), (QStringList{"Flour", "Milk", "Onion"}));
    EXPECT_EQ(importedPicture(), Jpeg);
}

TEST_F(WebImportTest, PasteReadsCopiedHtmlAndToldWhatTheClipboardHoldsOtherwise)
{
    // setMimeData hands ownership to the clipboard, so this object is created with new and not
    // freed here. The HTML is read in preference to the plain text beside it.
    auto* html = new QMimeData;
    html->setHtml(QString::fromUtf8(recipePage("https://cook.example/stack.jpg")));
    html->setText("Buttermilk Pancakes");
    QGuiApplication::clipboard()->setMimeData(html);
    tickAllAndTakeSuggestion();
    program.trigger("pasteRecipeAction");
    EXPECT_EQ(importedProducts(), (QStringList{"Flour", "Milk", "Onion"}));
    EXPECT_EQ(importedPicture(), QByteArray()) << "copied HTML names no link to fetch from";
    EXPECT_EQ(server.asked(), QStringList());

    // Plain text that is not a link, then an empty clipboard, each produce one box, in that order.
    QGuiApplication::clipboard()->setText("two eggs and some milk");
    program.trigger("pasteRecipeAction");
    QGuiApplication::clipboard()->clear();
    program.trigger("pasteRecipeAction");
    EXPECT_EQ(boxTexts(),
              (QStringList{"The clipboard holds text that is neither the address of a web page (http or "
                           "https) nor MealMaster recipes: two eggs and some milk",
                           "The clipboard is empty. Copy the address of a recipe page, a part of a web "
                           "page or MealMaster text first."}));
}

TEST_F(WebImportTest, DroppingASavedPageOrALinkOnTheRecipeTreeImportsIt)
{
    // An upper-case .HTM name is still taken as a saved page.
    const QString page = writeFile("PANCAKES.HTM", recipePage("https://cook.example/stack.jpg"));
    tickAllAndTakeSuggestion();
    auto file = std::make_unique<QMimeData>();
    file->setUrls({QUrl::fromLocalFile(page)});
    dropOnTree(file.get());
    // Waits, because the import has not finished when the drop event returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !importedProducts().isEmpty(); }, 10'000));
    EXPECT_EQ(importedProducts(), (QStringList{"Flour", "Milk", "Onion"}));
    EXPECT_EQ(server.asked(), QStringList()) << "a saved page fetches nothing";

    // A page with one ingredient, no yield and no picture. Milk matches a product directly, so no
    // chooser opens.
    server.answer("/soup",
                  {"200 OK", "Content-Type: text/html\r\n",
                   R"(<script type="application/ld+json">{"@type":"Recipe","name":"Soup",)"
                   R"("recipeIngredient":["1 l milk"]}</script>)",
                   false});
    // Only the tick window is answered here, since no chooser question comes.
    answerDialogWhenOpen<RecipeTickDialog>([](RecipeTickDialog& dialog) {
        part<QPushButton>(dialog, "tickAllButton")->click();
        part<QPushButton>(dialog, "okButton")->click();
    });
    inLinkWindow([](WebLinkDialog&) {});
    auto link = std::make_unique<QMimeData>();
    link->setText(server.address("/soup"));
    dropOnTree(link.get());
    EXPECT_TRUE(QTest::qWaitFor([&] { return recipeNamed("Soup") != nullptr; }, 10'000));
    // Only the page is requested, because it names no picture.
    EXPECT_EQ(server.asked(), QStringList{"/soup"});
}

TEST_F(WebImportTest, ThePageOrAddressNamedOnTheCommandLineIsImported)
{
    const QString page = writeFile("Pancakes.html", recipePage("Pancakes_files/stack.jpg"));
    writeFile("Pancakes_files/stack.jpg", Jpeg);
    tickAllAndTakeSuggestion();
    // The document is set first, then opened as if named when the program started.
    program.main->setCommandLineDocument(page);
    program.main->openCommandLineDocument();
    EXPECT_EQ(importedProducts(), (QStringList{"Flour", "Milk", "Onion"}));
    EXPECT_EQ(importedPicture(), Jpeg);

    // Neither address is fetched. Each one produces a box naming it and saying it is not an http
    // or https address.
    for (const char* refused : {"ftp://cook.example/pancakes.html", "file:///etc/hostname"}) {
        program.main->setCommandLineDocument(refused);
        program.main->openCommandLineDocument();
    }
    EXPECT_EQ(boxTexts(),
              (QStringList{"ftp://cook.example/pancakes.html could not be fetched: it is not a web "
                           "address (http or https).",
                           "file:///etc/hostname could not be fetched: it is not a web address (http "
                           "or https)."}));
    EXPECT_EQ(server.asked(), QStringList());
}

} // namespace
} // namespace listrel

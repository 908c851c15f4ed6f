// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_exchange_commands.h"

#include "choose_category_dialog.h"
#include "exchange/import_merge.h"
#include "exchange/mealmaster_reader.h"
#include "exchange/recipe_exchange.h"
#include "grocery/grocery_page.h"
#include "import_summary_dialog.h"
#include "import_text_dialog.h"
#include "io/file_kinds.h"
#include "io/files.h"
#include "merge_prompter.h"
#include "platform/busy_cursor.h"
#include "platform/file_dialog.h"
#include "platform/file_error_box.h"
#include "platform/message_box.h"
#include "platform/undo_history.h"
#include "recipe_tick_dialog.h"
#include "recipes/recipes_page.h"
#include "text/message_ids.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QProgressDialog>

#include <chrono>
#include <future>

namespace listrel::ui {

namespace {

// Reading that ends sooner shows no progress window.
constexpr int ShowProgressAfterMs = 400;

} // namespace

RecipeExchangeCommands::RecipeExchangeCommands(PProperties& props, GroceryPage& grocery, RecipesPage& recipes,
                                               QWidget* window)
    : QObject(window)
    , props_(props)
    , texts_(props.texts())
    , grocery_(grocery)
    , recipes_(recipes)
    , window_(window)
    , importMenu_(new QMenu(QStringLiteral("Import &Recipes"), window))
    , preview_(new RecipeTickDialog(texts_, props.settings, window))
    , chooser_(new ChooseCategoryDialog(props, window))
    , paste_(new ImportTextDialog(window))
    , summary_(new ImportSummaryDialog(texts_, window))
{
    importMenu_->setObjectName(QStringLiteral("importRecipesMenu"));
    const auto addItem = [this](const char* name, const QString& caption, void (RecipeExchangeCommands::*command)()) {
        QAction* item = importMenu_->addAction(caption);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, command);
    };
    addItem("importMealMasterAction", QStringLiteral("&MealMaster (mmf) ..."),
            &RecipeExchangeCommands::chooseMealMasterFile);
    addItem("pasteMealMasterAction", QStringLiteral("M&ealMaster (by copy paste)..."),
            &RecipeExchangeCommands::pasteMealMaster);
    addItem("importRecipeFileAction", QStringLiteral("&Culinor VidoviVOV File (rdat) ..."),
            &RecipeExchangeCommands::chooseRecipeFile);
}

RecipeExchangeCommands::~RecipeExchangeCommands() = default;

void RecipeExchangeCommands::chooseMealMasterFile()
{
    const QString path = FileDialog::getOpenFileName(window_, texts_.text(msg::ImportMealMasterTitle),
                                                     fileDialogFilter(FileKind::MealMaster, texts_));
    if (!path.isEmpty())
        importMealMasterFile(path);
}

void RecipeExchangeCommands::importMealMasterFile(const QString& path)
{
    std::string bytes;
    try {
        bytes = readWholeFile(path);
    } catch (const FileError& error) {
        showFileError(window_, error, texts_);
        return;
    }
    const std::string uncategorised = texts_.cp1252(msg::ImportedCategory);
    const auto readAs = [&](TextEncoding encoding) {
        return readWhileShowingProgress([&] { return readMealMaster(bytes, uncategorised, encoding); });
    };
    TextEncoding chosen = encodingNamed(props_.settings.ImportEncoding).value_or(TextEncoding::Detect);
    MealMasterImport imported = readAs(chosen);
    // The encoding kept from another file may find nothing in this one: its bytes decide then.
    if (chosen != TextEncoding::Detect && !imported.recipes->FirstChild && imported.report.skipped.empty()) {
        chosen = TextEncoding::Detect;
        imported = readAs(chosen);
    }
    if (!holdsRecipes(imported))
        return;
    const auto reread = [&](TextEncoding encoding) {
        imported = {}; // the tree read before goes first: a large file is not held twice
        imported = readAs(encoding);
        props_.settings.ImportEncoding = std::string(encodingKey(encoding));
        Q_EMIT settingsChanged();
        return RecipeTickDialog::ReadRecipes{imported.recipes.get(), imported.report.encoding};
    };
    if (!preview_->executeImport({imported.recipes.get(), imported.report.encoding}, chosen, reread))
        return;
    // The file is not read again: its bytes go before the merge adds the new products.
    std::string().swap(bytes);
    summary_->present(mergeTicked(imported.recipes.get()), &imported.report);
}

void RecipeExchangeCommands::pasteMealMaster()
{
    // The pasted text is read from memory: the program's folder may not be writable.
    const auto text = paste_->execute();
    if (!text)
        return;
    if (!importMealMasterText(*text))
        MessageBox::show(window_, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::NoMealMasterRecipe));
}

bool RecipeExchangeCommands::importMealMasterText(const QString& text)
{
    const std::string uncategorised = texts_.cp1252(msg::ImportedCategory);
    MealMasterImport imported = readWhileShowingProgress([&] { return readPastedMealMaster(text, uncategorised); });
    if (!imported.recipes->FirstChild && imported.report.skipped.empty())
        return false;
    if (holdsRecipes(imported) && preview_->execute(imported.recipes.get(), RecipeTickDialog::Purpose::Import))
        summary_->present(mergeTicked(imported.recipes.get()), &imported.report);
    return true;
}

bool RecipeExchangeCommands::tickForImport(PItem* imported)
{
    return preview_->execute(imported, RecipeTickDialog::Purpose::Import);
}

void RecipeExchangeCommands::mergeTickedAndSummarise(PItem* imported, const MealMasterReport& read,
                                                     const QString& notes)
{
    summary_->present(mergeTicked(imported), &read, notes);
}

MealMasterImport RecipeExchangeCommands::readWhileShowingProgress(const std::function<MealMasterImport()>& read)
{
    // On a thread of its own, so that the window moves while a large file is read.
    std::future<MealMasterImport> reading = std::async(std::launch::async, read);
    QProgressDialog progress(texts_.text(msg::ImportingRecipes), QString(), 0, 0, window_);
    progress.setObjectName(QStringLiteral("readProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ShowProgressAfterMs);
    QElapsedTimer elapsed;
    elapsed.start();
    while (reading.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (!progress.isVisible() && elapsed.elapsed() >= ShowProgressAfterMs)
            progress.show();
        QCoreApplication::processEvents();
    }
    return reading.get();
}

bool RecipeExchangeCommands::holdsRecipes(const MealMasterImport& imported)
{
    if (imported.recipes->FirstChild)
        return true;
    // Damaged recipes only: the summary lists them.
    if (!imported.report.skipped.empty())
        summary_->present({}, &imported.report);
    else
        MessageBox::show(window_, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::NoMealMasterRecipe));
    return false;
}

void RecipeExchangeCommands::chooseRecipeFile()
{
    const QString path = FileDialog::getOpenFileName(window_, texts_.text(msg::ImportRecipeFileTitle),
                                                     fileDialogFilter(FileKind::RecipeExchange, texts_));
    if (!path.isEmpty())
        importRecipeFile(path);
}

void RecipeExchangeCommands::importRecipeFile(const QString& path)
{
    std::unique_ptr<PItem> imported;
    try {
        imported = readFileAs(path, FileKind::RecipeExchange,
                              [](std::string_view bytes) { return readRecipeExchange(bytes); });
    } catch (const FileError& error) {
        showFileError(window_, error, texts_);
        return;
    }
    if (preview_->execute(imported.get(), RecipeTickDialog::Purpose::Import))
        mergeTicked(imported.get());
}

ImportMergeResult RecipeExchangeCommands::mergeTicked(PItem* imported)
{
    const UndoStep undoStep(window_, msg::UndoImportRecipes);
    ImportMergeResult result;
    {
        MergePrompter prompter(*chooser_, window_, texts_.text(msg::ImportingRecipes));
        result = mergeImportedRecipes(props_.Trees.RecipeTree.get(), props_.Trees.GroceryTree.get(), imported,
                                      props_.settings.PromptImport, prompter);
    }
    // A large import leaves many rows to lay out, which takes a moment after the progress window closes.
    const BusyCursor busy;
    grocery_.rebuild();
    recipes_.showRecipe(result.lastRecipe);
    return result;
}

bool RecipeExchangeCommands::tickRecipesForExport()
{
    return preview_->execute(props_.Trees.RecipeTree.get(), RecipeTickDialog::Purpose::Export);
}

} // namespace listrel::ui

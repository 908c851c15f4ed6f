// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "app/program_folders.h"
#include "app/startup.h"
#include "documents/export_formats.h"
#include "exchange/recipe_ticks.h"
#include "grocery/list_document.h"
#include "io/database_file.h"
#include "io/files.h"
#include "model/item_tree.h"
#include "text/text_codec.h"
#include "tool_files.h"

#include <QDateTime>
#include <QFileInfo>

namespace listrel::tool {

namespace {

// The texts come from the language file shipped beside the tool, as the program finds its own.
void loadTexts(PProperties& props)
{
    props.ProgramDir = findProgramDir(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    if (const LanguageLoad load = loadLanguageFile(props); load.problem)
        throw CommandError(load.problem->toStdString());
}

DocumentSubject subjectOf(const CommandArguments& args, const ExportFormat& format)
{
    if (args.recipe && args.events)
        throw UsageError("export takes --recipe or --events, not both");
    // Recipe files hold the recipes of a database: all of them, or the one named.
    if (format.writesTickedRecipes && !args.events)
        return DocumentSubject::Recipe;
    return args.recipe ? DocumentSubject::Recipe : args.events ? DocumentSubject::Events : DocumentSubject::Grocery;
}

const char* subjectName(DocumentSubject subject)
{
    switch (subject) {
    case DocumentSubject::Recipe:
        return "recipe";
    case DocumentSubject::Events:
        return "events";
    case DocumentSubject::Grocery:
        break;
    }
    return "grocery list";
}

std::string fromLocal(const std::string& text)
{
    return toCp1252(QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
}

// Ticks the recipe named, or every recipe, for a format of ticked recipes.
void tickRecipes(PItem* recipeRoot, const std::optional<std::string>& name, const std::string& path)
{
    std::vector<std::string> names;
    if (name)
        names.push_back(fromLocal(*name));
    if (!tickRecipesNamed(recipeRoot, names).empty())
        throw CommandError(path + ": no recipe is named \"" + *name + "\"");
}

QDate dateOf(const CommandArguments& args)
{
    if (!args.date)
        return QDate::currentDate();
    const QDate date = QDate::fromString(QString::fromStdString(*args.date), Qt::ISODate);
    if (!date.isValid())
        throw UsageError("--date needs a date as YYYY-MM-DD, not \"" + *args.date + "\"");
    return date;
}

// The trees the page's document comes from: a list document's grocery tree
// for the grocery list, a database's trees for a recipe or the events.
Database readSourceTrees(const std::string& path, DocumentSubject subject)
{
    const FileKind wanted = subject == DocumentSubject::Grocery ? FileKind::GroceryList : FileKind::Database;
    if (fileKindOfPath(localPath(path)) != wanted)
        throw UsageError(path
                         + (wanted == FileKind::GroceryList ? ": the grocery list comes from a list (.glx)"
                                                            : ": a recipe or the events come from a database (.dat)"));
    if (wanted == FileKind::Database)
        return readFile(path, FileKind::Database, [](std::string_view bytes) { return readDatabase(bytes); });
    // Opened into an empty catalogue, as the program opens it, every product of the list is on it.
    Database trees = Database::empty();
    const auto list =
        readFile(path, FileKind::GroceryList, [](std::string_view bytes) { return readListDocument(bytes); });
    mergeListDocument(trees.GroceryTree.get(), list.get());
    return trees;
}

const PRecipe* recipeNamed(const PItem* recipeRoot, const std::string& name)
{
    const std::string caption = fromLocal(name);
    const PRecipe* found = nullptr;
    walkForest(recipeRoot->FirstChild, [&](const PItem* node) {
        const auto* recipe = as<PRecipe>(node);
        if (!found && recipe && recipe->Caption == caption)
            found = recipe;
    });
    return found;
}

} // namespace

void exportCommand(const CommandArguments& args, std::ostream&)
{
    const std::string& formatName = args.files[0];
    const ExportFormat* format = exportFormatNamed(formatName);
    if (!format)
        throw UsageError("unknown format \"" + formatName + "\"");
    const DocumentSubject subject = subjectOf(args, *format);
    if (!format->writes(subject))
        throw UsageError(formatName + " writes no " + subjectName(subject));
    const QDate today = dateOf(args);

    const std::string& path = args.files[1];
    Database trees = readSourceTrees(path, subject);
    // The default preferences in English, whatever the environment says, so
    // the same input gives the same bytes on every machine.
    PProperties props;
    loadTexts(props);
    // The day's start in UTC is the moment the documents are made (a calendar file's stamp).
    DocumentSource source{trees, nullptr,
                          documentSettings(props.settings, props.texts(),
                                           QLocale(QLocale::English, QLocale::UnitedStates),
                                           QDateTime(today, QTime(0, 0), Qt::UTC))};
    if (format->writesTickedRecipes) {
        tickRecipes(trees.RecipeTree.get(), args.recipe, path);
    } else if (subject == DocumentSubject::Recipe) {
        source.recipe = recipeNamed(trees.RecipeTree.get(), *args.recipe);
        if (!source.recipe)
            throw CommandError(path + ": no recipe is named \"" + *args.recipe + "\"");
    }
    if (subject == DocumentSubject::Grocery && !listHoldsProducts(trees.GroceryTree.get()))
        throw CommandError(path + ": nothing is on the grocery list");
    writeFileAtomically(localPath(args.files[2]), format->write(subject, source));
}

} // namespace listrel::tool

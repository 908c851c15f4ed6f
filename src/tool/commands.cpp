// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "document_json.h"
#include "exchange/recipe_files.h"
#include "exchange/recipe_ticks.h"
#include "grocery/catalogue_text.h"
#include "io/database_file.h"
#include "io/files.h"
#include "model/item_tree.h"
#include "text/text_codec.h"
#include "tool_files.h"

namespace listrel::tool {

namespace {

// "database|list|recipes|mealmaster|import": the kinds --as names.
std::string kindNames()
{
    // Each kind's name is appended after a "|", except the first, which goes in bare; with no
    // kinds at all the result stays empty.
    std::string names;
    for (const FileKindInfo& info : fileKinds())
        names += (names.empty() ? "" : "|") + std::string(info.name);
    return names;
}

// The kinds whose readers find recipes in any text and report what they found.
bool readsRecipesFromText(FileKind kind)
{
    // These are also the only two kinds for which readDocument fills a report, so dump and check
    // print one just for them.
    return kind == FileKind::MealMaster || kind == FileKind::WebPage;
}

FileKind kindOf(const std::string& path, std::optional<FileKind> named)
{
    // A kind named with --as wins over the extension. When neither gives one, the error lists
    // every name --as accepts.
    const std::optional<FileKind> kind = named ? named : fileKindOfPath(localPath(path));
    if (!kind)
        throw UsageError(path + ": unknown kind of file; name it with --as " + kindNames());
    return *kind;
}

Document readDocumentFile(const std::string& path, FileKind kind, const CommandArguments& args,
                          size_t* valuesReset = nullptr, MealMasterReport* report = nullptr)
{
    // A web page is refused here too, since readDocument hands the encoding to the MealMaster
    // reader alone.
    if (args.encoding && kind != FileKind::MealMaster)
        throw UsageError(path + ": --encoding applies to MealMaster text only");
    // Without --encoding, the reader detects the encoding itself.
    const TextEncoding encoding = args.encoding.value_or(TextEncoding::Detect);
    // The lambda turns the file's bytes into trees. It passes valuesReset and report on, so
    // readDocument can add to the caller's count and fill its report.
    Document document = readFile(
        path, kind, [&](std::string_view bytes) { return readDocument(bytes, kind, valuesReset, encoding, report); });
    // MealMaster text is any text and a web page any page; one without a recipe is not a recipe file.
    if (readsRecipesFromText(kind) && !document.front().root->FirstChild) {
        // The error carries the local path and the kind, so its message names the file. withDetail
        // then adds the wording for MealMaster or for a web page.
        FileError error(FileAction::Read, FileFault::WrongKind);
        error.setFile(localPath(path), kind);
        throw error.withDetail(kind == FileKind::MealMaster
                                   ? "it holds no MealMaster recipe"
                                   : "it holds no recipe (schema.org Recipe as JSON-LD or microdata)");
    }
    return document;
}

RecipeFileFormat recipeFormatOf(const std::string& path)
{
    // An extension that names no kind falls back to Database, which reaches default and is
    // refused. For example, "out.txt" ends in the UsageError like any kind other than .mmf or
    // .rdat.
    switch (fileKindOfPath(localPath(path)).value_or(FileKind::Database)) {
    case FileKind::MealMaster:
        return RecipeFileFormat::MealMaster;
    case FileKind::RecipeExchange:
        return RecipeFileFormat::RecipeExchange;
    default:
        throw UsageError(path + ": convert writes .mmf and .rdat files");
    }
}

// The kind of the file convert reads recipes from.
FileKind recipeSourceOf(const std::string& path)
{
    const std::optional<FileKind> kind = fileKindOfPath(localPath(path));
    // An unknown extension gives an empty optional, which differs from all three kinds and throws,
    // so *kind is read only once a kind is known.
    if (kind != FileKind::MealMaster && kind != FileKind::RecipeExchange && kind != FileKind::WebPage)
        throw UsageError(path + ": convert reads .mmf, .rdat, .html and .htm files");
    return *kind;
}

// "FILE:LINE: recipe "NAME" left out (REASON)", one line for each.
void writeSkipped(std::ostream& out, const std::string& path, const MealMasterReport& report)
{
    // Writes nothing when no recipe was skipped. Names are stored in Windows-1252 and printed as
    // UTF-8.
    for (const SkippedRecipe& skipped : report.skipped)
        out << path << ':' << skipped.line << ": recipe \"" << cp1252ToUtf8(skipped.name) << "\" left out ("
            << skipReasonText(skipped.reason) << ")\n";
}

// Counts the root's direct children and adds the reader's own recipe and ingredient counts. For
// example, 2 children, 5 recipes and 40 ingredients give 47.
int64_t mealMasterNodes(const PItem& root, const MealMasterReport& report)
{
    int64_t categories = 0;
    for (const PItem* category = root.FirstChild; category; category = category->Next)
        ++categories;
    return categories + report.recipesRead + report.ingredientsRead;
}

void writeCount(std::ostream& out, int64_t count, std::string_view what, bool always = false)
{
    // A zero count is left out unless always is set.
    if (count > 0 || always)
        out << ", " << count << ' ' << what;
}

} // namespace

void dumpCommand(const CommandArguments& args, std::ostream& out)
{
    // Needs at least one file argument, and reads only the first.
    const std::string& path = args.files.front();
    const FileKind kind = kindOf(path, args.kind);
    MealMasterReport report;
    const Document document = readDocumentFile(path, kind, args, nullptr, &report);
    // Other kinds leave the report at its defaults, so none is written for them.
    writeDocumentJson(out, document, readsRecipesFromText(kind) ? &report : nullptr);
    // A failed write becomes an error instead of a quiet success.
    if (!out.flush())
        throw CommandError("cannot write the output");
}

void checkCommand(const CommandArguments& args, std::ostream& out)
{
    const std::string& path = args.files.front();
    const FileKind kind = kindOf(path, args.kind);
    MealMasterReport report;
    size_t valuesReset = 0;
    const Document document = readDocumentFile(path, kind, args, &valuesReset, &report);
    out << path << ": ";
    // Databases, grocery lists and recipe exchange files all print the one FileVersion.
    if (kind == FileKind::MealMaster)
        out << "MealMaster text";
    else if (kind == FileKind::WebPage)
        out << "web page";
    else if (kind == FileKind::ListImport)
        out << "grocery list import";
    else
        out << "version " << FileVersion;
    for (const NamedTree& tree : document) {
        // The reader counted what it made; a walk over a large archive's nodes costs more than reading it.
        const int64_t count =
            readsRecipesFromText(kind) ? mealMasterNodes(*tree.root, report) : countNodes(tree.root->FirstChild, false);
        // For example ", RecipeTree 1 node" but ", RecipeTree 3 nodes".
        out << ", " << tree.name << ' ' << count << (count == 1 ? " node" : " nodes");
    }
    if (readsRecipesFromText(kind)) {
        // Always set, so a file with no recipe read still shows "0 recipes read".
        writeCount(out, report.recipesRead, report.recipesRead == 1 ? "recipe read" : "recipes read", true);
        writeCount(out, static_cast<int64_t>(report.skipped.size()), "left out");
        writeCount(out, report.recipesWithReplacements, "with characters replaced");
    }
    // The program reads such a file too, with these values set to the nearest it keeps.
    if (valuesReset > 0)
        out << ", " << valuesReset << (valuesReset == 1 ? " value" : " values") << " out of range reset";
    out << '\n';
    // The lines for left-out recipes follow the summary line, one per recipe.
    writeSkipped(out, path, report);
}

void copyCommand(const CommandArguments& args, std::ostream&)
{
    // Ignores --as: the first file is always read as a database and written to the last.
    Database database =
        readFile(args.files.front(), FileKind::Database, [](std::string_view bytes) { return readDatabase(bytes); });
    saveDatabaseFile(localPath(args.files.back()), database);
}

void convertCommand(const CommandArguments& args, std::ostream& out)
{
    const std::string& in = args.files.front();
    const std::string& target = args.files.back();
    // Both kinds come from the extensions before anything is read, so a wrong target fails without
    // reading the source.
    const FileKind from = recipeSourceOf(in);
    const RecipeFileFormat to = recipeFormatOf(target);
    MealMasterReport report;
    Document document = readDocumentFile(in, from, args, nullptr, &report);
    PItem* recipes = document.front().root.get();
    // An empty list of names ticks every recipe, so the whole tree is written.
    tickRecipesNamed(recipes, {});
    saveTickedRecipes(localPath(target), recipes, to);
    // Runs only after the save returned, so a save that throws prints no skipped lines.
    writeSkipped(out, in, report);
}

void makeDatabaseCommand(const CommandArguments& args, std::ostream&)
{
    const std::string& source = args.files.front();
    // No kind is passed; parseCatalogue turns the bytes into a database.
    Database database = readFile(source, std::nullopt, parseCatalogue);
    saveDatabaseFile(localPath(args.files.back()), database);
}

} // namespace listrel::tool

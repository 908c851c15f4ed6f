#include "commands.h"

#include "exchange/recipe_files.h"
#include "exchange/recipe_ticks.h"
#include "grocery/catalogue_text.h"
#include "io/database_file.h"
#include "io/files.h"
#include "document_json.h"
#include "model/byte_stream.h"
#include "model/item_tree.h"

namespace listrel::tool {

namespace {

std::string whyNotOpened(FileOpenError::Reason reason)
{
    switch (reason) {
    case FileOpenError::Reason::Missing:
        return "no such file";
    case FileOpenError::Reason::NotRegularFile:
        return "not a regular file";
    case FileOpenError::Reason::TooLarge:
        return "larger than any data file";
    case FileOpenError::Reason::Unreadable:
        break;
    }
    return "not readable";
}

QString localPath(const std::string& path)
{
    return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

std::string fileBytes(const std::string& path)
{
    try {
        return readWholeFile(localPath(path));
    } catch (const FileOpenError& e) {
        throw CommandError(path + ": cannot open (" + whyNotOpened(e.reason()) + ")");
    } catch (const StreamReadError&) {
        throw CommandError(path + ": cannot read");
    }
}

// `read` parses the file's bytes with one of the program's readers.
template <class Read>
auto readFile(const std::string& path, Read read)
{
    const std::string bytes = fileBytes(path);
    try {
        return read(bytes);
    } catch (const WrongVersionError& e) {
        throw CommandError(path + ": wrong version " + std::to_string(e.version()) + " (expected "
                           + std::to_string(FileVersion) + ")");
    } catch (const StreamReadError& e) {
        throw CommandError(path + ": damaged content (" + e.what() + ")");
    }
}

DocumentKind kindOf(const std::string& path, std::optional<DocumentKind> named)
{
    const std::optional<DocumentKind> kind = named ? named : documentKindOfPath(path);
    if (!kind)
        throw UsageError(path + ": unknown kind of file; name it with --as database|list|recipes|mealmaster");
    return *kind;
}

Document readDocumentFile(const std::string& path, DocumentKind kind)
{
    Document document = readFile(path, [kind](std::string_view bytes) { return readDocument(bytes, kind); });
    // MealMaster text is any text; one without a recipe is not a recipe file.
    if (kind == DocumentKind::MealMaster && !document.front().root->FirstChild)
        throw CommandError(path + ": holds no MealMaster recipe");
    return document;
}

Document readDocumentFile(const CommandArguments& args)
{
    const std::string& path = args.files.front();
    return readDocumentFile(path, kindOf(path, args.kind));
}

RecipeFileFormat recipeFormatOf(const std::string& path)
{
    const auto format = recipeFileFormatOf(localPath(path));
    if (!format)
        throw UsageError(path + ": convert takes .mmf and .rdat files");
    return *format;
}

} // namespace

void dumpCommand(const CommandArguments& args, std::ostream& out)
{
    writeDocumentJson(out, readDocumentFile(args));
    if (!out.flush())
        throw CommandError("cannot write the output");
}

void checkCommand(const CommandArguments& args, std::ostream& out)
{
    const std::string& path = args.files.front();
    const DocumentKind kind = kindOf(path, args.kind);
    const Document document = readDocumentFile(path, kind);
    out << path << ": ";
    if (kind == DocumentKind::MealMaster)
        out << "MealMaster text";
    else
        out << "version " << FileVersion;
    for (const NamedTree& tree : document) {
        const int64_t count = countNodes(tree.root->FirstChild, false);
        out << ", " << tree.name << ' ' << count << (count == 1 ? " node" : " nodes");
    }
    out << '\n';
}

void copyCommand(const CommandArguments& args, std::ostream&)
{
    Database database = readFile(args.files.front(), readDatabase);
    saveDatabaseFile(localPath(args.files.back()), database);
}

void convertCommand(const CommandArguments& args, std::ostream&)
{
    const std::string& in = args.files.front();
    const std::string& out = args.files.back();
    const RecipeFileFormat from = recipeFormatOf(in);
    const RecipeFileFormat to = recipeFormatOf(out);
    Document document = readDocumentFile(in, from == RecipeFileFormat::MealMaster ? DocumentKind::MealMaster
                                                                                   : DocumentKind::RecipeExchange);
    PItem* recipes = document.front().root.get();
    tickRecipesNamed(recipes, {});
    saveTickedRecipes(localPath(out), recipes, to);
}

void makeDatabaseCommand(const CommandArguments& args, std::ostream&)
{
    const std::string& source = args.files.front();
    Database database = [&] {
        try {
            return parseCatalogue(fileBytes(source));
        } catch (const CatalogueError& e) {
            throw CommandError(source + ": " + e.what());
        }
    }();
    saveDatabaseFile(localPath(args.files.back()), database);
}

} // namespace listrel::tool

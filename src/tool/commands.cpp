#include "commands.h"

#include "grocery/catalogue_text.h"
#include "io/database_file.h"
#include "io/files.h"
#include "document_json.h"
#include "model/byte_stream.h"
#include "model/item_tree.h"
#include "tool_files.h"

namespace listrel::tool {

namespace {

Document readDocumentFile(const CommandArguments& args)
{
    const std::string& path = args.files.front();
    const std::optional<DocumentKind> kind = args.kind ? args.kind : documentKindOfPath(path);
    if (!kind)
        throw UsageError(path + ": unknown kind of file; name it with --as database|list|recipes");
    return readFile(path, [kind](std::string_view bytes) { return readDocument(bytes, *kind); });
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
    const Document document = readDocumentFile(args);
    out << args.files.front() << ": version " << FileVersion;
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

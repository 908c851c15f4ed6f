#include "commands.h"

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

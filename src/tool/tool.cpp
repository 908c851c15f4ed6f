// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool.h"

#include "commands.h"
#include "documents/export_formats.h"
#include "exchange/imported_text.h"

#include <algorithm>

namespace listrel::tool {

namespace {

constexpr std::string_view Usage = R"(usage: listrel-tool COMMAND ARGUMENTS

  dump FILE [--as KIND] [--encoding ENCODING]
                             print the data file as JSON (UTF-8); of a web
                             page (.html, .htm) the recipes it describes
  check FILE [--as KIND] [--encoding ENCODING]
                             tell whether the data file reads, with its node
                             counts; for MealMaster text the recipes read and
                             a line for each damaged recipe left out
  copy IN OUT                read database IN and write it to OUT
  convert IN OUT [--encoding ENCODING]
                             convert recipes between MealMaster text (.mmf) and
                             a recipe exchange file (.rdat), by the extensions;
                             IN may also be a web page (.html, .htm)
  make-database SOURCE OUT   build a database from a catalogue source text
  export FORMAT FILE OUT [--recipe NAME | --events] [--date YYYY-MM-DD]
                             write the grocery list of the list FILE (.glx), or
                             with --recipe or --events that recipe or the
                             events of the database FILE, as the program's
                             export does with its default preferences in English
  --help                     show this text

KIND is database, list, recipes, mealmaster, import or webpage; without --as
the extension of FILE decides (.dat, .glx, .rdat, .mmf, .txt, .html or .htm),
in any letter case. ENCODING is what MealMaster text is read in: auto (a byte-order mark,
else UTF-8 when the bytes are UTF-8, else windows-1252; the default), utf-8,
utf-16, windows-1252 or cp437. FORMAT is one of: )";

// The formats of export, from the program's table of export formats.
std::string usage()
{
    std::string text(Usage);
    for (const ExportFormat& format : exportFormats())
        text += std::string(format.name) + ' ';
    text.back() = '\n';
    return text;
}

struct Command {
    std::string_view name;
    size_t fileCount;
    bool takesKind;
    void (*run)(const CommandArguments&, std::ostream&);
    bool exports = false;
    bool takesEncoding = false;
};

constexpr Command Commands[] = {
    {"dump", 1, true, dumpCommand, false, true},
    {"check", 1, true, checkCommand, false, true},
    {"copy", 2, false, copyCommand},
    {"convert", 2, false, convertCommand, false, true},
    {"make-database", 2, false, makeDatabaseCommand},
    {"export", 3, false, exportCommand, true},
};

CommandArguments parseArguments(const Command& command, std::span<const std::string> args)
{
    CommandArguments parsed;
    for (auto arg = args.begin(); arg != args.end(); ++arg) {
        const auto value = [&](const char* what) -> const std::string& {
            if (std::next(arg) == args.end())
                throw UsageError(*arg + " needs " + what);
            return *++arg;
        };
        if (*arg == "--as" && command.takesKind) {
            const std::string& name = value("a kind");
            parsed.kind = fileKindNamed(name);
            if (!parsed.kind)
                throw UsageError("unknown kind \"" + name + "\"");
        } else if (*arg == "--encoding" && command.takesEncoding) {
            const std::string& name = value("an encoding");
            parsed.encoding = encodingNamed(name);
            if (!parsed.encoding)
                throw UsageError("unknown encoding \"" + name + "\"");
        } else if (*arg == "--recipe" && command.exports) {
            parsed.recipe = value("a recipe name");
        } else if (*arg == "--events" && command.exports) {
            parsed.events = true;
        } else if (*arg == "--date" && command.exports) {
            parsed.date = value("a date");
        } else if (arg->starts_with("--")) {
            throw UsageError(std::string(command.name) + " has no option " + *arg);
        } else {
            parsed.files.push_back(*arg);
        }
    }
    if (parsed.files.size() != command.fileCount)
        throw UsageError(std::string(command.name) + " takes " + std::to_string(command.fileCount)
                         + (command.fileCount == 1 ? " file name" : " file names"));
    return parsed;
}

const Command& commandNamed(const std::string& name)
{
    const auto* found = std::ranges::find(Commands, name, &Command::name);
    if (found == std::end(Commands))
        throw UsageError("unknown command \"" + name + "\"");
    return *found;
}

} // namespace

int runTool(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << usage();
        return WrongUsage;
    }
    if (args.front() == "--help" || args.front() == "-h") {
        out << usage();
        return Success;
    }
    try {
        const Command& command = commandNamed(args.front());
        command.run(parseArguments(command, args.subspan(1)), out);
        return Success;
    } catch (const UsageError& e) {
        err << "listrel-tool: " << e.what() << "\n\n" << usage();
        return WrongUsage;
    } catch (const std::exception& e) {
        err << "listrel-tool: " << e.what() << '\n';
        return Failure;
    }
}

} // namespace listrel::tool

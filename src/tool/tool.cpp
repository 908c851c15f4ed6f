#include "tool.h"

#include "commands.h"

#include <algorithm>

namespace listrel::tool {

namespace {

constexpr std::string_view Usage = R"(usage: listrel-tool COMMAND ARGUMENTS

  dump FILE [--as KIND]      print the data file as JSON (UTF-8)
  check FILE [--as KIND]     tell whether the data file reads, with its node counts
  copy IN OUT                read database IN and write it to OUT
  convert IN OUT             convert recipes between MealMaster text (.mmf) and
                             a recipe exchange file (.rdat), by the extensions
  make-database SOURCE OUT   build a database from a catalogue source text
  --help                     show this text

KIND is database, list, recipes or mealmaster; without --as the extension
of FILE decides (.dat, .glx, .rdat, .mmf).
)";

struct Command {
    std::string_view name;
    size_t fileCount;
    bool takesKind;
    void (*run)(const CommandArguments&, std::ostream&);
};

constexpr Command Commands[] = {
    {"dump", 1, true, dumpCommand},
    {"check", 1, true, checkCommand},
    {"copy", 2, false, copyCommand},
    {"convert", 2, false, convertCommand},
    {"make-database", 2, false, makeDatabaseCommand},
};

CommandArguments parseArguments(const Command& command, std::span<const std::string> args)
{
    CommandArguments parsed;
    for (auto arg = args.begin(); arg != args.end(); ++arg) {
        if (*arg == "--as" && command.takesKind) {
            if (++arg == args.end())
                throw UsageError("--as needs a kind");
            parsed.kind = documentKindNamed(*arg);
            if (!parsed.kind)
                throw UsageError("unknown kind \"" + *arg + "\"");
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
        err << Usage;
        return WrongUsage;
    }
    if (args.front() == "--help" || args.front() == "-h") {
        out << Usage;
        return Success;
    }
    try {
        const Command& command = commandNamed(args.front());
        command.run(parseArguments(command, args.subspan(1)), out);
        return Success;
    } catch (const UsageError& e) {
        err << "listrel-tool: " << e.what() << "\n\n" << Usage;
        return WrongUsage;
    } catch (const std::exception& e) {
        err << "listrel-tool: " << e.what() << '\n';
        return Failure;
    }
}

} // namespace listrel::tool

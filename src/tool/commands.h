// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// The tool's commands. Each raises CommandError, or a FileError of the core,
// with a message that names the file concerned.

namespace listrel::tool {

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command line asks for something the tool does not do.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandArguments {
    std::vector<std::string> files;
    // Set by --as; otherwise the file's extension decides.
    std::optional<FileKind> kind;
    // The options of export: --recipe NAME, --events, --date YYYY-MM-DD.
    std::optional<std::string> recipe;
    bool events = false;
    std::optional<std::string> date;
    // Set by --encoding: the encoding MealMaster text is read in.
    std::optional<TextEncoding> encoding;
};

// Prints the file as JSON; MealMaster text with what its reading found.
void dumpCommand(const CommandArguments& args, std::ostream& out);
// Prints the file's version and the node count of each tree; for MealMaster
// text also the recipes read, and a line for each recipe left out.
void checkCommand(const CommandArguments& args, std::ostream& out);
// Reads a database and writes it again.
void copyCommand(const CommandArguments& args, std::ostream& out);
// Converts recipes between MealMaster text and a recipe exchange file, by
// the extensions of the two files; prints a line for each recipe left out.
void convertCommand(const CommandArguments& args, std::ostream& out);
// Builds a database from a catalogue source.
void makeDatabaseCommand(const CommandArguments& args, std::ostream& out);
// Writes a page's document in one of the export formats, as the program's File menu does.
void exportCommand(const CommandArguments& args, std::ostream& out);

} // namespace listrel::tool

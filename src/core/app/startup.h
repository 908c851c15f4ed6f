#pragma once

#include "properties.h"

#include <optional>
#include <string>

// The program's life around its data files: reading the language file and
// the database at start-up, writing the database at the end. Each returns the texts to show; the windows
// decide how.

namespace listrel {

struct LanguageLoad {
    enum class Status { Loaded, Missing, WrongVersion };
    Status status = Status::Loaded;
    // A duplicate key stopped the reading; the program goes on with the texts read so far.
    std::optional<std::string> stoppedBecause;
};

// Reads props.languageFile() into props.Language.
LanguageLoad loadLanguageFile(PProperties& props);

struct DatabaseLoad {
    bool loaded = false;
    // The error message when not loaded (texts of the current language).
    std::string error;
};

// Reads props.databaseFile() into the six trees. When the file is missing
// the trees stay empty and the shutdown writes an empty database; when it
// exists but cannot be read, SaveDatabaseOnExit is cleared so the stored
// data is never overwritten.
DatabaseLoad loadDatabase(PProperties& props);

// Writes the six trees atomically; the error message when that fails.
std::optional<std::string> saveDatabase(PProperties& props);

} // namespace listrel

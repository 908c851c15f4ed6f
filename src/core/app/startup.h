// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/file_error.h"
#include "properties.h"

#include <QDateTime>
#include <QString>

#include <cstddef>

#include <optional>
#include <string>
#include <vector>

// The program's life around its data files: reading the language file and
// the database at start-up, writing the database and the kept grocery list
// while running and at the end. Each returns what went wrong; the windows
// tell it (fileErrorMessage) and decide what follows.

namespace listrel {

struct LanguageLoad {
    // Why the program cannot start, in English (no texts can be trusted),
    // naming the file: it cannot be read, is not a language file, has
    // another version, names no language, or lacks texts the start needs.
    // None when the texts are ready.
    std::optional<QString> problem;
    // A duplicate key stopped the reading; the program goes on with the texts read so far.
    std::optional<std::string> stoppedBecause;
    // The language in use is not in the file: its first language took its
    // place (in props.LanguageOffset), which the settings keep from now on.
    bool languageReplaced = false;
};

// Reads props.languageFile() into props.Language, for the language of props.LanguageOffset.
LanguageLoad loadLanguageFile(PProperties& props);

// Reads props.databaseFile() into the six trees; what went wrong when it
// could not. When the file is missing the trees stay empty and the shutdown
// writes an empty database; when it exists but cannot be read,
// SaveDatabaseOnExit is cleared so the stored data is never overwritten.
// Values beyond their range are replaced and added to `valuesReset`, when given.
std::optional<FileError> loadDatabase(PProperties& props, size_t* valuesReset = nullptr);

// What became of the kept grocery list at the start.
struct KeptListRestore {
    // Why it could not be read; none when it was read or there was none.
    std::optional<FileError> error;
    // Where the unreadable list was moved, beside it with `now` in its name;
    // empty when it could not be moved, and then it is not written over in
    // this run (props.KeptListStuck).
    QString setAsideTo;
    // Values of the list beyond their range, replaced.
    size_t valuesReset = 0;
};

// When KeepOnList is on, puts the kept grocery list back on the loaded
// trees (merged by name, as a list document is opened). A kept list that
// cannot be read is moved aside, so that the next save, which writes the
// list of this run, never replaces it; the program goes on without it.
KeptListRestore restoreKeptList(PProperties& props, const QDateTime& now);

// Writes the six trees atomically; what went wrong when that fails.
std::optional<FileError> saveDatabase(PProperties& props);

// Saves what the program keeps of a session: the grocery list (when
// KeepOnList is on; a kept list is removed when it is off), then the
// database, each atomically. The database file stores no list (its products
// are written as not on the list), so the list goes to a list document
// beside it. The list goes first: should the database not follow, the next
// start still merges the newer list into the older catalogue by name.
// Nothing is written while SaveDatabaseOnExit is clear (after a failed
// load), and no kept list while props.KeptListStuck is set. What went
// wrong, in the order of the steps.
std::vector<FileError> saveSession(PProperties& props);

} // namespace listrel

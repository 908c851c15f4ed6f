// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "io/file_error.h"
#include "io/file_stamp.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// Saves the session (the database and the kept list) after changes, so that
// a crash loses seconds rather than a session. It remembers a fingerprint of
// what it last wrote, so an unchanged session is not written again.
//
// Before every save it checks that the database on disk is still the one it
// read or last wrote. When another program (a sync tool, a restore, another
// copy of the program) has changed it, that file is left as it is and the
// session goes to a copy beside it ("database.conflict-<date-time>.dat"),
// where every later save of this run goes too.
//
// At the first save of each day the database as it was on disk is kept in
// the backups beside it (backups.h).

namespace listrel {

// What one save did.
struct SessionSave {
    std::vector<FileError> errors;
    // Set on the save that found the database changed by another program:
    // the copy this program's data went to.
    QString conflictCopy;
    // The backup of the day could not be made; tried once a day.
    std::optional<FileError> backupError;
};

class SessionSaver {
public:
    explicit SessionSaver(PProperties& props) : props_(props) {}

    // Takes the session as it is now for saved, and the database on disk
    // for the one it holds: after loading or restoring it.
    void remember();
    // Writes the session when it differs from what was last saved or
    // remembered (a failed write is tried again by the next call). Writes
    // nothing after a failed load. `now` dates the backup and a conflict copy.
    SessionSave saveIfChanged(const QDateTime& now);

    // The file the database is saved to: the database, or after a conflict the copy.
    QString target() const;

private:
    // Of the session as it is now; of the database with `databaseHash` when given.
    size_t fingerprint(std::optional<size_t> databaseHash = std::nullopt) const;
    void keepBackup(const QDate& day, SessionSave& result);

    PProperties& props_;
    std::optional<size_t> saved_;
    FileStamp onDisk_;
    QString conflictCopy_;
    QDate backupDay_;
};

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_saver.h"

#include "app/backups.h"
#include "app/startup.h"
#include "grocery/list_document.h"
#include "io/content_hash.h"
#include "io/database_file.h"
#include "io/file_names.h"

#include <string_view>
#include <utility>

namespace listrel {

size_t SessionSaver::fingerprint(std::optional<size_t> databaseHash) const
{
    // What saveSession writes: the database and, when it is kept, the list.
    // The database is hashed piece by piece, so a large one is never held whole.
    if (!databaseHash) {
        ContentHash database;
        writeDatabase(props_.Trees, [&database](std::string_view piece) { database.add(piece); });
        databaseHash = database.value();
    }
    if (!props_.settings.KeepOnList)
        return *databaseHash;
    return combinedHash(*databaseHash, contentHash(writeListDocument(props_.Trees.GroceryTree.get())));
}

void SessionSaver::remember()
{
    // Just after a load the bytes read stand for the trees, as writing what
    // was read gives the same bytes, so a large database is not written
    // again in memory to learn it; where they differ the next save writes.
    saved_ = fingerprint(std::exchange(props_.LoadedDatabaseHash, std::nullopt));
    onDisk_ = stampOf(target());
}

QString SessionSaver::target() const
{
    return conflictCopy_.isEmpty() ? props_.databaseFile() : conflictCopy_;
}

void SessionSaver::keepBackup(const QDate& day, SessionSave& result)
{
    if (backupDay_ == day)
        return;
    backupDay_ = day;
    result.backupError = keepDailyBackup(props_.databaseFile(), day);
}

SessionSave SessionSaver::saveIfChanged(const QDateTime& now)
{
    SessionSave result;
    if (!props_.SaveDatabaseOnExit)
        return result;
    const size_t current = fingerprint();
    if (saved_ == current)
        return result;
    if (conflictCopy_.isEmpty() && stampOf(props_.databaseFile()) != onDisk_) {
        // The other program's file stays; this program's data goes beside it from now on.
        conflictCopy_ = markedName(props_.databaseFile(), QStringLiteral(".conflict-") + fileTimeMark(now));
        result.conflictCopy = conflictCopy_;
    }
    if (conflictCopy_.isEmpty()) {
        keepBackup(now.date(), result);
        result.errors = saveSession(props_);
    } else {
        // The kept list belongs to the database beside it, which is the other program's now.
        try {
            saveDatabaseFile(conflictCopy_, props_.Trees);
        } catch (const FileError& error) {
            result.errors.push_back(error);
        }
    }
    if (result.errors.empty())
        saved_ = current;
    onDisk_ = stampOf(target());
    return result;
}

} // namespace listrel

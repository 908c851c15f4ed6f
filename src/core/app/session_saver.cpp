// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_saver.h"

#include "app/backups.h"
#include "app/startup.h"
#include "grocery/list_document.h"
#include "io/database_file.h"
#include "io/file_names.h"

#include <functional>
#include <string_view>

namespace listrel {

namespace {

size_t combined(size_t seed, std::string_view piece)
{
    return seed ^ (std::hash<std::string_view>{}(piece) + 0x9e3779b97f4a7c15U + (seed << 6) + (seed >> 2));
}

} // namespace

size_t SessionSaver::fingerprint() const
{
    // What saveSession writes: the database and, when it is kept, the list.
    // The database is hashed piece by piece, so a large one is never held whole.
    size_t seed = 0;
    writeDatabase(props_.Trees, [&seed](std::string_view piece) { seed = combined(seed, piece); });
    if (props_.settings.KeepOnList)
        seed = combined(seed, writeListDocument(props_.Trees.GroceryTree.get()));
    return seed;
}

void SessionSaver::remember()
{
    saved_ = fingerprint();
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

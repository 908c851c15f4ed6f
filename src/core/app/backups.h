// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/database_file.h"
#include "io/file_error.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// Backups of a database in the folder "backups" beside it: at the first
// save of each day the database as it was on disk ("database-2026-01-02.dat"),
// and before a restore the database the program held
// ("database-2026-01-02-030405.dat"). The newest BackupsKept are kept.

namespace listrel {

inline constexpr size_t BackupsKept = 14;

// The folder of the backups of the database at `databasePath`, with a trailing separator.
QString backupFolder(const QString& databasePath);

struct BackupFile {
    QString path;
    // When it was taken, from its name; a daily backup has no time of day.
    QDateTime taken;
    bool hasTime = false;
};

// The backups of the database, newest first.
std::vector<BackupFile> listBackups(const QString& databasePath);

// Copies the database as it is on disk to the backup of `day`, atomically,
// unless that backup is there already or there is no database; then removes
// all but the newest BackupsKept backups. What went wrong.
std::optional<FileError> keepDailyBackup(const QString& databasePath, const QDate& day);

// Writes `database` as the backup taken at `now` and prunes the backups as
// above; its path. Raises a FileError.
QString saveBackup(const QString& databasePath, Database& database, const QDateTime& now);

// Puts the backup at `backupPath` in the place of the database at
// `databasePath`: `current`, what the program holds, is kept as a backup
// first (saveBackup), then the backup is written over the database,
// atomically. The path of the backup of `current`. Raises a FileError; when
// the backup cannot be read, nothing is written.
QString restoreBackup(const QString& databasePath, const QString& backupPath, Database& current, const QDateTime& now);

struct BackupContents {
    size_t recipes = 0;
    size_t products = 0;
};

// What a backup holds; none when it cannot be read.
std::optional<BackupContents> backupContents(const QString& path);

} // namespace listrel

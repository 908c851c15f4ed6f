// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backups.h"

#include "io/files.h"
#include "model/item_tree.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace listrel {

namespace {

const QString DayFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeFormat = QStringLiteral("HHmmss");

// "database-" for "/d/database.dat".
QString namePrefix(const QString& databasePath)
{
    return QFileInfo(databasePath).completeBaseName() + QLatin1Char('-');
}

QString nameSuffix(const QString& databasePath)
{
    const QString suffix = QFileInfo(databasePath).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

QString backupPath(const QString& databasePath, const QString& stamp)
{
    return backupFolder(databasePath) + namePrefix(databasePath) + stamp + nameSuffix(databasePath);
}

// Removes the oldest backups beyond BackupsKept.
void prune(const QString& databasePath)
{
    const std::vector<BackupFile> backups = listBackups(databasePath);
    for (size_t i = BackupsKept; i < backups.size(); ++i)
        removeFile(backups[i].path);
}

template <class Node>
size_t countOf(const PItem* root)
{
    size_t count = 0;
    walkForest(root->FirstChild, [&count](const PItem* node) { count += as<Node>(node) ? 1 : 0; });
    return count;
}

} // namespace

QString backupFolder(const QString& databasePath)
{
    return QFileInfo(databasePath).absolutePath() + QStringLiteral("/backups/");
}

std::vector<BackupFile> listBackups(const QString& databasePath)
{
    const QRegularExpression name(QLatin1Char('^') + QRegularExpression::escape(namePrefix(databasePath))
                                  + QStringLiteral("(\\d{4}-\\d\\d-\\d\\d)(?:-(\\d{6}))?")
                                  + QRegularExpression::escape(nameSuffix(databasePath)) + QLatin1Char('$'));
    std::vector<BackupFile> backups;
    const QDir folder(backupFolder(databasePath));
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file.fileName());
        if (!match.hasMatch())
            continue;
        const QDate day = QDate::fromString(match.captured(1), DayFormat);
        const bool hasTime = match.hasCaptured(2);
        const QTime time = hasTime ? QTime::fromString(match.captured(2), TimeFormat) : QTime(0, 0);
        if (day.isValid() && time.isValid())
            backups.push_back({file.absoluteFilePath(), QDateTime(day, time), hasTime});
    }
    std::sort(backups.begin(), backups.end(),
              [](const BackupFile& a, const BackupFile& b) { return a.taken > b.taken; });
    return backups;
}

std::optional<FileError> keepDailyBackup(const QString& databasePath, const QDate& day)
{
    const QString path = backupPath(databasePath, day.toString(DayFormat));
    if (QFileInfo::exists(path) || !QFileInfo::exists(databasePath))
        return std::nullopt;
    try {
        const std::string bytes = readWholeFile(databasePath);
        makeFolder(backupFolder(databasePath));
        writeFileAtomically(path, bytes);
        prune(databasePath);
        return std::nullopt;
    } catch (const FileError& error) {
        return error;
    }
}

QString saveBackup(const QString& databasePath, Database& database, const QDateTime& now)
{
    const QString path =
        backupPath(databasePath, now.toString(DayFormat) + QLatin1Char('-') + now.toString(TimeFormat));
    makeFolder(backupFolder(databasePath));
    saveDatabaseFile(path, database);
    prune(databasePath);
    return path;
}

QString restoreBackup(const QString& databasePath, const QString& backupPath, Database& current, const QDateTime& now)
{
    // Read whole first: a backup that cannot be read must not replace anything.
    const std::string bytes = readFileAs(backupPath, FileKind::Database, [](std::string_view content) {
        readDatabase(content);
        return std::string(content);
    });
    const QString kept = saveBackup(databasePath, current, now);
    writeFileAtomically(databasePath, bytes);
    return kept;
}

std::optional<BackupContents> backupContents(const QString& path)
{
    try {
        const Database database = loadDatabaseFile(path);
        return BackupContents{countOf<PRecipe>(database.RecipeTree.get()),
                              countOf<PProduct>(database.GroceryTree.get())};
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace listrel

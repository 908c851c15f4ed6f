// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_folders.h"

#include "io/files.h"

#include <QDir>
#include <QFileInfo>

namespace listrel {

namespace {

QString withSeparator(const QString& folder)
{
    return QDir::cleanPath(folder) + QLatin1Char('/');
}

// The database of an older version: beside the executable in a build, and
// in lib/listrel, where older versions installed the executable.
QString olderDatabaseFile(const QString& executableDir)
{
    for (const QString& folder : {executableDir, executableDir + QStringLiteral("/../lib/listrel")}) {
        const QString path = withSeparator(folder) + QStringLiteral("database.dat");
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

} // namespace

QString findProgramDir(const QString& executableDir)
{
    const QString built = withSeparator(QDir(executableDir).absolutePath());
    const QString installed = withSeparator(built + QStringLiteral("../share/listrel"));
    for (const QString& folder : {built, installed}) {
        if (QFileInfo::exists(folder + QStringLiteral("language.lng")))
            return folder;
    }
    return built;
}

std::optional<FileError> prepareDataFolder(const PProperties& props, const QString& executableDir)
{
    if (!props.CommandLineDatabase.isEmpty())
        return std::nullopt;
    // What stands at the folder's place, its links followed: a folder means a later start.
    const QFileInfo place(QDir::cleanPath(props.DataDir));
    if (place.isDir())
        return std::nullopt;
    if (place.exists())
        return FileError(FileAction::MakeFolder, FileFault::NotAFolder, props.DataDir);
    try {
        makeFolder(props.DataDir);
    } catch (const FileError& error) {
        return error;
    }

    QString source = olderDatabaseFile(executableDir);
    if (source.isEmpty())
        source = props.starterDatabaseFile();
    if (!QFileInfo::exists(source))
        return std::nullopt;
    try {
        writeFileAtomically(props.databaseFile(), readWholeFile(source));
        return std::nullopt;
    } catch (const FileError& error) {
        // Whatever failed, the next start is a first start again.
        QDir().rmdir(props.DataDir);
        return error;
    }
}

QString picturesFolder(const PProperties& props)
{
    return QFileInfo(props.databaseFile()).absolutePath() + QLatin1Char('/') + pictureField(QString());
}

QString pictureFilePath(const PProperties& props, const QString& field)
{
    if (field.isEmpty() || QDir::isAbsolutePath(field))
        return field;
    return QFileInfo(props.databaseFile()).absolutePath() + QLatin1Char('/') + field;
}

QString pictureField(const QString& fileName)
{
    // Short, so that the field (at most 69 characters) holds it wherever the data folder is.
    return QStringLiteral("pictures/") + fileName;
}

} // namespace listrel

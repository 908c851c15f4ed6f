// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "grocery/list_document.h"
#include "io/file_names.h"
#include "io/files.h"
#include "text/message_ids.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace listrel {

namespace {

// The texts the start itself may have to show: the notice of a language
// replaced, and what is wrong with the data folder or the database.
constexpr int32_t StartTexts[] = {
    msg::NoticeTitle,    msg::LanguageReplaced,  msg::DatabaseCannotOpen, msg::DatabaseDamagedHint,
    msg::FileCannotOpen, msg::FileCannotWrite,   msg::FolderCannotMake,   msg::FaultMissing,
    msg::FaultDamaged,   msg::FaultWrongVersion, msg::FaultNotAFolder,    msg::FaultPermissionDenied,
};

// Why the language file at `path` keeps the program from starting.
QString languageProblem(const QString& path, const QString& what)
{
    return QStringLiteral("The language file %1 %2. The program cannot start without it; installing the program "
                          "again restores the file.")
        .arg(path, what);
}

// What is wrong with a language file that did not load.
QString whatIsWrong(const FileError& error)
{
    switch (error.fault()) {
    case FileFault::WrongVersion:
        return QStringLiteral("has version %1, but this program reads version %2")
            .arg(error.version())
            .arg(LanguageFileVersion);
    case FileFault::Damaged:
        return QStringLiteral("is not a language file: its first line names no version");
    default:
        return QStringLiteral("cannot be read: ") + QString::fromStdString(englishReason(error));
    }
}

} // namespace

LanguageLoad loadLanguageFile(PProperties& props)
{
    const QString path = props.languageFile();
    LanguageLoad result;
    try {
        const std::string bytes = readWholeFile(path);
        if (bytes.empty()) {
            result.problem = languageProblem(path, QStringLiteral("is empty"));
            return result;
        }
        result.stoppedBecause = props.Language.load(bytes);
    } catch (const FileError& error) {
        result.problem = languageProblem(path, whatIsWrong(error));
        return result;
    }

    if (!props.Language.firstOffset()) {
        result.problem = languageProblem(path, QStringLiteral("names no language"));
        return result;
    }
    if (const auto replacement = props.Language.replacementFor(props.LanguageOffset)) {
        props.LanguageOffset = *replacement;
        result.languageReplaced = true;
    }
    QStringList missing;
    for (int32_t id : StartTexts)
        if (!props.texts().has(id))
            missing << QString::number(id);
    if (!missing.isEmpty())
        result.problem =
            languageProblem(path, QStringLiteral("lacks texts the program needs to start: ") + missing.join(u", "));
    return result;
}

std::optional<FileError> loadDatabase(PProperties& props, size_t* valuesReset)
{
    props.SaveDatabaseOnExit = true;
    props.Trees = Database::empty();
    props.LoadedDatabaseHash.reset();
    try {
        size_t bytesHash = 0;
        props.Trees = loadDatabaseFile(props.databaseFile(), valuesReset, &bytesHash);
        props.LoadedDatabaseHash = bytesHash;
        return std::nullopt;
    } catch (const FileError& error) {
        // Only a database that is not there is replaced, by an empty one.
        props.SaveDatabaseOnExit = error.missing();
        return error;
    }
}

KeptListRestore restoreKeptList(PProperties& props, const QDateTime& now)
{
    KeptListRestore result;
    const QString path = props.keptListFile();
    if (!props.settings.KeepOnList || !QFileInfo::exists(path))
        return result;
    try {
        const auto list = loadListDocument(path, &result.valuesReset);
        mergeListDocument(props.Trees.GroceryTree.get(), list.get());
    } catch (const FileError& error) {
        result.error = error;
        const QString aside = markedName(path, QStringLiteral(".unreadable-") + fileTimeMark(now));
        if (QFile::rename(path, aside))
            result.setAsideTo = aside;
        else
            props.KeptListStuck = true;
    }
    return result;
}

std::optional<FileError> saveDatabase(PProperties& props)
{
    try {
        saveDatabaseFile(props.databaseFile(), props.Trees);
        return std::nullopt;
    } catch (const FileError& error) {
        return error;
    }
}

namespace {

// Writes the kept list, or removes it when the list is not to be kept.
std::optional<FileError> keepList(PProperties& props)
{
    const QString path = props.keptListFile();
    if (props.KeptListStuck)
        return std::nullopt;
    try {
        if (props.settings.KeepOnList)
            saveListDocument(path, props.Trees.GroceryTree.get());
        else
            removeFile(path);
        return std::nullopt;
    } catch (const FileError& error) {
        // An older list must not come back beside a newer database.
        if (props.settings.KeepOnList)
            QFile::remove(path);
        return error;
    }
}

} // namespace

std::vector<FileError> saveSession(PProperties& props)
{
    std::vector<FileError> errors;
    if (!props.SaveDatabaseOnExit)
        return errors;
    if (auto error = keepList(props))
        errors.push_back(std::move(*error));
    if (auto error = saveDatabase(props))
        errors.push_back(std::move(*error));
    return errors;
}

} // namespace listrel

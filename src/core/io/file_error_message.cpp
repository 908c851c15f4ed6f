// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/file_error_message.h"

#include "io/file_kinds.h"
#include "io/files.h"
#include "model/value_limits.h"
#include "text/message_ids.h"

#include <QLocale>
#include <QStringList>

#include <system_error>

namespace listrel {

namespace {

// Lines end in CR LF, so a blank line between two parts takes two of them.
const QString Paragraph = QStringLiteral("\r\n\r\n");

// The first line, before the path.
int32_t actionMessage(const FileError& error)
{
    switch (error.action()) {
    case FileAction::Open:
    case FileAction::Read:
        // A kind's own first line, such as the database's, replaces the common one; a message id
        // of 0 means the kind has none.
        if (error.kind())
            if (const int32_t own = fileKindInfo(*error.kind()).cannotOpenMessage)
                return own;
        return msg::FileCannotOpen;
    case FileAction::Write:
        return msg::FileCannotWrite;
    case FileAction::MakeFolder:
        return msg::FolderCannotMake;
    case FileAction::Remove:
        return msg::FileCannotRemove;
    }
    // Reached only by an action outside the enumerators.
    return msg::FileCannotOpen;
}

// "*.glx, *.rdat, *.mmf, *.html, *.htm": the kinds a file named on the command line may be.
QString commandLineKinds()
{
    // Both extensions of each kind that opens from the command line, in the order of the kinds:
    // with the table of file_kinds.cpp, "*.glx, *.rdat, *.mmf, *.html, *.htm".
    QStringList patterns;
    for (const FileKindInfo& info : fileKinds())
        if (info.opensFromCommandLine)
            for (const std::string_view extension : {info.extension, info.otherExtension})
                if (!extension.empty())
                    patterns << QStringLiteral("*.") + QLatin1String(extension.data(), qsizetype(extension.size()));
    return patterns.join(QStringLiteral(", "));
}

} // namespace

QString fileFaultText(const FileError& error, const Texts& texts)
{
    switch (error.fault()) {
    case FileFault::Missing:
        return texts.text(msg::FaultMissing);
    case FileFault::NotAFolder:
        return texts.text(msg::FaultNotAFolder);
    case FileFault::IsFolder:
        return texts.text(msg::FaultIsFolder);
    case FileFault::IsPipe:
        return texts.text(msg::FaultIsPipe);
    case FileFault::IsDevice:
        return texts.text(msg::FaultIsDevice);
    case FileFault::NotRegularFile:
        return texts.text(msg::FaultNotRegularFile);
    case FileFault::PermissionDenied:
        return texts.text(msg::FaultPermissionDenied);
    case FileFault::DiskFull:
        return texts.text(msg::FaultDiskFull);
    case FileFault::ReadOnly:
        return texts.text(msg::FaultReadOnly);
    case FileFault::LinkLoop:
        return texts.text(msg::FaultLinkLoop);
    case FileFault::NameTooLong:
        return texts.text(msg::FaultNameTooLong);
    case FileFault::SystemError:
        return texts.text(msg::FaultSystemError)
            .arg(QString::fromStdString(std::system_category().message(error.systemError())));
    case FileFault::TooLarge:
        // MaxFileSize is in bytes and shown in whole mebibytes; the integer division drops any
        // remainder.
        return texts.text(msg::FaultTooLarge).arg(MaxFileSize / (1024 * 1024));
    case FileFault::Damaged:
        return texts.text(msg::FaultDamaged);
    case FileFault::WrongVersion:
        return texts.text(msg::FaultWrongVersion).arg(error.version());
    case FileFault::WrongKind:
        // Without a kind the reader did not know what the file was meant to be, so the user is
        // told which kinds a file named on the command line may be.
        if (!error.kind())
            return texts.text(msg::FaultUnknownKind).arg(commandLineKinds());
        // A kind's own text, such as "no MealMaster recipe", where it has one; otherwise the
        // common text.
        if (const int32_t own = fileKindInfo(*error.kind()).wrongKindMessage)
            return texts.text(own);
        return texts.text(msg::FaultWrongKind);
    }
    return {};
}

QString fileErrorMessage(const FileError& error, const Texts& texts)
{
    // The path follows the action's text directly, so each such text ends where the path goes; the
    // reason follows after a blank line.
    QString message = texts.text(actionMessage(error)) + error.path() + Paragraph + fileFaultText(error, texts);
    // contentFault() holds only for Damaged, WrongVersion and WrongKind, the last faults of the
    // enum, so a full disk while saving the database brings no hint about damaged content.
    if (error.contentFault() && error.kind())
        if (const int32_t hint = fileKindInfo(*error.kind()).contentHint)
            message += Paragraph + texts.text(hint);
    return message;
}

QString fileErrorMessage(std::span<const FileError> errors, const Texts& texts)
{
    QStringList messages;
    for (const FileError& error : errors)
        messages << fileErrorMessage(error, texts);
    // Messages are parted by a blank line, as the parts of one message are.
    return messages.join(Paragraph);
}

QString valuesResetMessage(size_t count, const QString& path, const Texts& texts)
{
    // Both numbers follow the user's locale, MaxAmount without decimals: the count, the file, then
    // the largest value kept.
    return texts.text(msg::ValuesReset)
        .arg(QLocale().toString(static_cast<qulonglong>(count)), path, QLocale().toString(MaxAmount, 'f', 0));
}

} // namespace listrel

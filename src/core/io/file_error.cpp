// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/file_error.h"

#include <cerrno>
#include <system_error>

namespace listrel {

namespace {

// EACCES and EPERM both become PermissionDenied, ENOSPC and EDQUOT both DiskFull; any errno not
// listed becomes SystemError.
FileFault faultOfErrno(int error)
{
    switch (error) {
    case ENOENT:
        return FileFault::Missing;
    case ENOTDIR:
        return FileFault::NotAFolder;
    case EISDIR:
        return FileFault::IsFolder;
    case EACCES:
    case EPERM:
        return FileFault::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return FileFault::DiskFull;
    case EROFS:
        return FileFault::ReadOnly;
    case ELOOP:
        return FileFault::LinkLoop;
    case ENAMETOOLONG:
        return FileFault::NameTooLong;
    default:
        return FileFault::SystemError;
    }
}

// The middle part of what(): "PATH: cannot open: there is no such file or folder".
const char* actionText(FileAction action)
{
    switch (action) {
    case FileAction::Open:
        return "cannot open";
    case FileAction::Read:
        return "cannot read";
    case FileAction::Write:
        return "cannot write";
    case FileAction::MakeFolder:
        return "cannot make the folder";
    case FileAction::Remove:
        return "cannot remove";
    }
    // Reached only by a value outside the enumerators, since every case returns.
    return "";
}

} // namespace

FileError::FileError(FileAction action, FileFault fault, QString path)
    : action_(action)
    , fault_(fault)
    , path_(std::move(path))
{
    // what() is built at once, so an error raised without path, version or detail still reads in
    // full.
    describe();
}

FileError FileError::fromSystem(FileAction action, int error, QString path)
{
    // The constructor described the error while systemError_ was still 0; describing it again lets
    // a SystemError show the system's text for the real errno.
    FileError result(action, faultOfErrno(error), std::move(path));
    result.systemError_ = error;
    result.describe();
    return result;
}

void FileError::setFile(const QString& path, std::optional<FileKind> kind)
{
    path_ = path;
    // A kind set by an earlier call is kept when a later one passes none.
    if (kind)
        kind_ = kind;
    // Each setter ends in describe(), so what() always matches the fields as they now are.
    describe();
}

FileError& FileError::withVersion(int64_t version)
{
    version_ = version;
    describe();
    return *this;
}

FileError& FileError::withDetail(std::string detail)
{
    detail_ = std::move(detail);
    describe();
    return *this;
}

void FileError::describe()
{
    // An empty path leaves out both the path and its colon: "cannot read: damaged content".
    what_ = path_.isEmpty() ? std::string() : path_.toStdString() + ": ";
    what_ += actionText(action_);
    what_ += ": " + englishReason(*this);
}

std::string englishReason(const FileError& error)
{
    switch (error.fault()) {
    case FileFault::Missing:
        return "there is no such file or folder";
    case FileFault::NotAFolder:
        return "a file stands where a folder is needed";
    case FileFault::IsFolder:
        return "it is a folder, not a file";
    case FileFault::IsPipe:
        return "it is a pipe, not a file";
    case FileFault::IsDevice:
        return "it is a device, not a file";
    case FileFault::NotRegularFile:
        return "it is neither a file nor a folder";
    case FileFault::PermissionDenied:
        return "permission denied";
    case FileFault::DiskFull:
        return "the disk is full";
    case FileFault::ReadOnly:
        return "the file system is read-only";
    case FileFault::LinkLoop:
        return "its symbolic links lead in a circle";
    case FileFault::NameTooLong:
        return "its name is too long";
    case FileFault::SystemError:
        return std::system_category().message(error.systemError());
    case FileFault::TooLarge:
        return "it is larger than the program reads";
    case FileFault::Damaged:
        // The detail is added in brackets only when a reader set one: "damaged content (unknown
        // record tag)".
        return error.detail().empty() ? "damaged content" : "damaged content (" + error.detail() + ")";
    case FileFault::WrongVersion:
        return "written by another version of the program (file version " + std::to_string(error.version()) + ")";
    case FileFault::WrongKind:
        return error.detail().empty() ? "not a file of this kind" : "not a file of this kind (" + error.detail() + ")";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace listrel

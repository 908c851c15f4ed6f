// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/file_kinds.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

// What can go wrong with a file, as one type: the file, what was being done
// and why it failed, for the system's reasons (errno) and the content's
// alike. Every reader and writer of the core raises it or a kind derived from
// it; fileErrorMessage (file_error_message.h) tells the user in one call.

namespace listrel {

// What was being done with the file.
enum class FileAction : uint8_t {
    Open,       // opening it to read
    Read,       // reading what it holds
    Write,      // writing or replacing it
    MakeFolder, // making a folder
    Remove,     // removing it
};

// Why it failed.
enum class FileFault : uint8_t {
    // The system's reasons.
    Missing,          // nothing is there (ENOENT)
    NotAFolder,       // a file stands where a folder is needed (ENOTDIR)
    IsFolder,         // a folder stands where a file is needed
    IsPipe,           // a pipe (FIFO)
    IsDevice,         // a device
    NotRegularFile,   // anything else that is no file, such as a socket
    PermissionDenied, // EACCES, EPERM
    DiskFull,         // ENOSPC, EDQUOT
    ReadOnly,         // a read-only file system (EROFS)
    LinkLoop,         // symbolic links that lead in a circle (ELOOP)
    NameTooLong,      // ENAMETOOLONG
    SystemError,      // any other errno, kept in systemError()
    TooLarge,         // above MaxFileSize
    // The content's reasons.
    Damaged,      // content no writer of the program produces
    WrongVersion, // a data file of another version, kept in version()
    WrongKind,    // not the kind of file asked for
};

class FileError : public std::exception {
public:
    FileError(FileAction action, FileFault fault, QString path = {});
    // The system's reason `error` (an errno value).
    static FileError fromSystem(FileAction action, int error, QString path = {});

    FileAction action() const { return action_; }
    FileFault fault() const { return fault_; }
    const QString& path() const { return path_; }
    // The kind of file it was meant to be, when the reader knows it.
    std::optional<FileKind> kind() const { return kind_; }
    // The errno of a SystemError (and of the other system faults); 0 otherwise.
    int systemError() const { return systemError_; }
    // The version a file of a WrongVersion holds.
    int64_t version() const { return version_; }
    // What a reader found Damaged, for developers ("unknown record tag").
    const std::string& detail() const { return detail_; }

    // Nothing is there (as opposed to something there that cannot be used).
    bool missing() const { return fault_ == FileFault::Missing; }
    // A fault of what the file holds rather than of the file system.
    bool contentFault() const { return fault_ >= FileFault::Damaged; }

    // Readers of bytes learn only later whose bytes they were: the loader of
    // a file names it, and its kind where it knows one, before the error goes on.
    void setFile(const QString& path, std::optional<FileKind> kind);
    FileError& withVersion(int64_t version);
    FileError& withDetail(std::string detail);

    // In English, for the command line and developers: "PATH: cannot open: there is no such file".
    const char* what() const noexcept override { return what_.c_str(); }

private:
    void describe();

    FileAction action_;
    FileFault fault_;
    QString path_;
    std::optional<FileKind> kind_;
    int systemError_ = 0;
    int64_t version_ = 0;
    std::string detail_;
    std::string what_;
};

// The reason in English, without the file: "there is no such file".
std::string englishReason(const FileError& error);

// The kinds the readers and writers raise. They carry nothing of their own:
// each is a FileError with its action and fault set.

// A file that cannot be opened or is no file to read (from readWholeFile).
class FileOpenError : public FileError {
public:
    FileOpenError(FileFault fault, QString path) : FileError(FileAction::Open, fault, std::move(path)) {}
    explicit FileOpenError(const FileError& error) : FileError(error) {}
};

// A file that cannot be written (from writeFileAtomically).
class FileWriteError : public FileError {
public:
    explicit FileWriteError(const FileError& error) : FileError(error) {}
};

} // namespace listrel

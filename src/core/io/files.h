// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/file_error.h"
#include "model/byte_stream.h"

#include <QString>

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reading and atomic writing of the program's data files.

namespace listrel {

// The largest file any reader takes: far above what a household keeps, far
// below what would exhaust the memory of the machine.
inline constexpr int64_t MaxFileSize = int64_t{512} * 1024 * 1024;

// The whole content of the regular file at `path` (symbolic links are
// followed). Raises FileOpenError when it cannot be opened, is not a regular
// file or is larger than MaxFileSize, and StreamReadError when reading fails
// part-way. A pipe or device is refused at once, without reading from it.
std::string readWholeFile(const QString& path);

// Raises the FileOpenError readWholeFile would raise, without reading.
void checkReadableFile(const QString& path);

// The file at `path` of the kind `kind`, parsed by `parse` from its bytes;
// a fault of the content names the file and its kind.
template <class Parse>
auto readFileAs(const QString& path, std::optional<FileKind> kind, Parse&& parse)
{
    std::string bytes;
    try {
        bytes = readWholeFile(path);
        return parse(std::string_view(bytes));
    } catch (FileError& error) {
        error.setFile(path, kind);
        throw;
    }
}

// Makes the folder and the folders above it that are missing. Raises a
// FileError (MakeFolder) saying why not, NotAFolder when a file stands
// where one of them should be.
void makeFolder(const QString& path);

// Removes the file at `path`, when there is one. Raises a FileError (Remove).
void removeFile(const QString& path);

// The file system calls of an atomic write, one call a step, so that tests
// can fail any step or stop the writer there. Each does what the POSIX call
// of its name does, returning and setting errno the same way.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    virtual int open(const char* path, int flags, int mode);
    virtual int fchmod(int fd, mode_t mode);
    virtual long write(int fd, const char* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// Replaces the file at `path` with `bytes` so that it is always either the
// previous file or the new one, even when the process dies at any step:
// writes a new temporary file beside it (".NAME.XXXXXX.tmp", unique), syncs it
// to the disk, gives it the permission bits of the file it replaces (a new
// file gets those the umask allows), renames it over `path` and syncs the
// folder. A symbolic link is followed: its target is replaced and the link
// stays. Temporary files of the same target that a killed save left behind
// are removed first; so is one a concurrent save of the same target is still
// writing, whose rename then fails instead of overtaking this one.
// Raises FileWriteError when `path` names something that is not a regular
// file (a folder, device or pipe), and when a step fails, with the system's
// reason; a failure before the rename removes the temporary file.
void writeFileAtomically(const QString& path, std::string_view bytes);
void writeFileAtomically(const QString& path, std::string_view bytes, FileSystemCalls& calls);

// Makes a file's bytes and hands them to the sink in pieces.
using FileContent = std::function<void(const ByteSink&)>;
// The same, for a file made in pieces that is never held whole in memory.
// What `content` raises takes the temporary file away and is raised on.
void writeFileAtomically(const QString& path, const FileContent& content);
void writeFileAtomically(const QString& path, const FileContent& content, FileSystemCalls& calls);

} // namespace listrel

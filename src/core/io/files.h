#pragma once

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

// Whole-file reading and atomic writing of the program's data files.

namespace listrel {

class FileOpenError : public std::runtime_error {
public:
    FileOpenError(const QString& path, bool missing);
    const QString& path() const { return path_; }
    // The file does not exist (as opposed to existing but refusing to open).
    bool missing() const { return missing_; }

private:
    QString path_;
    bool missing_;
};

class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const QString& path, const QString& reason);
    const QString& path() const { return path_; }

private:
    QString path_;
};

// The whole content of the file. Raises FileOpenError when it cannot be
// opened and StreamReadError when reading fails part-way.
std::string readWholeFile(const QString& path);

// The file system calls of an atomic write, one call a step, so that tests
// can fail any step or stop the writer there. Each does what the POSIX call
// of its name does, returning and setting errno the same way.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    virtual int open(const char* path, int flags, int mode);
    virtual long write(int fd, const char* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// Writes `path`.tmp, syncs it to the disk and renames it over `path`, then
// syncs the folder. A failure before the rename removes the temporary file
// and raises FileWriteError; the previous file is as it was at every step,
// even when the process dies between two of them.
void writeFileAtomically(const QString& path, std::string_view bytes);
void writeFileAtomically(const QString& path, std::string_view bytes, FileSystemCalls& calls);

} // namespace listrel

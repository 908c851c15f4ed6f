// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/files.h"

#include "model/byte_stream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>

namespace listrel {

namespace {

// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The fault of something at a path that is not a regular file.
FileFault notARegularFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileFault::IsFolder;
    if (S_ISFIFO(mode))
        return FileFault::IsPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileFault::IsDevice;
    return FileFault::NotRegularFile;
}

FileOpenError openError(const QString& path)
{
    return FileOpenError(FileError::fromSystem(FileAction::Open, errno, path));
}

// Opens the regular file at `path` for reading, not above MaxFileSize; its size in `size`.
int openReadableFile(const QString& path, off_t& size)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer before it could be refused.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw openError(path);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const FileOpenError error = openError(path);
        ::close(fd);
        throw error;
    }
    if (!S_ISREG(info.st_mode) || info.st_size > MaxFileSize) {
        ::close(fd);
        throw FileOpenError(S_ISREG(info.st_mode) ? FileFault::TooLarge : notARegularFile(info.st_mode), path);
    }
    size = info.st_size;
    return fd;
}

} // namespace

void checkReadableFile(const QString& path)
{
    off_t size = 0;
    ::close(openReadableFile(path, size));
}

std::string readWholeFile(const QString& path)
{
    off_t size = 0;
    const Descriptor file(openReadableFile(path, size));

    // One byte more than the file's size, so that the end is seen without
    // growing; a file that grows while it is read is read on up to the cap.
    std::string bytes(static_cast<size_t>(size) + 1, '\0');
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > static_cast<size_t>(MaxFileSize))
                throw FileOpenError(FileFault::TooLarge, path);
            bytes.resize(std::min(2 * filled, static_cast<size_t>(MaxFileSize) + 1));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw StreamReadError(FileError::fromSystem(FileAction::Read, errno, path));
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

void makeFolder(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (error)
        throw FileError::fromSystem(FileAction::MakeFolder, error.value(), path);
}

void removeFile(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw FileError::fromSystem(FileAction::Remove, errno, path);
}

int FileSystemCalls::open(const char* path, int flags, int mode)
{
    return ::open(path, flags, mode);
}

int FileSystemCalls::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

long FileSystemCalls::write(int fd, const char* data, size_t size)
{
    return ::write(fd, data, size);
}

int FileSystemCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int FileSystemCalls::close(int fd)
{
    return ::close(fd);
}

int FileSystemCalls::rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

int FileSystemCalls::unlink(const char* path)
{
    return ::unlink(path);
}

namespace {

// What the writer raises for the errno of a step that failed.
FileWriteError writeError(const QString& path)
{
    return FileWriteError(FileError::fromSystem(FileAction::Write, errno, path));
}

// As many links as the system itself follows before it gives up (Linux: 40).
constexpr int MaxLinksFollowed = 40;
constexpr qsizetype TemporaryTagLength = 6;
const QString TemporarySuffix = QStringLiteral(".tmp");

// The file a path names once its symbolic links are followed, absolute. A
// link to nothing names the file it would point to.
QString followLinks(const QString& path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
        const QByteArray name = QFile::encodeName(current);
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length == target.size())
            errno = ENAMETOOLONG;
        if (length < 0 || length == target.size())
            throw writeError(path);
        target.truncate(length);
        current = QFileInfo(QFileInfo(current).dir(), QFile::decodeName(target)).absoluteFilePath();
    }
    errno = ELOOP;
    throw writeError(path);
}

// ".database.dat.Xy3kQ9.tmp" beside "database.dat".
QString temporaryName(const QString& fileName)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (qsizetype i = 0; i < TemporaryTagLength; ++i)
        tag += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return QLatin1Char('.') + fileName + QLatin1Char('.') + tag + TemporarySuffix;
}

bool isTemporaryOf(const QString& entry, const QString& fileName)
{
    const QString prefix = QLatin1Char('.') + fileName + QLatin1Char('.');
    if (entry.size() != prefix.size() + TemporaryTagLength + TemporarySuffix.size() || !entry.startsWith(prefix)
        || !entry.endsWith(TemporarySuffix))
        return false;
    const QStringView tag = QStringView(entry).mid(prefix.size(), TemporaryTagLength);
    return std::all_of(tag.begin(), tag.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; });
}

// Removes what saves of `target` that were killed half-way left behind.
// Earlier versions of the program used the fixed name "NAME.tmp".
void removeStaleTemporaries(FileSystemCalls& calls, const QFileInfo& target)
{
    const QDir folder = target.dir();
    const QString fileName = target.fileName();
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (isTemporaryOf(entry, fileName) || entry == fileName + TemporarySuffix)
            calls.unlink(QFile::encodeName(folder.filePath(entry)).constData());
    }
}

// Creates a new temporary file beside `target`; -1 with errno set when none can be made.
int createTemporary(FileSystemCalls& calls, const QFileInfo& target, int mode, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QFile::encodeName(target.dir().filePath(temporaryName(target.fileName())));
        const int fd = calls.open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes all of `bytes`, going on after the short writes a file may make.
bool writeAll(FileSystemCalls& calls, int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const long written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = ENOSPC; // a file takes nothing only when the disk is full
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself survive a power loss. The file is whole by now
// either way, so a folder that cannot be synced does not fail the write.
void syncFolder(FileSystemCalls& calls, const QFileInfo& target)
{
    const int fd =
        calls.open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    calls.fsync(fd);
    calls.close(fd);
}

} // namespace

void writeFileAtomically(const QString& path, std::string_view bytes)
{
    FileSystemCalls calls;
    writeFileAtomically(path, bytes, calls);
}

void writeFileAtomically(const QString& path, std::string_view bytes, FileSystemCalls& calls)
{
    writeFileAtomically(
        path, [bytes](const ByteSink& sink) { sink(bytes); }, calls);
}

void writeFileAtomically(const QString& path, const FileContent& content)
{
    FileSystemCalls calls;
    writeFileAtomically(path, content, calls);
}

void writeFileAtomically(const QString& path, const FileContent& content, FileSystemCalls& calls)
{
    const QFileInfo target(followLinks(path));
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        throw FileWriteError(FileError(FileAction::Write, notARegularFile(existing.st_mode), path));

    removeStaleTemporaries(calls, target);
    // Only the owner can read the temporary file until it has the bits of the one it replaces.
    QByteArray temporary;
    const int fd = createTemporary(calls, target, exists ? 0600 : 0666, temporary);
    if (fd < 0)
        throw writeError(path);

    // Until the rename the previous file is untouched: a failure only has to
    // take the temporary file away.
    const auto discard = [&](bool stillOpen) {
        const FileWriteError error = writeError(path);
        if (stillOpen)
            calls.close(fd);
        calls.unlink(temporary.constData());
        throw error;
    };
    if (exists && calls.fchmod(fd, existing.st_mode & 07777) != 0)
        discard(true);
    // Whatever `content` raises passes on, and takes the temporary file away first.
    struct Abandon {
        FileSystemCalls& calls;
        int fd;
        const char* name;
        bool made = false;
        ~Abandon()
        {
            if (!made) {
                calls.close(fd);
                calls.unlink(name);
            }
        }
    } abandon{calls, fd, temporary.constData()};
    // After a failed write the rest of the content is made but not written.
    int writeFault = 0;
    content([&](std::string_view piece) {
        if (writeFault == 0 && !writeAll(calls, fd, piece))
            writeFault = errno;
    });
    abandon.made = true;
    errno = writeFault;
    if (writeFault != 0 || calls.fsync(fd) != 0)
        discard(true);
    if (calls.close(fd) != 0 || calls.rename(temporary.constData(), targetName.constData()) != 0)
        discard(false);
    syncFolder(calls, target);
}

} // namespace listrel

#include "io/files.h"

#include "model/byte_stream.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace listrel {

FileOpenError::FileOpenError(const QString& path, bool missing)
    : std::runtime_error("cannot open " + path.toStdString())
    , path_(path)
    , missing_(missing)
{
}

FileWriteError::FileWriteError(const QString& path, const QString& reason)
    : std::runtime_error("cannot write " + path.toStdString() + ": " + reason.toStdString())
    , path_(path)
{
}

std::string readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileOpenError(path, !QFileInfo::exists(path));
    std::string bytes;
    const qint64 size = file.size();
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        if (file.read(bytes.data(), size) != size)
            throw StreamReadError("cannot read " + path.toStdString());
    } else {
        // Files that report no size (pipes, some virtual files) are read to the end.
        const QByteArray all = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw StreamReadError("cannot read " + path.toStdString());
        bytes.assign(all.constData(), static_cast<size_t>(all.size()));
    }
    return bytes;
}

int FileSystemCalls::open(const char* path, int flags, int mode)
{
    return ::open(path, flags, mode);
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

QString lastErrorText()
{
    return QString::fromStdString(std::system_category().message(errno));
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
void syncFolder(FileSystemCalls& calls, const QString& path)
{
    const int fd = calls.open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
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
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".tmp";
    // A temporary file left by a process that died is simply written over.
    const int fd = calls.open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw FileWriteError(path, lastErrorText());

    // Until the rename the previous file is untouched: a failure only has to
    // take the temporary file away.
    const auto discard = [&](bool stillOpen) {
        const FileWriteError error(path, lastErrorText());
        if (stillOpen)
            calls.close(fd);
        calls.unlink(temporary.constData());
        throw error;
    };
    if (!writeAll(calls, fd, bytes) || calls.fsync(fd) != 0)
        discard(true);
    if (calls.close(fd) != 0 || calls.rename(temporary.constData(), target.constData()) != 0)
        discard(false);
    syncFolder(calls, path);
}

} // namespace listrel

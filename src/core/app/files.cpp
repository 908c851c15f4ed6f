#include "files.h"

#include "model/byte_stream.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

void writeFileAtomically(const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileWriteError(path, file.errorString());
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileWriteError(path, reason);
    }
    if (!file.commit())
        throw FileWriteError(path, file.errorString());
}

} // namespace listrel

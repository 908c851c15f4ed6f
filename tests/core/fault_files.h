// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/random_bytes.h"
#include "io/files.h"
#include "model/byte_stream.h"
#include "text/message_ids.h"
#include "text/texts.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Files with every fault a file can have, for the tables that put them
// through the program's open, import and save: each with the reason its
// message gives.

namespace listrel::test {

struct FaultFile {
    const char* fault;
    QString path;
    // The reason the message gives after the file.
    QString reason;
    // What a save meets instead of the file system itself (an errno the
    // writer's system calls fail with); none for the real one.
    int failingCall = 0;
};

// The path of NAME.`extension` in `folder`.
inline QString faultPath(const QString& folder, const char* name, const QString& extension)
{
    return QDir(folder).filePath(QLatin1String(name) + "." + extension);
}

// In `folder`, named NAME.`extension`: a folder, a pipe, symbolic links that
// lead in a circle and a link to `device`, which no file is.
inline std::vector<FaultFile> makeNoFiles(const QString& folder, const QString& extension, const char* device,
                                          const Texts& texts)
{
    const auto name = [&](const char* base) { return faultPath(folder, base, extension); };
    QDir(folder).mkdir("folder." + extension);
    ::mkfifo(QFile::encodeName(name("pipe")).constData(), 0600);
    QFile::link(name("loop"), name("loop"));
    QFile::link(device, name("device"));
    return {
        {"folder", name("folder"), texts.text(msg::FaultIsFolder)},
        {"pipe", name("pipe"), texts.text(msg::FaultIsPipe)},
        {"symlink loop", name("loop"), texts.text(msg::FaultLinkLoop)},
        {"device", name("device"), texts.text(msg::FaultIsDevice)},
    };
}

// In `folder`, a file named NAME.`extension` for each fault a file to read can have.
inline std::vector<FaultFile> makeReadFaults(const QString& folder, const QString& extension, const Texts& texts)
{
    std::vector<FaultFile> faults = {
        {"missing", faultPath(folder, "missing", extension), texts.text(msg::FaultMissing)}};
    const std::vector<FaultFile> noFiles = makeNoFiles(folder, extension, "/dev/zero", texts);
    faults.insert(faults.end(), noFiles.begin(), noFiles.end());
    const QString huge = faultPath(folder, "huge", extension);
    writeFileAtomically(huge, "");
    EXPECT_TRUE(QFile::resize(huge, MaxFileSize + 1)); // sparse: takes no room
    faults.push_back({"too large", huge, "The file is larger than the program reads (512 MB)."});
    const QString damaged = faultPath(folder, "damaged", extension);
    writeFileAtomically(damaged, randomBytes(300, 29));
    faults.push_back({"damaged", damaged, texts.text(msg::FaultDamaged)});
    return faults;
}

// A file at `path` of version 2001 with `content` of the version that reads.
inline FaultFile makeWrongVersion(const QString& path, const std::string& content)
{
    ByteWriter version;
    version.i32(2001);
    writeFileAtomically(path, version.bytes() + content.substr(4));
    return {"wrong version", path, "Another version of the program wrote it (version 2001)."};
}

// In `folder`, a place named NAME.`extension` for each fault of the file
// system a file to write can meet there.
inline std::vector<FaultFile> makeWriteFaults(const QString& folder, const QString& extension, const Texts& texts)
{
    std::vector<FaultFile> faults = {
        {"missing folder", QDir(folder).filePath("gone/list." + extension), texts.text(msg::FaultMissing)}};
    const std::vector<FaultFile> noFiles = makeNoFiles(folder, extension, "/dev/full", texts);
    faults.insert(faults.end(), noFiles.begin(), noFiles.end());
    return faults;
}

// The full and read-only file systems tests/core/mounted_faults.sh mounts,
// as the faults of a file `name` to write there; none without them.
inline std::vector<FaultFile> mountedWriteFaults(const QString& name, const Texts& texts)
{
    std::vector<FaultFile> faults;
    if (const QString full = qEnvironmentVariable("LISTREL_FULL_FOLDER"); !full.isEmpty())
        faults.push_back({"full disk (tmpfs)", full + "/" + name, texts.text(msg::FaultDiskFull)});
    if (const QString readOnly = qEnvironmentVariable("LISTREL_READ_ONLY_FOLDER"); !readOnly.isEmpty())
        faults.push_back({"read-only (mount)", readOnly + "/" + name, texts.text(msg::FaultReadOnly)});
    return faults;
}

} // namespace listrel::test

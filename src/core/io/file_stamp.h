// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// What tells one version of a file from another without reading it. Every
// save of the program renames a new file into place, so each gets a new
// inode; another program's save changes the size, the time or the inode.

namespace listrel {

struct FileStamp {
    bool exists = false;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    uint64_t device = 0;
    uint64_t inode = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path`, a symbolic link followed; a stamp of
// nothing when there is no file.
FileStamp stampOf(const QString& path);

} // namespace listrel

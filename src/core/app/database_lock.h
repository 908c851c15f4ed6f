// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

#include <optional>

// One copy of the program per database: a lock file beside the database
// ("database.dat.lock") names the process that holds it. A lock left by a
// process that has ended is taken over; one held by a running process is
// never, however old.

namespace listrel {

class DatabaseLock {
public:
    explicit DatabaseLock(const QString& databasePath);

    // True when this process holds the lock now.
    bool acquire();

    // The process that holds the lock, when acquire() failed.
    struct Holder {
        qint64 pid = 0;
        QString host;
    };
    std::optional<Holder> holder() const;

private:
    QLockFile file_;
};

} // namespace listrel

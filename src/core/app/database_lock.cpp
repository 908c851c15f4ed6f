// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/database_lock.h"

namespace listrel {

DatabaseLock::DatabaseLock(const QString& databasePath) : file_(databasePath + QStringLiteral(".lock"))
{
    // A session lasts hours: only the end of its process makes a lock stale.
    file_.setStaleLockTime(0);
}

bool DatabaseLock::acquire()
{
    return file_.isLocked() || file_.tryLock(0);
}

std::optional<DatabaseLock::Holder> DatabaseLock::holder() const
{
    Holder holder;
    QString application;
    if (!file_.getLockInfo(&holder.pid, &holder.host, &application))
        return std::nullopt;
    return holder;
}

} // namespace listrel

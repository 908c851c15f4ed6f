// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// Names of the files the program keeps beside one of its own: a file set
// aside, a backup, a copy saved in a conflict.

namespace listrel {

// `path` with `mark` put before its last extension: "/d/database.dat" and
// ".conflict-2026-01-02-030405" give "/d/database.conflict-2026-01-02-030405.dat".
QString markedName(const QString& path, const QString& mark);

// A moment as file names carry it: "2026-01-02-030405".
QString fileTimeMark(const QDateTime& moment);

} // namespace listrel

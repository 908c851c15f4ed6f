// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/file_names.h"

#include <QFileInfo>

namespace listrel {

QString markedName(const QString& path, const QString& mark)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    return file.path() + QLatin1Char('/') + file.completeBaseName() + mark
        + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QString fileTimeMark(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tool.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// Runs listrel-tool's commands in-process and reads and writes the files they work on.

namespace listrel::tool::test {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

inline ToolRun runToolWith(std::initializer_list<std::string> args)
{
    const std::vector<std::string> arguments(args);
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = runTool(arguments, out, err);
    return {exitCode, out.str(), err.str()};
}

inline std::string pathOf(const QString& path)
{
    return path.toStdString();
}

inline void writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

inline std::string readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// A folder of one test's own for the files the commands read and write.
struct Folder {
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }
    std::string path(const char* name) const { return pathOf(file(name)); }
};

} // namespace listrel::tool::test

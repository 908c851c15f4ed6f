// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/database_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace listrel {
namespace {

TEST(DatabaseLock, OneHolderAtATimeNamedByItsProcess)
{
    QTemporaryDir dir;
    const QString database = dir.filePath("database.dat");
    auto first = std::make_unique<DatabaseLock>(database);
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(QFile::exists(database + ".lock"));

    DatabaseLock second(database);
    EXPECT_FALSE(second.acquire());
    const auto holder = second.holder();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->pid, QCoreApplication::applicationPid());
    EXPECT_EQ(holder->host, QSysInfo::machineHostName());

    first.reset();
    EXPECT_TRUE(second.acquire()) << "free once the holder lets go";
}

TEST(DatabaseLock, TheLockOfAProcessThatEndedIsTakenOver)
{
    QTemporaryDir dir;
    const QString database = dir.filePath("database.dat");
    // A process that has ended leaves its pid behind, as a killed copy of the program does.
    QProcess ended;
    ended.start("/bin/true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile lock(database + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nlistrel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    DatabaseLock taker(database);
    EXPECT_TRUE(taker.acquire());
    EXPECT_FALSE(DatabaseLock(database).acquire());
}

} // namespace
} // namespace listrel

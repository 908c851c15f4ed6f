// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_download.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The download and the test server run on the event loop of an application.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qRegisterMetaType<listrel::DownloadResult>();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

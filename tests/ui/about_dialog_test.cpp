// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"
#include "app/properties.h"
#include "io/files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace listrel {
namespace {

// Receives the links the dialog opens instead of the desktop.
class OpenedLinks : public QObject {
    Q_OBJECT

public:
    OpenedLinks() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedLinks() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

struct Shown {
    QString title, product, version, dataFolder, database;
    bool selectable = false;
};

// Opens the dialog, notes what it shows, presses Open Folder and then OK.
Shown showAbout(const PProperties& props)
{
    ui::AboutDialog dialog(props.texts());
    Shown shown;
    QTimer::singleShot(0, &dialog, [&] {
        const auto text = [&](const char* name) { return dialog.findChild<QLabel*>(name)->text(); };
        shown = {
            dialog.windowTitle(),
            text("productLabel"),
            text("versionLabel"),
            text("dataFolderLabel"),
            text("databaseLabel"),
            bool(dialog.findChild<QLabel*>("dataFolderLabel")->textInteractionFlags() & Qt::TextSelectableByMouse)};
        QTest::mouseClick(dialog.findChild<QPushButton*>("openFolderButton"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    dialog.execute(props.databaseFile());
    return shown;
}

TEST(About, NamesTheProgramAndTheFolderToBackUp)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1"));
    PProperties props;
    props.Language.load(readWholeFile(QStringLiteral(LISTREL_PROGRAM_DIR "/language.lng")));
    props.DataDir = QStringLiteral("/home/ann/.local/share/Brenvik/Listrel/");
    OpenedLinks links;

    const Shown shown = showAbout(props);
    EXPECT_EQ(shown.title, "About Tolma Listrel");
    EXPECT_EQ(shown.product, "Tolma Listrel");
    EXPECT_EQ(shown.version, "Version 0.1");
    EXPECT_EQ(shown.dataFolder, "/home/ann/.local/share/Brenvik/Listrel");
    EXPECT_EQ(shown.database, "/home/ann/.local/share/Brenvik/Listrel/database.dat");
    EXPECT_TRUE(shown.selectable);
    EXPECT_EQ(links.urls, QList<QUrl>{QUrl::fromLocalFile("/home/ann/.local/share/Brenvik/Listrel")});

    // A database named on the command line: its folder is the one to back up.
    props.CommandLineDatabase = QStringLiteral("/tmp/trial/week.dat");
    const Shown other = showAbout(props);
    EXPECT_EQ(other.dataFolder, "/tmp/trial");
    EXPECT_EQ(other.database, "/tmp/trial/week.dat");
}

} // namespace
} // namespace listrel

#include "about_dialog_test.moc"

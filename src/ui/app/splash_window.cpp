// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash_window.h"

#include "app/startup.h"
#include "main_window.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "text/message_ids.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

// The picture lives in the resources of the ui library, which a static
// link would otherwise leave out.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace listrel::ui {

namespace {
constexpr int SplashWidth = 433;
constexpr int SplashHeight = 293;
constexpr int SplashMilliseconds = 1800;
} // namespace

SplashWindow::SplashWindow(PProperties& props, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , props_(props)
    , texts_(props.texts())
{
    setObjectName(QStringLiteral("SplashWindow"));
    setWindowTitle(QStringLiteral("Tolma Culinor"));
    setFixedSize(SplashWidth, SplashHeight);
    initResources();
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("splashPicture"));
    picture->setPixmap(QPixmap(QStringLiteral(":/splash.jpg")));
    picture->setScaledContents(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);

    handOverTimer_.setSingleShot(true);
    handOverTimer_.setInterval(SplashMilliseconds);
    connect(&handOverTimer_, &QTimer::timeout, this, &SplashWindow::handOver);
}

bool SplashWindow::loadLanguage(const QString& programDir)
{
    props_.ProgramDir = QDir(programDir).absolutePath() + QLatin1Char('/');
    SettingsFile settings(userSettingsFile());
    settings.read();
    props_.LanguageOffset = readLanguageOffset(settings.main());
    props_.ProductName = "Tolma Listrel";

    const LanguageLoad load = loadLanguageFile(props_);
    if (load.problem) {
        // No text of the file can be trusted: the one message is the program's own, in English.
        std::fprintf(stderr, "%s\n", qPrintable(*load.problem));
        MessageBox::show(this, MessageBox::Icon::Error, programName(), *load.problem);
        return false;
    }
    if (load.stoppedBecause)
        MessageBox::show(this, MessageBox::Icon::Error, programName(), shownText(*load.stoppedBecause));
    // A language the file does not know would leave every text missing; the
    // replacement is what the settings keep from now on.
    if (load.languageReplaced)
        MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::LanguageReplaced));
    return true;
}

void SplashWindow::start(MainWindow& mainWindow)
{
    mainWindow_ = &mainWindow;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    handOverTimer_.start();
}

void SplashWindow::handOver()
{
    handOverTimer_.stop();
    hide();
    if (mainWindow_->prepare())
        mainWindow_->show();
    else
        QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/database_lock.h"
#include "app/document_handover.h"
#include "app/main_window.h"
#include "app/program_folders.h"
#include "app/splash_window.h"
#include "app/termination_signals.h"
#include "exchange/web_link_dialog.h"
#include "platform/file_error_box.h"
#include "platform/keychain_secret_store.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cstdio>
#include <utility>

namespace {

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

// The program's options and the document to open.
class CommandLine {
public:
    CommandLine() : help_(parser_.addHelpOption()), version_(parser_.addVersionOption())
    {
        parser_.setApplicationDescription(QStringLiteral("Plans grocery shopping, keeps recipes and plans meals."));
        parser_.addOption(database_);
        parser_.addPositionalArgument(
            QStringLiteral("document"),
            QStringLiteral("A grocery list (.glx), recipe file (.rdat), MealMaster file (.mmf) or saved web page "
                           "(.html, .htm) to open, in any letter case, or the address of a recipe page (http or "
                           "https) to import."),
            QStringLiteral("[document]"));
    }

    // Answers --help and --version, which end the process, before the
    // program needs a display.
    void answerQuestions(int& argc, char* argv[])
    {
        const QCoreApplication early(argc, argv);
        parser_.parse(QCoreApplication::arguments());
        if (parser_.isSet(help_))
            parser_.showHelp();
        if (parser_.isSet(version_))
            parser_.showVersion();
    }

    // Reads what the window system left of the arguments; a wrong one ends the process.
    void process(const QCoreApplication& app) { parser_.process(app); }

    // The database named with --database, absolute; empty without one.
    QString database() const
    {
        const QString file = parser_.value(database_);
        return file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    }

    QString document() const { return parser_.positionalArguments().value(0); }

private:
    QCommandLineParser parser_;
    const QCommandLineOption help_;
    const QCommandLineOption version_;
    const QCommandLineOption database_{
        QStringLiteral("database"),
        QStringLiteral("Runs on the database <file> instead of %1database.dat.").arg(dataDir()),
        QStringLiteral("file")};
};

// Says, on standard error and in a box, that another copy has the database open.
void tellDatabaseInUse(const listrel::PProperties& props, const listrel::DatabaseLock& lock)
{
    using namespace listrel;
    const std::optional<DatabaseLock::Holder> holder = lock.holder();
    QString process = holder ? QString::number(holder->pid) : QStringLiteral("?");
    if (holder && holder->host != QSysInfo::machineHostName())
        process += QStringLiteral(", ") + holder->host;
    const QString text = props.texts().text(msg::DatabaseInUse).arg(props.databaseFile(), process);
    std::fprintf(stderr, "%s\n", qPrintable(text));
    ui::MessageBox::show(nullptr, ui::MessageBox::Icon::Error, ui::programName(), text);
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace listrel;

    QApplication::setApplicationName(QStringLiteral("Listrel"));
    QApplication::setOrganizationName(QStringLiteral("Brenvik"));
    QApplication::setApplicationVersion(QStringLiteral(LISTREL_VERSION));
    CommandLine commandLine;
    commandLine.answerQuestions(argc, argv);

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(LISTREL_APP_ID));
    commandLine.process(app);
    const ui::TerminationSignals terminationSignals;

    PProperties props;
    props.DataDir = dataDir();
    props.CommandLineDatabase = commandLine.database();

    const QString executableDir = QCoreApplication::applicationDirPath();
    ui::SplashWindow splash(props);
    if (!splash.loadLanguage(findProgramDir(executableDir)))
        return 1;
    if (const auto error = prepareDataFolder(props, executableDir)) {
        ui::showFileError(nullptr, *error, props.texts());
        return 1;
    }
    DatabaseLock lock(props.databaseFile());
    const QString handOver = ui::handOverName(props.databaseFile());
    if (!lock.acquire()) {
        const QString document = commandLine.document();
        const QString handed = ui::isAddressArgument(document) ? document : QFileInfo(document).absoluteFilePath();
        if (!document.isEmpty() && ui::handOverDocument(handOver, handed))
            return 0;
        tellDatabaseInUse(props, lock);
        return 1;
    }
    ui::DocumentReceiver receiver;
    receiver.listen(handOver);

    ui::KeychainSecretStore keychain;
    QString document = commandLine.document();
    // A restored backup starts the windows again on the restored database.
    for (;;) {
        ui::MainWindow mainWindow(props, keychain);
        QObject::connect(&receiver, &ui::DocumentReceiver::documentReceived, &mainWindow,
                         &ui::MainWindow::openHandedDocument);
        mainWindow.setCommandLineDocument(std::exchange(document, QString()));
        splash.start(mainWindow);
        const int status = QApplication::exec();
        mainWindow.finish();
        if (status != 0 || !mainWindow.restartWanted())
            return status;
    }
}

#include "app/main_window.h"
#include "app/message_box_prompter.h"
#include "app/program_folders.h"
#include "app/splash_window.h"
#include "platform/keychain_secret_store.h"
#include "platform/message_box.h"
#include "text/text_codec.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    using namespace listrel;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Listrel"));
    QApplication::setOrganizationName(QStringLiteral("Brenvik"));

    PProperties props;
    ui::MessageBoxPrompter prompter(props);
    props.prompter = &prompter;
    props.DataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');

    const QString executableDir = QCoreApplication::applicationDirPath();
    ui::TfrmBild splash(props);
    if (!splash.FormCreate(findProgramDir(executableDir)))
        return 1;
    if (const auto error = prepareDataFolder(props, executableDir)) {
        ui::MessageBox::show(nullptr, ui::MessageBox::Icon::Error, fromCp1252(props.ProductName), fromCp1252(*error));
        return 1;
    }
    ui::KeychainSecretStore keychain;
    ui::TfrmMain mainWindow(props, keychain);
    mainWindow.setCommandLineDocument(QCoreApplication::arguments().value(1));
    splash.start(mainWindow);
    const int status = QApplication::exec();
    mainWindow.FormDestroy();
    return status;
}

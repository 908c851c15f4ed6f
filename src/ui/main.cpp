#include "app/main_window.h"
#include "app/message_box_prompter.h"
#include "app/splash_window.h"
#include "platform/keychain_secret_store.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Listrel"));
    QApplication::setOrganizationName(QStringLiteral("Brenvik"));

    listrel::PProperties props;
    listrel::ui::MessageBoxPrompter prompter(props);
    props.prompter = &prompter;

    listrel::ui::TfrmBild splash(props);
    if (!splash.FormCreate(QCoreApplication::applicationDirPath()))
        return 1;
    listrel::ui::KeychainSecretStore keychain;
    listrel::ui::TfrmMain mainWindow(props, keychain);
    mainWindow.setCommandLineDocument(QCoreApplication::arguments().value(1));
    splash.start(mainWindow);
    const int status = QApplication::exec();
    mainWindow.FormDestroy();
    return status;
}

#pragma once

#include "app/main_window.h"
#include "app/message_box_prompter.h"
#include "app/splash_window.h"
#include "platform/message_box.h"
#include "qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace listrel::test {

// A program folder holding the shipped language file, and the program's
// windows started from it the way the program starts them, with message
// boxes recorded instead of shown.
class ProgramFixture {
public:
    ProgramFixture()
    {
        QFile::copy(QStringLiteral(LISTREL_PROGRAM_DIR "/language.lng"), path("language.lng"));
        props.prompter = &prompter;
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Splash creation; false when the program would end there.
    bool create() { return splash.FormCreate(folder.path()); }

    // Creation and the main window's show handler.
    bool start()
    {
        if (!create())
            return false;
        main = std::make_unique<ui::TfrmMain>(props);
        return main->FormShow();
    }

    QTemporaryDir folder;
    ui::MessageBox::Script boxes;
    PProperties props;
    ui::MessageBoxPrompter prompter{props};
    ui::TfrmBild splash{props};
    std::unique_ptr<ui::TfrmMain> main;
};

} // namespace listrel::test

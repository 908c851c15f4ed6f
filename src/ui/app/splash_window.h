// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"

#include <QTimer>
#include <QWidget>

namespace listrel::ui {

class MainWindow;

// The splash window: shown first, it makes the application state ready
// (program directory, language) and after 1800 ms hands over to the main window.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(PProperties& props, QWidget* parent = nullptr);

    // Reads the language setting and the language file. False when the
    // program cannot go on; the user has been told why, in one message.
    bool loadLanguage(const QString& programDir);

    // Shows the splash; when its time is up the main window takes over.
    void start(MainWindow& mainWindow);

private:
    void handOver();

    PProperties& props_;
    Texts texts_;
    QTimer handOverTimer_;
    MainWindow* mainWindow_ = nullptr;
};

} // namespace listrel::ui

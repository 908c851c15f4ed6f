// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"

#include <QObject>

class QWidget;

namespace listrel::ui {

class HelpWindow;

// The program's manual in its help window, the credits, and feedback by
// mail. F1 in a dialog the manual describes opens the manual at its section.
// Only feedback and the help window's "Open in Browser" go to the desktop.
class HelpCommands : public QObject {
    Q_OBJECT

public:
    // Where feedback goes; a packager may change it.
    static constexpr const char* FeedbackAddress = "listrel@brenvik.example";

    HelpCommands(PProperties& props, QWidget* window);

    // The manual of the current language.
    void showContents();
    // How to get recipes into the program: a section of the manual.
    void showRecipeSources();
    // The chapter of the manual on one page of the main window, by its file name.
    void showChapter(const QString& page);
    void showCredits();
    // Opens the user's mail program with a message to the maker.
    void sendFeedback();

protected:
    // F1 in a dialog opens the manual at that dialog's section.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `page` of the current language's manual, at the section `anchor` if not empty.
    void showPage(const QString& page, const QString& anchor = {});
    void showError(const QString& text);

    PProperties& props_;
    Texts texts_;
    QWidget* window_;
    // Created on first use and kept, with its history.
    HelpWindow* helpWindow_ = nullptr;
};

} // namespace listrel::ui

#pragma once

#include "app/properties.h"

#include <QObject>

class QWidget;

namespace listrel::ui {

// The program's help pages in the browser, the credits, and feedback by
// mail. Links go to the desktop only when the user picks one of these.
class HelpCommands : public QObject {
    Q_OBJECT

public:
    // Where feedback goes; a packager may change it.
    static constexpr const char* FeedbackAddress = "listrel@brenvik.example";

    HelpCommands(PProperties& props, QWidget* window);

    void mnuContentsClick();
    // How to get recipes into the program: a page of the help.
    void mnuDownloadRecipesClick();
    void mnuCreditsClick();
    // Opens the user's mail program with a message to the maker.
    void mnuFeedbackClick();

private:
    void showPage(const QString& page);
    void showError(const QString& text);

    PProperties& props_;
    QWidget* window_;
};

} // namespace listrel::ui

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace listrel::ui {

// Every file dialog of the program goes through here. While a
// FileDialog::Script is alive (in tests), dialogs are recorded instead of
// shown and take the script's answers in turn (none left: cancelled).
class FileDialog {
public:
    struct Shown {
        QString title;
        QString filter;
    };

    class Script {
    public:
        explicit Script(QStringList answers = {});
        ~Script();
        Script(const Script&) = delete;
        Script& operator=(const Script&) = delete;

        const QList<Shown>& shown() const { return shown_; }

    private:
        friend class FileDialog;
        QString answer(const QString& title, const QString& filter);
        QStringList answers_;
        QList<Shown> shown_;
    };

    // The chosen existing file, or an empty text when the user cancelled.
    // `filter` in the form "Description (*.ext)".
    static QString getOpenFileName(QWidget* parent, const QString& title, const QString& filter);
    // The file to write, confirmed by the user when it exists already; an
    // empty text when cancelled. A name without an extension gets `defaultSuffix`.
    static QString getSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& defaultSuffix);

private:
    static Script* script_;
};

} // namespace listrel::ui

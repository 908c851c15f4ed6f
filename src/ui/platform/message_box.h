#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace listrel::ui {

// Every message box of the program goes through here. While a
// MessageBox::Script is alive (in tests), boxes are recorded instead of shown.
class MessageBox {
public:
    enum class Icon { Information, Warning, Error, Question };

    struct Shown {
        Icon icon;
        QString title;
        QString text;
    };

    class Script {
    public:
        Script();
        ~Script();
        Script(const Script&) = delete;
        Script& operator=(const Script&) = delete;

        const QList<Shown>& shown() const { return shown_; }

    private:
        friend class MessageBox;
        QList<Shown> shown_;
    };

    // A box with an OK button. CR LF and lone CRs in the text become line breaks.
    static void show(QWidget* parent, Icon icon, const QString& title, const QString& text);

private:
    static Script* script_;
};

} // namespace listrel::ui

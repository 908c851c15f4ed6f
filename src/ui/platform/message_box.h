#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace listrel::ui {

// Every message box and question of the program goes through here. While a
// MessageBox::Script is alive (in tests), boxes are recorded instead of
// shown and questions take the script's answers (No when none is left).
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
        explicit Script(QList<bool> answers = {});
        ~Script();
        Script(const Script&) = delete;
        Script& operator=(const Script&) = delete;

        const QList<Shown>& shown() const { return shown_; }

    private:
        friend class MessageBox;
        QList<bool> answers_;
        QList<Shown> shown_;
    };

    // A box with an OK button. CR LF and lone CRs in the text become line breaks.
    static void show(QWidget* parent, Icon icon, const QString& title, const QString& text);
    // A Yes/No question (the question icon unless told otherwise); true for Yes.
    static bool ask(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::Question);

private:
    static Script* script_;
};

} // namespace listrel::ui

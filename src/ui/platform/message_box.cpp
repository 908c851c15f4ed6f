#include "message_box.h"

#include <QMessageBox>

namespace listrel::ui {

MessageBox::Script* MessageBox::script_ = nullptr;

namespace {

QString displayText(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).remove(QLatin1Char('\r'));
}

QMessageBox::Icon toQt(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBox::Icon::Error:
        return QMessageBox::Critical;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageBox::Script::Script(QList<bool> answers)
    : answers_(std::move(answers))
{
    script_ = this;
}

MessageBox::Script::~Script()
{
    script_ = nullptr;
}

void MessageBox::show(QWidget* parent, Icon icon, const QString& title, const QString& text)
{
    if (script_) {
        script_->shown_.append({icon, title, displayText(text)});
        return;
    }
    QMessageBox box(toQt(icon), title, displayText(text), QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBox::ask(QWidget* parent, const QString& title, const QString& text, Icon icon)
{
    if (script_) {
        script_->shown_.append({icon, title, displayText(text)});
        return !script_->answers_.isEmpty() && script_->answers_.takeFirst();
    }
    QMessageBox box(toQt(icon), title, displayText(text), QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

} // namespace listrel::ui

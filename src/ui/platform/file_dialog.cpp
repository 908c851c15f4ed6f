#include "file_dialog.h"

#include <QDialog>
#include <QFileDialog>

namespace listrel::ui {

FileDialog::Script* FileDialog::script_ = nullptr;

FileDialog::Script::Script(QStringList answers)
    : answers_(std::move(answers))
{
    script_ = this;
}

FileDialog::Script::~Script()
{
    script_ = nullptr;
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& filter)
{
    if (script_)
        return script_->answer(title, filter);
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& defaultSuffix)
{
    if (script_)
        return script_->answer(title, filter);
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString FileDialog::Script::answer(const QString& title, const QString& filter)
{
    shown_.append({title, filter});
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

} // namespace listrel::ui

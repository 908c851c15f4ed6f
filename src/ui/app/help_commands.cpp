// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_commands.h"

#include "credits_window.h"
#include "help_window.h"
#include "mail/mailto_link.h"
#include "manual_sections.h"
#include "platform/desktop_links.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSysInfo>
#include <QUrl>

namespace listrel::ui {

HelpCommands::HelpCommands(PProperties& props, QWidget* window)
    : QObject(window)
    , props_(props)
    , texts_(props.texts())
    , window_(window)
{
    qApp->installEventFilter(this);
}

void HelpCommands::showContents()
{
    showPage(QStringLiteral("index.html"));
}

void HelpCommands::showRecipeSources()
{
    showPage(QStringLiteral("exchange.html"), QStringLiteral("sources"));
}

void HelpCommands::showChapter(const QString& page)
{
    showPage(page);
}

bool HelpCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto* dialog = widget ? qobject_cast<QDialog*>(widget->window()) : nullptr;
    const ManualSection* section = dialog ? manualSectionOf(dialog->objectName()) : nullptr;
    if (!section)
        return false;
    showPage(QLatin1String(section->page), QLatin1String(section->anchor));
    return true;
}

void HelpCommands::showPage(const QString& page, const QString& anchor)
{
    const QString folder = texts_.text(msg::ManualFolder);
    const QString path = props_.helpFile(folder + QLatin1Char('/') + page);
    if (!QFileInfo(path).isFile()) {
        showError(texts_.text(msg::HelpCannotOpen) + path);
        return;
    }
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(texts_, window_);
    helpWindow_->showPage(path, anchor);
}

void HelpCommands::showCredits()
{
    CreditsWindow credits(texts_, window_);
    credits.execute();
}

void HelpCommands::sendFeedback()
{
    const QString program = programName();
    // What the maker needs to know about the system, below the user's text.
    const QString about = QStringLiteral("\n\n-- \n%1\nQt %2\n%3")
                              .arg(program, QString::fromLatin1(qVersion()), QSysInfo::prettyProductName());
    const QString address = QString::fromLatin1(FeedbackAddress);
    const QUrl link = mailtoLink(address, texts_.text(msg::FeedbackSubject) + program, about);
    if (!DesktopLinks::open(link))
        MessageBox::show(window_, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::MailProgramMissing) + address);
}

void HelpCommands::showError(const QString& text)
{
    MessageBox::show(window_, MessageBox::Icon::Error, programName(), text);
}

} // namespace listrel::ui

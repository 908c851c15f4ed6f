// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail_command.h"

#include "mail_window.h"
#include "platform/message_box.h"
#include "platform/network_state.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

namespace listrel::ui {

MailCommand::MailCommand(PProperties& props, MailDocumentSource document, QWidget* window)
    : QObject(window)
    , props_(props)
    , texts_(props.texts())
    , document_(std::move(document))
    , window_(window)
{
}

void MailCommand::sendPageDocument()
{
    const Settings& settings = props_.settings;
    // Without a sender the server has nobody to name in MAIL FROM: mail is not set up either.
    if (settings.MailServer.empty() || settings.MailFrom.empty()) {
        MessageBox::show(window_, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::MailServerMissing) + QStringLiteral("\r\n\r\n")
                             + texts_.text(msg::MailServerMissingHint));
        return;
    }
    if (settings.MailSecurity == static_cast<int32_t>(MailSecurityChoice::NotChosen)) {
        MessageBox::show(window_, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::MailSecurityUnknown));
        return;
    }
    if (!NetworkState::canReach(shownText(settings.MailServer))) {
        MessageBox::show(window_, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::NoNetwork));
        return;
    }
    if (const std::optional<MailDocument> document = document_())
        form().execute(*document);
}

MailWindow& MailCommand::form()
{
    if (!form_) {
        form_ = new MailWindow(props_, window_);
        connect(form_, &MailWindow::settingsChanged, this, &MailCommand::settingsChanged);
    }
    return *form_;
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail_window.h"

#include "ui_mail_window.h"

#include "app/caption_table.h"
#include "certificate_dialog.h"
#include "mail/mail_input.h"
#include "mail/mime_message.h"
#include "mail/tls_trust.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/network_state.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

namespace listrel::ui {

namespace {

// The log box is cleared when it would grow beyond this.
constexpr int MaxLogLines = 100;

const QString AttachmentName = QStringLiteral("mail.rtf");
const QByteArray AttachmentType = "application/rtf";

SmtpSecurity securityOf(int32_t choice)
{
    switch (static_cast<MailSecurityChoice>(choice)) {
    case MailSecurityChoice::StartTls:
        return SmtpSecurity::StartTls;
    case MailSecurityChoice::Tls:
    // Mail is not sent while the security is unchosen (MailCommand); never taken for none.
    case MailSecurityChoice::NotChosen:
        return SmtpSecurity::Tls;
    case MailSecurityChoice::None:
        break;
    }
    return SmtpSecurity::None;
}

} // namespace

MailWindow::MailWindow(PProperties& props, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::MailWindow>())
    , props_(props)
    , texts_(props.texts())
    , client_(new SmtpClient(this))
{
    ui->setupUi(this);
    connect(ui->sendButton, &QPushButton::clicked, this, &MailWindow::onSendClicked);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(client_, &SmtpClient::logLine, this, &MailWindow::showServerLine);
    connect(client_, &SmtpClient::finished, this, &MailWindow::onSendingDone);
}

MailWindow::~MailWindow() = default;

void MailWindow::execute(const MailDocument& document)
{
    prepare(document);
    exec();
}

void MailWindow::prepare(const MailDocument& document)
{
    applyCaptions(texts_, {this});
    ui->mailTabs->setCurrentWidget(ui->messageTab);
    ui->transcriptView->clear();
    ui->toEdit->setText(shownText(props_.settings.MailTo));
    ui->subjectEdit->setText(document.subject);
    proposedSubject_ = document.subject;
    ui->attachmentView->setPlainText(document.preview);
    ui->sendButton->setEnabled(true);
    attachment_ = document.rtf;
}

void MailWindow::done(int result)
{
    client_->cancel();
    ui->sendButton->setEnabled(true);
    QDialog::done(result);
}

void MailWindow::onSendClicked()
{
    const QString toText = ui->toEdit->text().trimmed();
    if (!toText.contains(QLatin1Char('@')) || !toText.contains(QLatin1Char('.'))) {
        MessageBox::show(this, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::RecipientMissing));
        return;
    }
    const QStringList recipients = splitRecipients(toText);
    if (refuseInput(recipients))
        return;
    const Settings& settings = props_.settings;
    const QString server = shownText(settings.MailServer);
    if (!NetworkState::canReach(server)) {
        MessageBox::show(this, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::MailNotConnected));
        return;
    }

    MailMessage message;
    message.sender = shownText(settings.MailFrom);
    message.recipients = recipients;
    message.subject = ui->subjectEdit->text();
    message.text = ui->messageEdit->toPlainText();
    message.attachmentName = AttachmentName;
    message.attachmentType = AttachmentType;
    message.attachment = attachment_;
    message.date = Clock::now();

    SmtpServer smtp;
    smtp.host = server;
    smtp.port = static_cast<quint16>(settings.MailPort);
    smtp.security = securityOf(settings.MailSecurity);
    smtp.userName = shownText(settings.MailUserName);
    smtp.password = QString::fromStdString(settings.MailPassword);
    smtp.pinnedCertificate = pinnedCertificate();

    ui->sendButton->setEnabled(false);
    client_->send(smtp, {message.sender, message.recipients, mimeMessage(message)});
}

bool MailWindow::refuseInput(const QStringList& recipients)
{
    const QString subject = ui->subjectEdit->text();
    const auto refusal =
        checkMailInput(shownText(props_.settings.MailServer), shownText(props_.settings.MailFrom), recipients, subject);
    if (refusal) {
        const int32_t text = refusal->reason == MailInputRefusal::Reason::ControlCharacter ? msg::MailControlCharacter
                                                                                           : msg::MailBadAddress;
        // Control characters shown as their codes, so that the box shows what was refused.
        QString shown = refusal->value;
        for (QChar& c : shown)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                c = QChar(0x2400 + (c.unicode() == 0x7F ? 0x21 : c.unicode()));
        MessageBox::show(this, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle),
                         texts_.text(text) + QStringLiteral("\r\n\r\n\"") + shown + QLatin1Char('"'));
        return true;
    }
    // The text and subject go in windows-1252.
    return refuseUnkeepableText(this, texts_, subject + ui->messageEdit->toPlainText());
}

void MailWindow::showServerLine(const QString& line)
{
    if (ui->transcriptView->document()->blockCount() > MaxLogLines)
        ui->transcriptView->clear();
    ui->transcriptView->appendPlainText(line);
}

void MailWindow::onSendingDone(const SmtpResult& result)
{
    ui->sendButton->setEnabled(true);
    if (result.sent()) {
        // The next message starts anew, with the page's document still attached.
        ui->messageEdit->clear();
        ui->subjectEdit->setText(proposedSubject_);
        MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::MailSent));
    } else if (result.failure == SmtpResult::Failure::Untrusted || result.failure == SmtpResult::Failure::PinChanged) {
        if (trustCertificate(result))
            onSendClicked();
    } else {
        MessageBox::show(this, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle), failureText(result));
    }
}

bool MailWindow::trustCertificate(const SmtpResult& result)
{
    CertificateDialog dialog(texts_, props_.settings.DateFormat, this);
    const QString server = serverKey();
    if (result.failure == SmtpResult::Failure::PinChanged) {
        dialog.showChanged(result.certificate, server, pinnedCertificate());
        return false;
    }
    if (!dialog.askToTrust(result.certificate, server, result.detail))
        return false;
    Settings& settings = props_.settings;
    settings.MailCertificateServer = storedText(server);
    settings.MailCertificate = certificateFingerprint(result.certificate).toHex().toStdString();
    Q_EMIT settingsChanged();
    return true;
}

QString MailWindow::serverKey() const
{
    return shownText(props_.settings.MailServer).toLower() + QLatin1Char(':')
        + QString::number(props_.settings.MailPort);
}

QByteArray MailWindow::pinnedCertificate() const
{
    const Settings& settings = props_.settings;
    if (settings.MailCertificateServer != storedText(serverKey()))
        return {};
    return QByteArray::fromHex(QByteArray::fromStdString(settings.MailCertificate));
}

QString MailWindow::failureText(const SmtpResult& result) const
{
    using Failure = SmtpResult::Failure;
    int32_t id = msg::MailRefused;
    switch (result.failure) {
    case Failure::None:
    case Failure::Refused:
        break;
    case Failure::ConnectFailed:
        id = msg::MailConnectFailed;
        break;
    case Failure::ConnectionLost:
        id = msg::MailConnectionLost;
        break;
    case Failure::Timeout:
        id = msg::MailTimeout;
        break;
    case Failure::TlsFailed:
    case Failure::Untrusted:
    case Failure::PinChanged:
        id = msg::MailTlsFailed;
        break;
    case Failure::NoStartTls:
        id = msg::MailNoStartTls;
        break;
    case Failure::NoSignInMethod:
        id = msg::MailNoSignInMethod;
        break;
    case Failure::SignInRefused:
        id = msg::MailSignInRefused;
        break;
    case Failure::RecipientRefused:
        id = msg::MailRecipientRefused;
        break;
    }
    QString text = texts_.text(id).replace(QLatin1String("%1"), result.recipient);
    for (const QString& detail : {result.reply, result.detail})
        if (!detail.isEmpty())
            text += QStringLiteral("\r\n\r\n") + detail;
    return text;
}

} // namespace listrel::ui

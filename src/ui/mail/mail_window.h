// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "mail/smtp_client.h"
#include "mail_document.h"

#include <QDialog>

#include <memory>

namespace Ui {
class MailWindow;
}

namespace listrel::ui {

// The E-Mail window: recipients, subject and text of a mail that carries
// the page's document as mail.rtf, the conversation with the server, and
// Send. The connection opens when the user sends and ends with the send
// or when the window closes.
class MailWindow : public QDialog {
    Q_OBJECT

public:
    explicit MailWindow(PProperties& props, QWidget* parent = nullptr);
    ~MailWindow() override;

    // Shows the window modally with `document` as the attachment.
    void execute(const MailDocument& document);
    // Prepares the window for `document` without showing it.
    void prepare(const MailDocument& document);

    // Ends the connection with the window, whichever way it is closed.
    void done(int result) override;

Q_SIGNALS:
    // The user trusted a server's certificate: the settings hold it and are to be kept.
    void settingsChanged();

private:
    void onSendClicked();
    void showServerLine(const QString& line);
    void onSendingDone(const SmtpResult& result);
    // Shows a certificate that was not accepted; true when the user trusts it now.
    bool trustCertificate(const SmtpResult& result);
    // The server of the settings as its trusted certificate is kept for it: "host:port".
    QString serverKey() const;
    // The fingerprint trusted for the server of the settings; empty for none.
    QByteArray pinnedCertificate() const;
    // True when the input was refused with a message.
    bool refuseInput(const QStringList& recipients);
    QString failureText(const SmtpResult& result) const;

    std::unique_ptr<Ui::MailWindow> ui;
    PProperties& props_;
    Texts texts_;
    SmtpClient* client_;
    QByteArray attachment_;
    // What the page proposed, for the next message after one was sent.
    QString proposedSubject_;
};

} // namespace listrel::ui

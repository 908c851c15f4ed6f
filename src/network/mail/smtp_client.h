// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mail/smtp_reply.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QSslSocket;

// Sends one mail over SMTP on the event loop: connect, greet, encrypt and
// sign in as the server settings ask, hand over the message, quit. Each
// step waits for the server's reply; the first failing one ends the send.

namespace listrel {

enum class SmtpSecurity {
    None,     // plain text, no sign-in
    StartTls, // plain connection switched to TLS with STARTTLS, then sign-in
    Tls,      // TLS from the start (usually port 465), then sign-in
};

struct SmtpServer {
    QString host;
    quint16 port = 25;
    SmtpSecurity security = SmtpSecurity::None;
    // Sign-in (AUTH PLAIN or LOGIN) happens only over TLS, and only with a user name.
    QString userName;
    QString password;
    // The SHA-256 fingerprint of the one certificate the user trusted for
    // this server (tls_trust.h); empty for none. With one, the server must
    // show exactly that certificate, whatever the system trusts.
    QByteArray pinnedCertificate;
    int replyTimeoutMs = 60'000;
};

struct SmtpEnvelope {
    QString sender;
    QStringList recipients;
    QByteArray message; // the MIME message, lines ending with CR LF
};

struct SmtpResult {
    enum class Failure {
        None,
        ConnectFailed,    // the server could not be reached
        ConnectionLost,   // the connection ended before the server accepted the mail
        Timeout,          // the server did not answer in time
        TlsFailed,        // no encrypted connection: the handshake failed
        Untrusted,        // the server's certificate is not trusted: `certificate`, `detail` why
        PinChanged,       // the server's certificate is not the one trusted for it: `certificate`
        NoStartTls,       // STARTTLS asked for, the server does not offer it
        NoSignInMethod,   // a user name given, the server offers neither PLAIN nor LOGIN
        SignInRefused,    // the user name or password was refused
        RecipientRefused, // RCPT TO was refused for `recipient`
        Refused,          // any other reply that ended the send
    };
    Failure failure = Failure::None;
    QString reply;                                   // the server's reply that ended the send, if any
    QString detail;                                  // the connection's or certificate's error text, if any
    QString recipient;                               // with RecipientRefused
    QSslCertificate certificate = QSslCertificate(); // the server's, with Untrusted and PinChanged

    bool sent() const { return failure == Failure::None; }
};

class SmtpClient : public QObject {
    Q_OBJECT

public:
    explicit SmtpClient(QObject* parent = nullptr);
    ~SmtpClient() override;

    // Starts sending; `finished` tells the outcome. Only while not busy.
    void send(const SmtpServer& server, const SmtpEnvelope& envelope);
    bool busy() const { return socket_ != nullptr; }
    // Ends the connection at once (QUIT when the server waits for a
    // command); `finished` is not emitted.
    void cancel();

Q_SIGNALS:
    // A line of the conversation for the user: commands sent ("> ..."),
    // replies received ("< ..."), the outcome of each request. Passwords
    // never appear.
    void logLine(const QString& line);
    // The mail was accepted (after the reply to its end) or why not. Comes
    // from the event loop, never from within a socket's signal, so that a
    // receiver may open a modal box.
    void finished(const listrel::SmtpResult& result);

private:
    enum class Step {
        Greeting,
        Hello,
        HelloFallback,
        StartTls,
        TlsHandshake,
        AuthPlain,
        AuthLogin,
        AuthLoginUser,
        AuthLoginPassword,
        MailFrom,
        RcptTo,
        Data,
        Message,
        Quit,
    };
    enum class Ending { Abort, Quit };
    // The requests of the outcome lines: opening, mailing, quitting.
    enum class Request { Open = 1, Mail = 2, Quit = 3 };

    void onEncrypted();
    void onSslErrors(const QList<QSslError>& errors);
    bool showsPinnedCertificate() const;
    void onReadyRead();
    void onSocketError();
    void onTimeout();
    void handle(const SmtpReply& reply);
    void hello();
    void afterHello(const SmtpReply& reply, bool extended);
    void signIn();
    void mailFrom();
    void nextRecipientOrData();
    void command(Step step, const QByteArray& line, const QString& logged = {});
    void fail(SmtpResult::Failure failure, const SmtpReply* reply = nullptr, const QString& detail = {});
    void succeed();
    // Emits `finished` from the event loop, unless cancelled or sent anew before.
    void report(const SmtpResult& result);
    void logRequestDone(int error);
    // Lets go of the socket, saying QUIT first or not.
    void closeConnection(Ending ending);
    QByteArray helloName() const;
    QStringList signInMethods() const;

    SmtpServer server_;
    SmtpEnvelope envelope_;
    QSslSocket* socket_ = nullptr;
    SmtpReplyReader reader_;
    QTimer timer_;
    Step step_ = Step::Greeting;
    QStringList extensions_;
    qsizetype recipient_ = 0;
    bool connected_ = false;
    QStringList sslErrors_;
    QSslCertificate peerCertificate_;
    // Counts sends and cancels: a report still queued for an earlier one is dropped.
    quint64 generation_ = 0;
};

} // namespace listrel

Q_DECLARE_METATYPE(listrel::SmtpResult)

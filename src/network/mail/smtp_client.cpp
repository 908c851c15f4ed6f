// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/smtp_client.h"

#include "mail/tls_trust.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSslCipher>
#include <QSslSocket>
#include <QSysInfo>

#include <utility>

namespace listrel {

namespace {

bool isHostName(const QString& name)
{
    static const QRegularExpression HostName(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    return HostName.match(name).hasMatch();
}

} // namespace

SmtpClient::SmtpClient(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SmtpClient::onTimeout);
}

SmtpClient::~SmtpClient()
{
    if (socket_)
        socket_->abort();
}

void SmtpClient::send(const SmtpServer& server, const SmtpEnvelope& envelope)
{
    Q_ASSERT(!busy());
    ++generation_;
    server_ = server;
    envelope_ = envelope;
    reader_ = {};
    step_ = Step::Greeting;
    extensions_.clear();
    recipient_ = 0;
    connected_ = false;
    sslErrors_.clear();
    peerCertificate_.clear();

    socket_ = new QSslSocket(this);
    socket_->setSslConfiguration(systemTrust());
    connect(socket_, &QAbstractSocket::connected, this, [this] { connected_ = true; });
    connect(socket_, &QSslSocket::encrypted, this, &SmtpClient::onEncrypted);
    connect(socket_, &QIODevice::readyRead, this, &SmtpClient::onReadyRead);
    connect(socket_, &QAbstractSocket::errorOccurred, this, &SmtpClient::onSocketError);
    connect(socket_, &QAbstractSocket::disconnected, this, &SmtpClient::onSocketError);
    // A long message keeps the connection busy without a reply.
    connect(socket_, &QIODevice::bytesWritten, this, [this] { timer_.start(server_.replyTimeoutMs); });
    connect(socket_, &QSslSocket::sslErrors, this, &SmtpClient::onSslErrors);

    Q_EMIT logLine(QStringLiteral("Connecting to %1:%2").arg(server_.host).arg(server_.port));
    if (server_.security == SmtpSecurity::Tls)
        socket_->connectToHostEncrypted(server_.host, server_.port);
    else
        socket_->connectToHost(server_.host, server_.port);
    timer_.start(server_.replyTimeoutMs);
}

void SmtpClient::cancel()
{
    ++generation_;
    if (!socket_)
        return;
    const bool waitsForCommand =
        connected_ && step_ != Step::Greeting && step_ != Step::TlsHandshake && step_ != Step::Message;
    closeConnection(waitsForCommand ? Ending::Quit : Ending::Abort);
}

void SmtpClient::onSslErrors(const QList<QSslError>& errors)
{
    peerCertificate_ = socket_->peerCertificate();
    // The user looked at this very certificate and trusted it for this server.
    if (showsPinnedCertificate()) {
        socket_->ignoreSslErrors();
        return;
    }
    // Otherwise the errors are only recorded: left unignored, they fail the handshake.
    for (const QSslError& error : errors)
        sslErrors_.append(error.errorString());
}

bool SmtpClient::showsPinnedCertificate() const
{
    return !server_.pinnedCertificate.isEmpty()
        && certificateFingerprint(socket_->peerCertificate()) == server_.pinnedCertificate;
}

void SmtpClient::onEncrypted()
{
    // Even a certificate the system trusts is refused when the user trusted
    // another one for this server: nothing more is said over this connection.
    if (!server_.pinnedCertificate.isEmpty() && !showsPinnedCertificate()) {
        peerCertificate_ = socket_->peerCertificate();
        fail(SmtpResult::Failure::PinChanged);
        return;
    }
    Q_EMIT logLine(QStringLiteral("Encrypted with %1").arg(socket_->sessionCipher().protocolString()));
    if (step_ == Step::TlsHandshake)
        hello();
}

void SmtpClient::onReadyRead()
{
    reader_.append(socket_->readAll());
    if (reader_.overflowed()) {
        fail(SmtpResult::Failure::Refused, nullptr, QStringLiteral("The server's reply is too long."));
        return;
    }
    while (socket_) {
        const std::optional<SmtpReply> reply = reader_.next();
        if (!reply)
            break;
        for (const QByteArray& line : reply->lines)
            Q_EMIT logLine(QStringLiteral("< ") + QString::fromLatin1(line));
        handle(*reply);
    }
}

void SmtpClient::onSocketError()
{
    if (!socket_)
        return;
    if (step_ == Step::Quit) {
        // The mail was accepted already.
        succeed();
        return;
    }
    const QString detail = socket_->errorString();
    if (!sslErrors_.isEmpty() && !server_.pinnedCertificate.isEmpty())
        fail(SmtpResult::Failure::PinChanged, nullptr, sslErrors_.join(QStringLiteral("; ")));
    else if (!sslErrors_.isEmpty())
        fail(SmtpResult::Failure::Untrusted, nullptr, sslErrors_.join(QStringLiteral("; ")));
    else if (socket_->error() == QAbstractSocket::SslHandshakeFailedError)
        fail(SmtpResult::Failure::TlsFailed, nullptr, detail);
    else if (!connected_)
        fail(SmtpResult::Failure::ConnectFailed, nullptr, detail);
    else
        fail(SmtpResult::Failure::ConnectionLost, nullptr, detail);
}

void SmtpClient::onTimeout()
{
    if (step_ == Step::Quit)
        succeed();
    else
        fail(SmtpResult::Failure::Timeout);
}

void SmtpClient::handle(const SmtpReply& reply)
{
    using Failure = SmtpResult::Failure;
    timer_.stop();
    switch (step_) {
    case Step::Greeting:
        if (reply.code == 220)
            hello();
        else
            fail(Failure::Refused, &reply);
        break;
    case Step::Hello:
        if (reply.code == 250)
            afterHello(reply, true);
        else if (reply.code >= 500 && reply.code <= 504)
            command(Step::HelloFallback, "HELO " + helloName());
        else
            fail(Failure::Refused, &reply);
        break;
    case Step::HelloFallback:
        if (reply.code == 250)
            afterHello(reply, false);
        else
            fail(Failure::Refused, &reply);
        break;
    case Step::StartTls:
        if (reply.code == 220) {
            // Whatever came before the handshake must not count as said under TLS.
            reader_ = {};
            step_ = Step::TlsHandshake;
            socket_->startClientEncryption();
            timer_.start(server_.replyTimeoutMs);
        } else {
            fail(Failure::NoStartTls, &reply);
        }
        break;
    case Step::TlsHandshake:
        fail(Failure::Refused, &reply);
        break;
    case Step::AuthPlain:
    case Step::AuthLoginPassword:
        if (reply.code == 235)
            mailFrom();
        else
            fail(Failure::SignInRefused, &reply);
        break;
    case Step::AuthLogin:
        if (reply.code == 334)
            command(Step::AuthLoginUser, server_.userName.toUtf8().toBase64());
        else
            fail(Failure::SignInRefused, &reply);
        break;
    case Step::AuthLoginUser:
        if (reply.code == 334)
            command(Step::AuthLoginPassword, server_.password.toUtf8().toBase64(), QStringLiteral("****"));
        else
            fail(Failure::SignInRefused, &reply);
        break;
    case Step::MailFrom:
        if (reply.code == 250)
            nextRecipientOrData();
        else
            fail(Failure::Refused, &reply);
        break;
    case Step::RcptTo:
        if (reply.code == 250 || reply.code == 251) {
            ++recipient_;
            nextRecipientOrData();
        } else {
            fail(Failure::RecipientRefused, &reply);
        }
        break;
    case Step::Data:
        if (reply.code == 354) {
            step_ = Step::Message;
            socket_->write(dotStuffed(envelope_.message));
            Q_EMIT logLine(QStringLiteral("> (the message, %1 bytes)").arg(envelope_.message.size()));
            Q_EMIT logLine(QStringLiteral("> ."));
            timer_.start(server_.replyTimeoutMs);
        } else {
            fail(Failure::Refused, &reply);
        }
        break;
    case Step::Message:
        if (reply.code == 250) {
            logRequestDone(0);
            command(Step::Quit, "QUIT");
        } else {
            fail(Failure::Refused, &reply);
        }
        break;
    case Step::Quit:
        logRequestDone(reply.code == 221 ? 0 : reply.code);
        succeed();
        break;
    }
}

void SmtpClient::hello()
{
    command(Step::Hello, "EHLO " + helloName());
}

void SmtpClient::afterHello(const SmtpReply& reply, bool extended)
{
    extensions_.clear();
    if (extended)
        for (qsizetype i = 1; i < reply.lines.size(); ++i)
            extensions_.append(QString::fromLatin1(reply.lines[i].mid(4)).toUpper());

    if (server_.security == SmtpSecurity::StartTls && !socket_->isEncrypted()) {
        if (extensions_.contains(QStringLiteral("STARTTLS")))
            command(Step::StartTls, "STARTTLS");
        else
            fail(SmtpResult::Failure::NoStartTls);
        return;
    }
    signIn();
}

void SmtpClient::signIn()
{
    // Without encryption the password would travel readable: no sign-in then.
    if (server_.security == SmtpSecurity::None || server_.userName.isEmpty() || !socket_->isEncrypted()) {
        mailFrom();
        return;
    }
    const QStringList methods = signInMethods();
    if (methods.contains(QStringLiteral("PLAIN"))) {
        const QByteArray credentials = '\0' + server_.userName.toUtf8() + '\0' + server_.password.toUtf8();
        command(Step::AuthPlain, "AUTH PLAIN " + credentials.toBase64(), QStringLiteral("AUTH PLAIN ****"));
    } else if (methods.contains(QStringLiteral("LOGIN"))) {
        command(Step::AuthLogin, "AUTH LOGIN");
    } else {
        fail(SmtpResult::Failure::NoSignInMethod);
    }
}

void SmtpClient::mailFrom()
{
    logRequestDone(0);
    command(Step::MailFrom, "MAIL FROM:<" + envelope_.sender.toUtf8() + '>');
}

void SmtpClient::nextRecipientOrData()
{
    if (recipient_ < envelope_.recipients.size())
        command(Step::RcptTo, "RCPT TO:<" + envelope_.recipients[recipient_].toUtf8() + '>');
    else
        command(Step::Data, "DATA");
}

void SmtpClient::command(Step step, const QByteArray& line, const QString& logged)
{
    step_ = step;
    socket_->write(line + "\r\n");
    Q_EMIT logLine(QStringLiteral("> ") + (logged.isEmpty() ? QString::fromLatin1(line) : logged));
    timer_.start(server_.replyTimeoutMs);
}

void SmtpClient::fail(SmtpResult::Failure failure, const SmtpReply* reply, const QString& detail)
{
    logRequestDone(reply && reply->code != 0 ? reply->code : static_cast<int>(failure));
    SmtpResult result;
    result.failure = failure;
    result.reply = reply ? reply->text() : QString();
    result.detail = detail;
    if (failure == SmtpResult::Failure::RecipientRefused)
        result.recipient = envelope_.recipients[recipient_];
    if (failure == SmtpResult::Failure::Untrusted || failure == SmtpResult::Failure::PinChanged)
        result.certificate = peerCertificate_;
    // After a reply, or an answer the client could not use, the server waits for a command.
    const bool serverWaits = failure == SmtpResult::Failure::NoStartTls
        || failure == SmtpResult::Failure::NoSignInMethod || (reply && step_ != Step::TlsHandshake);
    closeConnection(serverWaits ? Ending::Quit : Ending::Abort);
    report(result);
}

void SmtpClient::succeed()
{
    closeConnection(Ending::Abort);
    report(SmtpResult{});
}

void SmtpClient::report(const SmtpResult& result)
{
    // A receiver may open a modal box; its nested event loop must not run
    // inside the socket's signal, halfway through the socket's own handling.
    QMetaObject::invokeMethod(
        this,
        [this, result, generation = generation_] {
            if (generation == generation_)
                Q_EMIT finished(result);
        },
        Qt::QueuedConnection);
}

void SmtpClient::logRequestDone(int error)
{
    int request = 1; // opening: connect, greet, encrypt, sign in
    if (step_ >= Step::MailFrom)
        request = step_ == Step::Quit ? 3 : 2;
    Q_EMIT logLine(QStringLiteral("RequestDone Rq=%1 Error=%2").arg(request).arg(error));
}

void SmtpClient::closeConnection(Ending ending)
{
    timer_.stop();
    QSslSocket* socket = std::exchange(socket_, nullptr);
    socket->disconnect(this);
    if (ending == Ending::Quit && socket->state() == QAbstractSocket::ConnectedState) {
        socket->write("QUIT\r\n");
        Q_EMIT logLine(QStringLiteral("> QUIT"));
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        if (socket->state() == QAbstractSocket::UnconnectedState)
            socket->deleteLater();
        return;
    }
    socket->abort();
    socket->deleteLater();
}

QByteArray SmtpClient::helloName() const
{
    const QString host = QSysInfo::machineHostName();
    if (isHostName(host))
        return host.toLatin1();
    // An address literal where the host has no usable name.
    const QHostAddress local = socket_->localAddress();
    if (local.protocol() == QAbstractSocket::IPv6Protocol)
        return "[IPv6:" + local.toString().toLatin1() + ']';
    return '[' + local.toString().toLatin1() + ']';
}

QStringList SmtpClient::signInMethods() const
{
    for (const QString& extension : extensions_) {
        QStringList words = extension.split(QRegularExpression(QStringLiteral("[ =]")), Qt::SkipEmptyParts);
        if (!words.isEmpty() && words.takeFirst() == QLatin1String("AUTH"))
            return words;
    }
    return {};
}

} // namespace listrel

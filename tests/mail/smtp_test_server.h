// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mail/smtp_client.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace listrel::test {

// A server that speaks TLS: how the client is told to connect, and the
// --security of smtp_test_server.py.
struct SecureServer {
    const char* name;
    SmtpSecurity security;
    const char* serverSecurity;
};

inline void PrintTo(const SecureServer& server, std::ostream* out)
{
    *out << server.name;
}

inline const SecureServer SecureServers[] = {{"StartTls", SmtpSecurity::StartTls, "starttls"},
                                             {"Tls", SmtpSecurity::Tls, "tls"}};

// A real SMTP server on 127.0.0.1 (smtp_test_server.py), started for one
// test and ended with it. What it received is read back as the events the
// script recorded.
class SmtpTestServer {
public:
    explicit SmtpTestServer(const QStringList& arguments = {})
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(LISTREL_PYTHON),
                       QStringList{QStringLiteral(LISTREL_SMTP_TEST_SERVER), QStringLiteral("--dir"), dir_.path(),
                                   QStringLiteral("--certificates"), QStringLiteral(LISTREL_SMTP_TEST_CERTIFICATES)}
                           + arguments);
        while (process_.waitForReadyRead(15'000)) {
            if (!process_.canReadLine())
                continue;
            const QByteArray line = process_.readLine().trimmed();
            if (line.startsWith("PORT "))
                port_ = static_cast<quint16>(line.mid(5).toUInt());
            break;
        }
        if (port_ == 0)
            ADD_FAILURE() << "the SMTP test server did not start";
    }

    ~SmtpTestServer()
    {
        // The server ends when its input closes; a raw mode is ended outright.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3'000)) {
            process_.kill();
            process_.waitForFinished(3'000);
        }
    }

    quint16 port() const { return port_; }

    // The certificate every server of the test run shows, unless told otherwise.
    static QSslCertificate certificate() { return certificateIn(QStringLiteral(LISTREL_SMTP_TEST_CERTIFICATES)); }

    // A new key and self-signed certificate for 127.0.0.1 in `folder`, for a
    // server started with "--certificates" and that folder.
    static QSslCertificate makeCertificate(const QString& folder)
    {
        QProcess maker;
        maker.start(QStringLiteral(LISTREL_PYTHON),
                    {QStringLiteral(LISTREL_SMTP_TEST_SERVER), QStringLiteral("--make-certificate"),
                     QStringLiteral("--certificates"), folder});
        EXPECT_TRUE(maker.waitForFinished(30'000) && maker.exitCode() == 0) << "no certificate was made";
        return certificateIn(folder);
    }

    static QSslCertificate certificateIn(const QString& folder)
    {
        return QSslCertificate::fromPath(folder + QStringLiteral("/cert.pem")).value(0);
    }

    // The events of one kind ("message", "auth") in the order they came.
    QList<QJsonObject> events(const QString& kind) const
    {
        QList<QJsonObject> found;
        QFile file(dir_.filePath(QStringLiteral("events.jsonl")));
        if (!file.open(QIODevice::ReadOnly))
            return found;
        while (!file.atEnd()) {
            const QJsonObject event = QJsonDocument::fromJson(file.readLine()).object();
            if (event.value(QStringLiteral("event")).toString() == kind)
                found.append(event);
        }
        return found;
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
};

} // namespace listrel::test

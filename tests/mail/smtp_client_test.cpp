// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/mime_message.h"
#include "mail/smtp_client.h"
#include "mail/tls_trust.h"
#include "smtp_test_server.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QSysInfo>
#include <QTcpServer>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace listrel {
namespace {

using Failure = SmtpResult::Failure;
using test::SmtpTestServer;

// Sets an environment variable while it lives, and takes it away again.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QString& value) : name_(name) { qputenv(name, value.toLocal8Bit()); }
    ~EnvironmentVariable() { qunsetenv(name_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
};

const QString UserName = QStringLiteral("cook");
const QString Password = QStringLiteral("s3cret-P\u00E4ss");

// Bytes an RTF document may hold, a line with a single "." among them.
QByteArray attachmentBytes()
{
    QByteArray bytes("{\\rtf1\\ansi Milk\\par\r\n.\r\n..\r\n}");
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

MailMessage sampleMessage()
{
    MailMessage m;
    m.sender = QStringLiteral("jane@example.com");
    m.recipients = {QStringLiteral("tom@example.com"), QStringLiteral("ann@example.org")};
    m.subject = QStringLiteral("Einkaufsliste f\u00FCr Sonntag");
    m.text = QStringLiteral("Hello Tom,\n.\nthe list is attached.\n..\nK\u00E4se \u20AC");
    m.attachmentName = QStringLiteral("mail.rtf");
    m.attachmentType = "application/rtf";
    m.attachment = attachmentBytes();
    m.date = QDateTime(QDate(2026, 12, 13), QTime(7, 6, 12), QTimeZone(3600));
    return m;
}

class SmtpClientTest : public testing::Test {
protected:
    SmtpServer serverAt(const SmtpTestServer& test, SmtpSecurity security = SmtpSecurity::None) const
    {
        SmtpServer server;
        server.host = QStringLiteral("127.0.0.1");
        server.port = test.port();
        server.security = security;
        server.userName = UserName;
        server.password = Password;
        server.replyTimeoutMs = 10'000;
        return server;
    }

    // Sends and runs the event loop until the client tells the outcome.
    SmtpResult send(const SmtpServer& server, const MailMessage& message = sampleMessage())
    {
        SmtpClient client;
        QObject::connect(&client, &SmtpClient::logLine, [this](const QString& line) { log.append(line); });
        std::optional<SmtpResult> result;
        QEventLoop loop;
        QObject::connect(&client, &SmtpClient::finished, [&](const SmtpResult& r) {
            result = r;
            loop.quit();
        });
        QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
        client.send(server, {message.sender, message.recipients, mimeMessage(message)});
        loop.exec();
        EXPECT_FALSE(client.busy());
        if (!result) {
            ADD_FAILURE() << "no outcome";
            return {};
        }
        return *result;
    }

    void TearDown() override
    {
        if (HasFailure())
            std::cerr << "The conversation:\n" << log.join(QLatin1Char('\n')).toStdString() << '\n';
        for (const QString& line : log) {
            EXPECT_FALSE(line.contains(Password)) << line.toStdString();
            EXPECT_FALSE(line.contains(QString::fromLatin1(Password.toUtf8().toBase64()))) << line.toStdString();
        }
    }

    static QJsonArray headers(const QJsonObject& event)
    {
        return event[QStringLiteral("message")].toObject()[QStringLiteral("headers")].toArray();
    }

    static QJsonObject part(const QJsonObject& event, int index)
    {
        return event[QStringLiteral("message")].toObject()[QStringLiteral("parts")].toArray()[index].toObject();
    }

    static QByteArray payload(const QJsonObject& part)
    {
        return QByteArray::fromBase64(part[QStringLiteral("payload")].toString().toLatin1());
    }

    QStringList log;
    // The servers' certificate is trusted as a company's own would be.
    EnvironmentVariable trust{"SSL_CERT_FILE", QStringLiteral(LISTREL_SMTP_TEST_CERTIFICATES "/cert.pem")};
};

TEST_F(SmtpClientTest, DeliversTheMessageAsPythonReadsIt)
{
    SmtpTestServer test;
    const SmtpResult result = send(serverAt(test));
    ASSERT_TRUE(result.sent()) << result.reply.toStdString() << result.detail.toStdString();

    const QList<QJsonObject> messages = test.events(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    const QJsonObject& got = messages[0];
    EXPECT_EQ(got["mail_from"].toString(), "jane@example.com");
    EXPECT_EQ(got["rcpt_tos"].toArray(), QJsonArray({"tom@example.com", "ann@example.org"}));
    EXPECT_TRUE(got["extended"].toBool());
    EXPECT_EQ(got["hello"].toString(), QSysInfo::machineHostName());
    EXPECT_TRUE(got["message"].toObject()["multipart"].toBool());
    EXPECT_TRUE(got["message"].toObject()["defects"].toArray().isEmpty());

    QStringList names;
    for (const QJsonValue& header : headers(got))
        names.append(header.toArray()[0].toString());
    EXPECT_EQ(names, QStringList({"From", "To", "Subject", "Mime-Version", "Content-Type", "Date", "Message-ID"}));
    EXPECT_EQ(headers(got)[2].toArray()[1].toString(), sampleMessage().subject);
    EXPECT_EQ(headers(got)[5].toArray()[1].toString(), "Sun, 13 Dec 2026 07:06:12 +0100");
    EXPECT_TRUE(headers(got)[6].toArray()[1].toString().endsWith("@example.com>"));

    const QJsonObject text = part(got, 0);
    EXPECT_EQ(text["content_type"].toString(), "text/plain");
    EXPECT_EQ(text["charset"].toString(), "windows-1252");
    EXPECT_EQ(text["encoding"].toString(), "quoted-printable");
    EXPECT_EQ(payload(text), "Hello Tom,\r\n.\r\nthe list is attached.\r\n..\r\nK\xE4se \x80");
    EXPECT_EQ(text["text"].toString(), QString(sampleMessage().text).replace("\n", "\r\n"));

    const QJsonObject attachment = part(got, 1);
    EXPECT_EQ(attachment["content_type"].toString(), "application/rtf");
    EXPECT_EQ(attachment["filename"].toString(), "mail.rtf");
    EXPECT_EQ(payload(attachment), attachmentBytes());

    EXPECT_TRUE(test.events(QStringLiteral("auth")).isEmpty());
    EXPECT_TRUE(log.contains("RequestDone Rq=2 Error=0"));
    EXPECT_TRUE(log.contains("< 221 Bye"));
}

TEST_F(SmtpClientTest, KeepsADotLineOfSevenBitTextIntact)
{
    SmtpTestServer test;
    MailMessage message = sampleMessage();
    message.text = QStringLiteral("first\n.\nlast");
    ASSERT_TRUE(send(serverAt(test), message).sent());

    const QList<QJsonObject> messages = test.events(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(part(messages[0], 0)["encoding"].toString(), "7bit");
    EXPECT_EQ(payload(part(messages[0], 0)), "first\r\n.\r\nlast");
    EXPECT_EQ(payload(part(messages[0], 1)), attachmentBytes());
}

struct SignInCase {
    const char* name;
    SmtpSecurity security;
    QStringList serverArguments;
    const char* mechanism;
};

void PrintTo(const SignInCase& c, std::ostream* out)
{
    *out << c.name;
}

class SignedIn : public SmtpClientTest, public testing::WithParamInterface<SignInCase> {};

TEST_P(SignedIn, SignsInOnlyOverTls)
{
    SmtpTestServer test(GetParam().serverArguments + QStringList{"--password", Password});
    ASSERT_TRUE(send(serverAt(test, GetParam().security)).sent());

    const QList<QJsonObject> messages = test.events(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0]["tls"].toBool());
    EXPECT_TRUE(messages[0]["authenticated"].toBool());
    EXPECT_EQ(payload(part(messages[0], 1)), attachmentBytes());
    const QList<QJsonObject> auth = test.events(QStringLiteral("auth"));
    ASSERT_EQ(auth.size(), 1);
    EXPECT_TRUE(auth[0]["tls"].toBool());
    EXPECT_EQ(auth[0]["mechanism"].toString(), GetParam().mechanism);
}

INSTANTIATE_TEST_SUITE_P(
    Security, SignedIn,
    testing::Values(SignInCase{"StartTls", SmtpSecurity::StartTls, {"--security", "starttls"}, "PLAIN"},
                    SignInCase{"Tls", SmtpSecurity::Tls, {"--security", "tls"}, "PLAIN"},
                    SignInCase{"Login", SmtpSecurity::StartTls, {"--security", "starttls", "--no-plain"}, "LOGIN"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmtpClientTest, NeverSignsInOverAPlainConnection)
{
    // The server offers AUTH in the clear and wants it; the mail is refused instead.
    SmtpTestServer test({"--password", Password});
    const SmtpResult result = send(serverAt(test, SmtpSecurity::None));
    EXPECT_EQ(result.failure, Failure::Refused);
    EXPECT_TRUE(result.reply.startsWith("530")) << result.reply.toStdString();
    EXPECT_TRUE(test.events(QStringLiteral("auth")).isEmpty());
    EXPECT_TRUE(test.events(QStringLiteral("message")).isEmpty());
}

TEST_F(SmtpClientTest, ReportsAWrongPassword)
{
    SmtpTestServer test({"--security", "starttls", "--password", "another"});
    const SmtpResult result = send(serverAt(test, SmtpSecurity::StartTls));
    EXPECT_EQ(result.failure, Failure::SignInRefused);
    EXPECT_TRUE(result.reply.startsWith("535")) << result.reply.toStdString();
    EXPECT_TRUE(test.events(QStringLiteral("message")).isEmpty());
}

TEST_F(SmtpClientTest, ReportsAServerWithoutStartTlsAndKeepsThePassword)
{
    // The server offers AUTH without TLS: STARTTLS was chosen, so nothing is said in the clear.
    SmtpTestServer test({"--password", Password});
    EXPECT_EQ(send(serverAt(test, SmtpSecurity::StartTls)).failure, Failure::NoStartTls);
    EXPECT_TRUE(test.events(QStringLiteral("auth")).isEmpty());
    EXPECT_TRUE(test.events(QStringLiteral("message")).isEmpty());
}

// A server with a self-signed certificate made for the test, which the
// system does not trust.
class CertificateTrust : public SmtpClientTest, public testing::WithParamInterface<test::SecureServer> {
protected:
    CertificateTrust() { qunsetenv("SSL_CERT_FILE"); }

    QStringList serverArguments() const
    {
        return {"--security", GetParam().serverSecurity, "--certificates", folder.path(), "--password", Password};
    }

    SmtpServer serverAt(const SmtpTestServer& test) const
    {
        return SmtpClientTest::serverAt(test, GetParam().security);
    }

    // Nothing was said after the handshake: no sign-in, no mail.
    static void expectNothingSent(const SmtpTestServer& test)
    {
        EXPECT_TRUE(test.events(QStringLiteral("auth")).isEmpty());
        EXPECT_TRUE(test.events(QStringLiteral("message")).isEmpty());
    }

    QTemporaryDir folder;
    const QSslCertificate certificate = SmtpTestServer::makeCertificate(folder.path());
};

TEST_P(CertificateTrust, RefusesAnUntrustedCertificateAndTellsWhichItIsAndWhy)
{
    SmtpTestServer test(serverArguments());
    const SmtpResult result = send(serverAt(test));
    EXPECT_EQ(result.failure, Failure::Untrusted);
    EXPECT_EQ(result.certificate, certificate);
    EXPECT_TRUE(result.detail.contains("self-signed")) << result.detail.toStdString();
    expectNothingSent(test);
}

TEST_P(CertificateTrust, SendsToTheCertificateTrustedForTheServer)
{
    SmtpTestServer test(serverArguments());
    SmtpServer server = serverAt(test);
    server.pinnedCertificate = certificateFingerprint(certificate);
    ASSERT_TRUE(send(server).sent());
    const QList<QJsonObject> messages = test.events(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0]["tls"].toBool());
    EXPECT_TRUE(messages[0]["authenticated"].toBool());
}

TEST_P(CertificateTrust, RefusesAnotherCertificateThanTheTrustedOne)
{
    SmtpTestServer test(serverArguments());
    SmtpServer server = serverAt(test);
    server.pinnedCertificate = certificateFingerprint(SmtpTestServer::certificate());
    ASSERT_NE(server.pinnedCertificate, certificateFingerprint(certificate));
    const SmtpResult result = send(server);
    EXPECT_EQ(result.failure, Failure::PinChanged);
    EXPECT_EQ(result.certificate, certificate);
    expectNothingSent(test);

    // Even when the system trusts the new one.
    EnvironmentVariable trust("SSL_CERT_FILE", folder.filePath("cert.pem"));
    EXPECT_EQ(send(server).failure, Failure::PinChanged);
    expectNothingSent(test);
}

TEST_P(CertificateTrust, TrustsTheCertificatesNamedByTheEnvironment)
{
    SmtpTestServer test(serverArguments());
    const std::pair<const char*, QString> named[] = {{"SSL_CERT_FILE", folder.filePath("cert.pem")},
                                                     {"SSL_CERT_DIR", "/nonexistent:" + folder.path()}};
    for (const auto& [variable, value] : named) {
        SCOPED_TRACE(variable);
        EnvironmentVariable trust(variable, value);
        const SmtpResult result = send(serverAt(test));
        EXPECT_TRUE(result.sent()) << result.detail.toStdString();
    }
    EXPECT_EQ(test.events(QStringLiteral("message")).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Security, CertificateTrust, testing::ValuesIn(test::SecureServers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmtpClientTest, ReportsARefusedRecipient)
{
    SmtpTestServer test({"--refuse", "ann@example.org"});
    const SmtpResult result = send(serverAt(test));
    EXPECT_EQ(result.failure, Failure::RecipientRefused);
    EXPECT_EQ(result.recipient, "ann@example.org");
    EXPECT_TRUE(result.reply.startsWith("550")) << result.reply.toStdString();
    EXPECT_TRUE(test.events(QStringLiteral("message")).isEmpty());
    EXPECT_TRUE(log.contains("RequestDone Rq=2 Error=550"));
}

TEST_F(SmtpClientTest, IsNotDoneBeforeTheServerAcceptedTheMessage)
{
    // The server takes the whole message and closes without its reply.
    SmtpTestServer test({"--mode", "drop"});
    const SmtpResult result = send(serverAt(test));
    EXPECT_EQ(result.failure, Failure::ConnectionLost);
    EXPECT_TRUE(log.contains("> ."));
}

TEST_F(SmtpClientTest, ReportsAServerThatDoesNotAnswer)
{
    SmtpTestServer test({"--mode", "silent"});
    SmtpServer server = serverAt(test);
    server.replyTimeoutMs = 300;
    EXPECT_EQ(send(server).failure, Failure::Timeout);
}

TEST_F(SmtpClientTest, ReportsAServerThatCannotBeReached)
{
    // A port that was free a moment ago: nothing listens there.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    SmtpServer server;
    server.host = QStringLiteral("127.0.0.1");
    server.port = closed.serverPort();
    closed.close();
    const SmtpResult result = send(server);
    EXPECT_EQ(result.failure, Failure::ConnectFailed);
    EXPECT_FALSE(result.detail.isEmpty());
}

TEST_F(SmtpClientTest, GreetsWithHeloWhenTheServerDoesNotKnowEhlo)
{
    SmtpTestServer test({"--mode", "helo"});
    ASSERT_TRUE(send(serverAt(test)).sent());
    const QList<QJsonObject> messages = test.events(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(messages[0]["extended"].toBool());
    EXPECT_TRUE(log.contains("> HELO " + QSysInfo::machineHostName()));
}

} // namespace
} // namespace listrel

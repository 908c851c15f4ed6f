// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tree_builders.h"
#include "mail/smtp_test_server.h"
#include "modal_dialog.h"
#include "program_fixture.h"

#include "documents/export_formats.h"
#include "io/database_file.h"
#include "mail/certificate_dialog.h"
#include "mail/mail_window.h"
#include "mail/smtp_client.h"
#include "mail/tls_trust.h"
#include "platform/clock.h"
#include "platform/network_state.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <QAction>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using test::add;
using test::answerDialogWhenOpen;
using test::answerNextDialog;
using test::part;
using ui::CertificateDialog;
using ui::MailWindow;
using ui::MessageBox;

// One product (not on the list), a recipe category without recipes and an event.
void writeDatabase(const QString& path)
{
    Database db = Database::empty();
    // Milk is not on the list, so Send as E-Mail on the grocery page reports an empty list unless
    // a test sets OnList.
    test::addProduct(add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Dairy"), "Milk");
    add<PRecipeCat>(db.RecipeTree.get(), "Breakfast");
    add<PEvent>(db.EventTree.get(), "Pancakes")->When = 46000.5;
    saveDatabaseFile(path, db);
}

class MailFixture : public testing::Test {
protected:
    // The fixture works in its constructor, so non-fatal EXPECT is used; the settings below are
    // set after start() and before any window or send reads them.
    MailFixture()
    {
        writeDatabase(program.path(QStringLiteral("database.dat")));
        EXPECT_TRUE(program.start());
        Settings& settings = program.props.settings;
        // The loopback address, where each test's local SMTP test server listens.
        settings.MailServer = "127.0.0.1";
        settings.MailFrom = "jane@example.com";
        // The trailing ";" leaves an empty last part, which must not become a recipient.
        settings.MailTo = "tom@example.com; ann@example.org;";
    }

    // Clears the network state that some tests fix to false, so the fixed state does not carry
    // into the next test.
    ~MailFixture() override { ui::NetworkState::fix(std::nullopt); }

    // Passes getMsg's text through fromCp1252, so expected texts match what the program shows.
    QString msg(int32_t id) const { return fromCp1252(program.props.getMsg(id)); }

    // Returns the boxes shown after the first count; the list is empty when nothing new appeared.
    QList<MessageBox::Shown> boxesSince(qsizetype count) const { return program.boxes.shown().mid(count); }

    test::ProgramFixture program;
};

// The E-Mail window on its own, with a document and the conversation log.
class MailWindowTest : public MailFixture {
protected:
    MailWindowTest()
    {
        // The subject, the RTF bytes and the plain text of the document; the RTF has a line
        // holding only ".", which SMTP can carry only if that line is escaped on the wire.
        form.prepare(
            {QStringLiteral("Grocery List"), QByteArray("{\\rtf1 Milk\\par\r\n.\r\n}"), QStringLiteral("Milk")});
        form.show();
    }

    QLineEdit* to() { return part<QLineEdit>(form, "toEdit"); }
    QPushButton* sendButton() { return part<QPushButton>(form, "sendButton"); }
    QPlainTextEdit* log() { return part<QPlainTextEdit>(form, "transcriptView"); }
    // Returns null if the window has no SmtpClient child.
    SmtpClient* client() { return form.findChild<SmtpClient*>(); }

    // Clicks Send and waits for the box that tells how it ended.
    MessageBox::Shown sendAndWait()
    {
        // The count taken before the click lets the wait notice the first new box.
        const qsizetype before = program.boxes.shown().size();
        QTest::mouseClick(sendButton(), Qt::LeftButton);
        // Waits up to 20 seconds; value(before) gives a default-constructed Shown if no box came,
        // so later comparisons fail without reading past the list.
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.boxes.shown().size() > before; }, 20'000));
        return program.boxes.shown().value(before);
    }

    // The text and the attachment of a message the server took, as Python's email package reads them.
    static QString textOf(const QJsonObject& message) { return partsOf(message)[0].toObject()["text"].toString(); }
    // The server reports each message as JSON holding a "parts" array; the first part is the typed
    // text and the second is the attachment.
    static QJsonArray partsOf(const QJsonObject& message) { return message["message"].toObject()["parts"].toArray(); }
    // Builds the list from the [name, value] pairs in "headers"; duplicate names stay in, so a
    // test can count them.
    static QStringList headerNames(const QJsonObject& message)
    {
        QStringList names;
        for (const QJsonValue& header : message["message"].toObject()["headers"].toArray())
            names.append(header.toArray()[0].toString());
        return names;
    }

    // Members are built after the MailFixture base, so the window sees the settings the fixture
    // set.
    ui::MailWindow form{program.props};
};

TEST_F(MailWindowTest, SendsToTheRecipientsOfTheDefaultAddressAndTellsWhenTheServerTookIt)
{
    test::SmtpTestServer server;
    // The port is set after the window is built but before Send, so it is read when sending.
    program.props.settings.MailPort = server.port();
    // The To field starts with the MailTo setting exactly as stored, including the trailing ";".
    EXPECT_EQ(to()->text(), "tom@example.com; ann@example.org;");
    EXPECT_EQ(part<QLineEdit>(form, "subjectEdit")->text(), "Grocery List");
    EXPECT_EQ(part<QTextEdit>(form, "attachmentView")->toPlainText(), "Milk");
    part<QPlainTextEdit>(form, "messageEdit")->setPlainText(QStringLiteral("For Sunday:\n.\nThanks"));

    const MessageBox::Shown done = sendAndWait();
    EXPECT_EQ(done.icon, MessageBox::Icon::Information);
    EXPECT_EQ(done.text, msg(msg::MailSent));
    // Send is enabled again once the server has taken the message.
    EXPECT_TRUE(sendButton()->isEnabled());

    const QList<QJsonObject> messages = server.events(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    // The empty part after the last ";" is no recipient.
    EXPECT_EQ(messages[0]["rcpt_tos"].toArray(), QJsonArray({"tom@example.com", "ann@example.org"}));
    const QJsonArray parts = messages[0]["message"].toObject()["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    // The "\n" line breaks arrive as CRLF, and the lone "." line survives the trip intact.
    EXPECT_EQ(QByteArray::fromBase64(parts[0].toObject()["payload"].toString().toLatin1()),
              "For Sunday:\r\n.\r\nThanks");
    EXPECT_EQ(parts[1].toObject()["filename"].toString(), "mail.rtf");
    EXPECT_EQ(QByteArray::fromBase64(parts[1].toObject()["payload"].toString().toLatin1()),
              "{\\rtf1 Milk\\par\r\n.\r\n}");
    // The conversation log shows the request that ended without error.
    EXPECT_TRUE(log()->toPlainText().contains("RequestDone Rq=2 Error=0"));
}

TEST_F(MailWindowTest, EachMessageIsWhatTheUserTypedAndTheNextStartsClean)
{
    test::SmtpTestServer server;
    program.props.settings.MailPort = server.port();
    auto* subject = part<QLineEdit>(form, "subjectEdit");
    auto* text = part<QPlainTextEdit>(form, "messageEdit");
    // Non-ASCII letters and a euro sign, with a line break.
    const QString typed[] = {QStringLiteral("K\u00E4se f\u00FCr 3 \u20AC,\nbitte."), QStringLiteral("Only this.")};
    subject->setText(QStringLiteral("For Sunday"));
    for (const QString& message : typed) {
        // insertPlainText adds to what is already there, so the second message matches only if the
        // editor was emptied after the first send.
        text->insertPlainText(message);
        ASSERT_EQ(sendAndWait().text, msg(msg::MailSent));
        EXPECT_TRUE(text->toPlainText().isEmpty()) << "the next message starts clean";
        // The subject goes back to the one the page proposes, so only the first message goes out
        // with "For Sunday".
        EXPECT_EQ(subject->text(), "Grocery List") << "with the subject the page proposes";
    }

    const QList<QJsonObject> messages = server.events(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Sent text equals the typed text with each line break turned into CRLF.
        EXPECT_EQ(textOf(messages[i]), QString(typed[i]).replace("\n", "\r\n"));
        const QStringList names = headerNames(messages[i]);
        // Each of these headers appears exactly once in each message.
        for (const char* name : {"From", "To", "Date", "Mime-Version", "Message-ID"})
            EXPECT_EQ(names.count(QLatin1String(name)), 1) << name;
        const QJsonObject attachment = partsOf(messages[i])[1].toObject();
        EXPECT_EQ(attachment["content_type"].toString(), "application/rtf");
        EXPECT_EQ(attachment["filename"].toString(), "mail.rtf");
        EXPECT_EQ(QByteArray::fromBase64(attachment["payload"].toString().toLatin1()), "{\\rtf1 Milk\\par\r\n.\r\n}");
    }
    // The Subject header sits at the same place in both messages even though its text differs.
    EXPECT_EQ(headerNames(messages[0]).indexOf("Subject"), headerNames(messages[1]).indexOf("Subject"));
    // Returns an empty string if a message has no Message-ID header.
    const auto id = [](const QJsonObject& message) {
        for (const QJsonValue& header : message["message"].toObject()["headers"].toArray())
            if (header.toArray()[0].toString() == "Message-ID")
                return header.toArray()[1].toString();
        return QString();
    };
    EXPECT_NE(id(messages[0]), id(messages[1]));
    // The Message-ID ends with the sender's domain from MailFrom.
    EXPECT_TRUE(id(messages[0]).endsWith("@example.com>")) << id(messages[0]).toStdString();
}

TEST_F(MailWindowTest, AFailedMessageIsKeptForTheNextTry)
{
    // This server refuses one of the two recipients, so the send fails.
    test::SmtpTestServer server({"--refuse", "ann@example.org"});
    program.props.settings.MailPort = server.port();
    part<QPlainTextEdit>(form, "messageEdit")->setPlainText(QStringLiteral("Draft"));
    sendAndWait();
    // The typed text is still there after the failure.
    EXPECT_EQ(part<QPlainTextEdit>(form, "messageEdit")->toPlainText(), "Draft");
}

TEST_F(MailWindowTest, RefusesRecipientTextWithoutAtSignOrPeriod)
{
    // An empty text, a text without a period, and one without an at sign; each gives a warning and
    // starts no connection.
    for (const char* text : {"", "tom@example", "tom.example.com"}) {
        to()->setText(QLatin1String(text));
        const qsizetype before = program.boxes.shown().size();
        QTest::mouseClick(sendButton(), Qt::LeftButton);
        const auto shown = boxesSince(before);
        ASSERT_EQ(shown.size(), 1) << text;
        EXPECT_EQ(shown[0].icon, MessageBox::Icon::Warning);
        EXPECT_EQ(shown[0].text, msg(msg::RecipientMissing));
        EXPECT_FALSE(client()->busy());
    }
}

TEST_F(MailWindowTest, RefusesAnInjectedHeaderBeforeConnecting)
{
    test::SmtpTestServer server;
    program.props.settings.MailPort = server.port();
    // The CRLF inside the field would start a second header line.
    to()->setText(QStringLiteral("tom@example.com\r\nBcc: eve@example.net"));
    const qsizetype before = program.boxes.shown().size();
    QTest::mouseClick(sendButton(), Qt::LeftButton);
    const auto shown = boxesSince(before);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.startsWith(msg(msg::MailControlCharacter))) << shown[0].text.toStdString();
    EXPECT_FALSE(client()->busy());
    // Refused before connecting: the log is empty and the server got nothing.
    EXPECT_TRUE(log()->toPlainText().isEmpty());
    EXPECT_TRUE(server.events(QStringLiteral("message")).isEmpty());
}

TEST_F(MailWindowTest, TellsWhenTheNetworkIsGone)
{
    // A server name other than the fixture's loopback address, with the network fixed as down.
    program.props.settings.MailServer = "smtp.example.com";
    ui::NetworkState::fix(false);
    const qsizetype before = program.boxes.shown().size();
    QTest::mouseClick(sendButton(), Qt::LeftButton);
    const auto shown = boxesSince(before);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, msg(msg::MailNotConnected));
    EXPECT_FALSE(client()->busy());
}

TEST_F(MailWindowTest, ShowsARefusedRecipientWithTheServersReply)
{
    test::SmtpTestServer server({"--refuse", "ann@example.org"});
    program.props.settings.MailPort = server.port();
    const MessageBox::Shown done = sendAndWait();
    EXPECT_EQ(done.icon, MessageBox::Icon::Warning);
    // The refused address is put in place of "%1", and the text also carries the server's 550
    // reply.
    EXPECT_TRUE(done.text.startsWith(msg(msg::MailRecipientRefused).replace("%1", "ann@example.org")));
    EXPECT_TRUE(done.text.contains("550")) << done.text.toStdString();
    // One refused recipient stops the whole message, so nothing is delivered.
    EXPECT_TRUE(server.events(QStringLiteral("message")).isEmpty());
}

TEST_F(MailWindowTest, ClearsTheLogWhenItHoldsMoreThanAHundredLines)
{
    // 101 lines are kept as they are; the 102nd clears the log and is then its only line.
    for (int i = 1; i <= 101; ++i)
        Q_EMIT client()->logLine(QString::number(i));
    EXPECT_EQ(log()->document()->blockCount(), 101);
    Q_EMIT client()->logLine(QStringLiteral("next"));
    EXPECT_EQ(log()->toPlainText(), "next");
}

TEST_F(MailWindowTest, CloseEndsTheConnection)
{
    // In silent mode the server never answers, so the client is still busy when Close is clicked.
    test::SmtpTestServer server({"--mode", "silent"});
    program.props.settings.MailPort = server.port();
    QTest::mouseClick(sendButton(), Qt::LeftButton);
    ASSERT_TRUE(client()->busy());
    QTest::mouseClick(part<QPushButton>(form, "closeButton"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(client()->busy());
    EXPECT_TRUE(sendButton()->isEnabled());
}

// A mail server whose self-signed certificate is made by the test.
class CertificateOfTheServer : public MailWindowTest, public testing::WithParamInterface<test::SecureServer> {
protected:
    CertificateOfTheServer()
    {
        Settings& settings = program.props.settings;
        // The parameter picks implicit TLS or STARTTLS to match the server; the user name and
        // password let the test check that login happens only after trust.
        settings.MailSecurity = static_cast<int32_t>(
            GetParam().security == SmtpSecurity::Tls ? MailSecurityChoice::Tls : MailSecurityChoice::StartTls);
        settings.MailUserName = "cook";
        settings.MailPassword = "s3cret";
    }

    QStringList serverArguments(const QTemporaryDir& certificate) const
    {
        // The server uses the certificate in the given folder and accepts the same password the
        // settings hold.
        return {"--security", GetParam().serverSecurity, "--certificates", certificate.path(), "--password", "s3cret"};
    }

    QString label(CertificateDialog& dialog, const char* name) { return part<QLabel>(dialog, name)->text(); }
};

TEST_P(CertificateOfTheServer, IsShownTrustedKeptAndRefusedWhenItChanges)
{
    // Counts settingsChanged signals: one when the certificate is trusted, none when a changed one
    // is refused.
    QSignalSpy kept(&form, &MailWindow::settingsChanged);
    QTemporaryDir firstFolder;
    // The certificate is written into a temporary folder that is removed when firstFolder goes out
    // of scope.
    const QSslCertificate first = test::SmtpTestServer::makeCertificate(firstFolder.path());
    quint16 port = 0;
    {
        // This server stops at the end of the block, and its port is kept so a second server can
        // take the same address.
        test::SmtpTestServer server(serverArguments(firstFolder));
        port = server.port();
        program.props.settings.MailPort = port;

        // Refused, and shown.
        bool shown = false;
        // The handler runs when the certificate dialog opens during the send, before any login,
        // which the "auth" check confirms.
        answerDialogWhenOpen<CertificateDialog>([&](CertificateDialog& dialog) {
            shown = true;
            EXPECT_TRUE(server.events(QStringLiteral("auth")).isEmpty())
                << "no password before the certificate is trusted";
            EXPECT_EQ(label(dialog, "situationText"),
                      msg(msg::CertificateUntrusted).arg("127.0.0.1:" + QString::number(port)));
            EXPECT_EQ(label(dialog, "subjectText"), "localhost");
            EXPECT_EQ(label(dialog, "issuerText"), "localhost");
            EXPECT_TRUE(
                label(dialog, "validityText").contains(QString::number(first.expiryDate().date().year() % 100)));
            EXPECT_EQ(label(dialog, "fingerprintText"), ui::fingerprintText(certificateFingerprint(first)));
            EXPECT_TRUE(label(dialog, "reasonText").contains("self-signed"))
                << label(dialog, "reasonText").toStdString();
            // Hidden, because no certificate was trusted for this server before.
            EXPECT_FALSE(part<QLabel>(dialog, "trustedFingerprintText")->isVisible());
            // Trusted: the mail goes out at once.
            QTest::mouseClick(part<QPushButton>(dialog, "trustButton"), Qt::LeftButton);
        });
        const MessageBox::Shown done = sendAndWait();
        EXPECT_TRUE(shown);
        EXPECT_EQ(done.text, msg(msg::MailSent));
        const QList<QJsonObject> messages = server.events(QStringLiteral("message"));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0]["authenticated"].toBool());
        // Trust is stored per "host:port", with the fingerprint as hex.
        EXPECT_EQ(program.props.settings.MailCertificateServer, "127.0.0.1:" + std::to_string(port));
        EXPECT_EQ(program.props.settings.MailCertificate, certificateFingerprint(first).toHex().toStdString());
        EXPECT_EQ(kept.size(), 1);
        // Trusted from now on, without asking.
        EXPECT_EQ(sendAndWait().text, msg(msg::MailSent));
        EXPECT_EQ(server.events(QStringLiteral("message")).size(), 2);
    }

    // The same server shows another certificate: refused, with both fingerprints.
    QTemporaryDir secondFolder;
    const QSslCertificate second = test::SmtpTestServer::makeCertificate(secondFolder.path());
    // The second server is forced onto the first one's port, so the same stored "host:port" now
    // meets another certificate.
    test::SmtpTestServer changed(serverArguments(secondFolder) + QStringList{"--port", QString::number(port)});
    ASSERT_EQ(changed.port(), port);
    bool shown = false;
    answerDialogWhenOpen<CertificateDialog>([&](CertificateDialog& dialog) {
        shown = true;
        EXPECT_EQ(label(dialog, "situationText"),
                  msg(msg::CertificateChanged).arg("127.0.0.1:" + QString::number(port)));
        EXPECT_EQ(label(dialog, "fingerprintText"), ui::fingerprintText(certificateFingerprint(second)));
        EXPECT_EQ(label(dialog, "trustedFingerprintText"), ui::fingerprintText(certificateFingerprint(first)));
        EXPECT_EQ(label(dialog, "reasonText"), msg(msg::CertificateNotTheTrustedOne));
        EXPECT_FALSE(part<QPushButton>(dialog, "trustButton")->isVisible()) << "no way to trust it from here";
    });
    // A plain click instead of sendAndWait; the wait below is for the dialog and for Send to be
    // enabled again.
    QTest::mouseClick(sendButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown && sendButton()->isEnabled(); }, 20'000));
    // Neither a login nor a message reached the changed server.
    EXPECT_TRUE(changed.events(QStringLiteral("auth")).isEmpty());
    EXPECT_TRUE(changed.events(QStringLiteral("message")).isEmpty());
    // The stored fingerprint is still the first one, and no further settingsChanged was emitted.
    EXPECT_EQ(program.props.settings.MailCertificate, certificateFingerprint(first).toHex().toStdString());
    EXPECT_EQ(kept.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Security, CertificateOfTheServer, testing::ValuesIn(test::SecureServers),
                         [](const auto& info) { return std::string(info.param.name); });

// File > Send as E-Mail on each page.
class SendAsEMail : public MailFixture {
protected:
    void trigger() { program.main->findChild<QAction*>(QStringLiteral("sendMailAction"))->trigger(); }

    void showPage(const char* button)
    {
        QTest::mouseClick(program.main->findChild<QToolButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    // The one box the command showed.
    MessageBox::Shown onlyBox()
    {
        // Counts the boxes shown by the command alone, so boxes from setup are not counted.
        const qsizetype before = program.boxes.shown().size();
        trigger();
        const auto shown = boxesSince(before);
        EXPECT_EQ(shown.size(), 1);
        return shown.value(0);
    }
};

TEST_F(SendAsEMail, NeedsAServerAndASender)
{
    // Clears the server, then the sender, one at a time, and puts the full settings back after
    // each turn.
    for (std::string Settings::*field : {&Settings::MailServer, &Settings::MailFrom}) {
        Settings kept = program.props.settings;
        program.props.settings.*field = {};
        const MessageBox::Shown box = onlyBox();
        EXPECT_EQ(box.icon, MessageBox::Icon::Information);
        EXPECT_EQ(box.text, msg(msg::MailServerMissing) + "\n\n" + msg(msg::MailServerMissingHint));
        program.props.settings = kept;
    }
}

TEST_F(SendAsEMail, NeedsTheNetworkForAnotherMachine)
{
    // Changed from the fixture's loopback address, so the network check applies.
    program.props.settings.MailServer = "smtp.example.com";
    ui::NetworkState::fix(false);
    EXPECT_EQ(onlyBox().text, msg(msg::NoNetwork));
}

TEST_F(SendAsEMail, NeedsSomethingOnTheGroceryList)
{
    // Milk is not on the list, so the grocery page has nothing to send.
    EXPECT_EQ(onlyBox().text, msg(msg::ListEmpty));
}

TEST_F(SendAsEMail, NeedsASelectedRecipe)
{
    // The recipe tree has only a category and no recipe, so no recipe is selected.
    showPage("recipesPageButton");
    EXPECT_EQ(onlyBox().text, msg(msg::ExportNoRecipe));
}

TEST_F(SendAsEMail, OpensTheWindowWithTheDocumentOfThePageShown)
{
    // Root, then Market, then Dairy, then Milk; putting it on the list gives the grocery document
    // some content.
    auto* milk = static_cast<PProduct*>(program.props.Trees.GroceryTree->FirstChild->FirstChild->FirstChild);
    milk->OnList = true;
    bool opened = false;
    // Runs on the next MailWindow that opens, while trigger() below is still running.
    answerNextDialog<MailWindow>([&](MailWindow& form) {
        opened = true;
        EXPECT_EQ(part<QLineEdit>(form, "toEdit")->text(), "tom@example.com; ann@example.org;");
        EXPECT_TRUE(part<QTextEdit>(form, "attachmentView")->toPlainText().contains("Milk"));
        EXPECT_EQ(part<QTabWidget>(form, "mailTabs")->currentWidget()->objectName(), "messageTab");
        EXPECT_EQ(part<QPushButton>(form, "sendButton")->text(), msg(33004));
    });
    trigger();
    EXPECT_TRUE(opened);

    // Another page gives the window another proposed subject.
    showPage("calendarPageButton");
    opened = false;
    answerNextDialog<MailWindow>([&](MailWindow& form) {
        opened = true;
        EXPECT_EQ(part<QLineEdit>(form, "subjectEdit")->text(), msg(22003));
    });
    trigger();
    EXPECT_TRUE(opened);
}

TEST_F(SendAsEMail, AttachesTheRtfExportOfThePage)
{
    test::SmtpTestServer server;
    program.props.settings.MailPort = server.port();
    static_cast<PProduct*>(program.props.Trees.GroceryTree->FirstChild->FirstChild->FirstChild)->OnList = true;
    // Clicks Send inside the window and waits for the result box before the handler returns.
    answerNextDialog<MailWindow>([&](MailWindow& form) {
        const qsizetype before = program.boxes.shown().size();
        QTest::mouseClick(part<QPushButton>(form, "sendButton"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.boxes.shown().size() > before; }, 20'000));
    });
    trigger();

    const QList<QJsonObject> messages = server.events(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    const QJsonArray parts = messages[0]["message"].toObject()["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    const QByteArray attached = QByteArray::fromBase64(parts[1].toObject()["payload"].toString().toLatin1());
    // The RTF export is built again from the same trees, settings, texts, locale and clock, so its
    // bytes must match the attachment exactly.
    const std::string exported = exportFormatNamed("rtf")->write(
        DocumentSubject::Grocery,
        {program.props.Trees, nullptr,
         documentSettings(program.props.settings, program.props.texts(), QLocale(), ui::Clock::now())});
    EXPECT_EQ(attached.toStdString(), exported);
    // Checks that the compared export holds the product and is not empty.
    EXPECT_NE(exported.find("Milk"), std::string::npos);
}

} // namespace
} // namespace listrel

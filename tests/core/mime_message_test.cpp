// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/mime_encoding.h"
#include "mail/mime_message.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace listrel {
namespace {

struct QuotedPrintableCase {
    const char* name;
    QByteArray text;
    QByteArray encoded;
};

void PrintTo(const QuotedPrintableCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuotedPrintable : public testing::TestWithParam<QuotedPrintableCase> {};

TEST_P(QuotedPrintable, EncodesWhatSevenBitsCannotCarry)
{
    EXPECT_EQ(quotedPrintable(GetParam().text), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuotedPrintable,
                         testing::Values(QuotedPrintableCase{"Plain", "Milk, 2 l", "Milk, 2 l"},
                                         QuotedPrintableCase{"EqualsSign", "a=b", "a=3Db"},
                                         QuotedPrintableCase{"EightBit", "K\xE4se \x80", "K=E4se =80"},
                                         QuotedPrintableCase{"BlanksAtLineEnd", "a \r\nb\t", "a=20\r\nb=09"},
                                         QuotedPrintableCase{"ControlBytes", QByteArray("a\0b\x1b", 4), "a=00b=1B"},
                                         QuotedPrintableCase{"LongLine", QByteArray(80, 'x'),
                                                             QByteArray(75, 'x') + "=\r\n" + QByteArray(5, 'x')},
                                         // An encoded byte is never split by a soft break.
                                         QuotedPrintableCase{"LongLineOfEncodedBytes", QByteArray(74, 'x') + "\xE4",
                                                             QByteArray(74, 'x') + "=\r\n=E4"},
                                         QuotedPrintableCase{"ExactlyFull", QByteArray(76, 'x'), QByteArray(76, 'x')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeaderText, KeepsAsciiAndEncodesTheRestInFoldedWords)
{
    EXPECT_EQ(headerText(QStringLiteral("Grocery list")), "Grocery list");
    EXPECT_EQ(headerText(QStringLiteral("f\u00FCr S\u00FC\u00DFes?")), "=?windows-1252?Q?f=FCr_S=FC=DFes=3F?=");

    const QByteArray folded = headerText(QString(40, QChar(0xE4)));
    const QList<QByteArray> lines = folded.split('\n');
    ASSERT_GT(lines.size(), 1);
    for (const QByteArray& line : lines) {
        EXPECT_LE(QByteArray("Subject: ").size() + line.size(), 77) << line.constData();
        EXPECT_TRUE(line.trimmed().startsWith("=?windows-1252?Q?")) << line.constData();
    }
    EXPECT_EQ(folded.count("=E4"), 40);
}

TEST(Base64Lines, BreaksAfterSeventySixCharacters)
{
    const QByteArray bytes(100, '\xFF');
    const QByteArray encoded = base64Lines(bytes);
    const QList<QByteArray> lines = encoded.split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and what follows the last line end
    EXPECT_EQ(lines[0], bytes.toBase64().left(76) + '\r');
    EXPECT_EQ(lines[1], bytes.toBase64().mid(76) + '\r');
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(base64Lines({}).isEmpty());
}

struct DateCase {
    int offsetSeconds;
    const char* expected;
};

void PrintTo(const DateCase& c, std::ostream* out)
{
    *out << "offset " << c.offsetSeconds << " s";
}

class MailDate : public testing::TestWithParam<DateCase> {};

TEST_P(MailDate, WritesEnglishNamesAndTheSignOfTheOffset)
{
    const QDateTime when(QDate(2026, 12, 6), QTime(14, 5, 9), QTimeZone(GetParam().offsetSeconds));
    EXPECT_EQ(mailDate(when), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Offsets, MailDate,
                         testing::Values(DateCase{0, "Sun, 6 Dec 2026 14:05:09 +0000"},
                                         DateCase{3600, "Sun, 6 Dec 2026 14:05:09 +0100"},
                                         DateCase{-5 * 3600, "Sun, 6 Dec 2026 14:05:09 -0500"},
                                         DateCase{5 * 3600 + 1800, "Sun, 6 Dec 2026 14:05:09 +0530"},
                                         DateCase{-(3 * 3600 + 1800), "Sun, 6 Dec 2026 14:05:09 -0330"}));

class MimeMessage : public testing::Test {
protected:
    MimeMessage()
    {
        message.sender = QStringLiteral("jane@example.com");
        message.recipients = {QStringLiteral("tom@example.com"), QStringLiteral("ann@example.org")};
        message.subject = QStringLiteral("Grocery list");
        message.text = QStringLiteral("Hello\nsee the list.\r\n.\rBye");
        message.attachmentName = QStringLiteral("mail.rtf");
        message.attachment = QByteArray("{\\rtf1 x}\n.\r\n", 14);
        message.date = QDateTime(QDate(2026, 12, 13), QTime(7, 6, 12), QTimeZone(3600));
    }

    QByteArray header(const QByteArray& out, const QByteArray& name) const
    {
        const qsizetype start = out.indexOf("\r\n" + name + ": ");
        return start < 0 ? QByteArray() : out.mid(start + 2, out.indexOf("\r\n", start + 2) - start - 2);
    }

    MailMessage message;
};

TEST_F(MimeMessage, EndsEveryLineWithCrLf)
{
    const QByteArray out = mimeMessage(message);
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            ASSERT_TRUE(i > 0 && out[i - 1] == '\r') << "bare LF at " << i;
        }
        if (out[i] == '\r') {
            ASSERT_TRUE(i + 1 < out.size() && out[i + 1] == '\n') << "bare CR at " << i;
        }
    }
    EXPECT_TRUE(out.endsWith("--\r\n"));
}

TEST_F(MimeMessage, WritesTheHeadersInOrder)
{
    const QByteArray out = mimeMessage(message);
    QByteArray headers = out.left(out.indexOf("\r\n\r\n") + 2);
    const QByteArray id = header(out, "Message-ID");
    ASSERT_TRUE(headers.endsWith(id + "\r\n")) << headers.toStdString();
    headers.chop(id.size() + 2);
    EXPECT_EQ(headers,
              "From: jane@example.com\r\n"
              "To: tom@example.com, ann@example.org\r\n"
              "Subject: Grocery list\r\n"
              "Mime-Version: 1.0\r\n"
              "Content-Type: multipart/mixed;\r\n"
              "\tboundary=\"= Multipart Boundary 1213260706\"\r\n"
              "Date: Sun, 13 Dec 2026 07:06:12 +0100\r\n");
}

TEST_F(MimeMessage, GivesEveryMessageItsOwnIdInTheSendersDomain)
{
    const QRegularExpression form(QStringLiteral("^Message-ID: <[0-9a-f]{32}@example\\.com>$"));
    const QByteArray first = header(mimeMessage(message), "Message-ID");
    const QByteArray second = header(mimeMessage(message), "Message-ID");
    EXPECT_TRUE(form.match(QString::fromLatin1(first)).hasMatch()) << first.toStdString();
    EXPECT_TRUE(form.match(QString::fromLatin1(second)).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);
}

TEST_F(MimeMessage, SendsAsciiTextAsItIsAndEightBitTextQuotedPrintable)
{
    const QByteArray plain = mimeMessage(message);
    EXPECT_TRUE(plain.contains("charset=\"windows-1252\"\r\nContent-Transfer-Encoding: 7bit\r\n\r\n"
                               "Hello\r\nsee the list.\r\n.\r\nBye\r\n--= Multipart"));

    message.text = QStringLiteral("K\u00E4se \u20AC");
    const QByteArray eightBit = mimeMessage(message);
    EXPECT_TRUE(eightBit.contains("Content-Transfer-Encoding: quoted-printable\r\n\r\nK=E4se =80\r\n"));
}

TEST_F(MimeMessage, TextLookingLikeTheBoundaryCannotEndThePart)
{
    message.text = QStringLiteral("--= Multipart Boundary 1213260706--");
    const QByteArray out = mimeMessage(message);
    EXPECT_TRUE(out.contains("quoted-printable\r\n\r\n--=3D Multipart Boundary 1213260706--\r\n"));
    EXPECT_EQ(out.count("--= Multipart Boundary 1213260706--"), 1);
}

TEST_F(MimeMessage, AttachesTheFileInBase64WithItsType)
{
    EXPECT_TRUE(mimeMessage(message).contains("Content-Type: application/octet-stream;\r\n\tname=\"mail.rtf\""))
        << "a file of no known type";
    message.attachmentType = "application/rtf";
    const QByteArray out = mimeMessage(message);
    EXPECT_TRUE(out.contains("Content-Type: application/rtf;\r\n\tname=\"mail.rtf\"\r\n"
                             "Content-Transfer-Encoding: base64\r\n"
                             "Content-Disposition: attachment;\r\n\tfilename=\"mail.rtf\"\r\n\r\n"
                             + message.attachment.toBase64() + "\r\n--= Multipart Boundary 1213260706--\r\n"));
}

TEST_F(MimeMessage, EncodesASubjectBeyondAscii)
{
    message.subject = QStringLiteral("Rezept: K\u00E4sesp\u00E4tzle");
    EXPECT_EQ(header(mimeMessage(message), "Subject"), "Subject: =?windows-1252?Q?Rezept=3A_K=E4sesp=E4tzle?=");
}

} // namespace
} // namespace listrel

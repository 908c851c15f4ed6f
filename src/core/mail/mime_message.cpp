// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/mime_message.h"

#include "mail/mime_encoding.h"
#include "text/text_codec.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace listrel {

namespace {

constexpr qsizetype MaxPlainLineLength = 998;

// The text as windows-1252 lines joined by CR LF.
QByteArray textBytes(const QString& text)
{
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\r|\n"));
    QByteArray out;
    const QStringList lines = text.split(LineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out.append("\r\n");
        out.append(QByteArray::fromStdString(toCp1252(lines[i])));
    }
    return out;
}

// Whether the text can go as it is: ASCII without control characters, lines
// within the length SMTP allows, and no line that could be taken for the
// boundary. Quoted-printable cannot hold the boundary, which starts with "=".
bool isPlainText(const QByteArray& text, const QByteArray& boundaryLine)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 0x20 && c <= 0x7E) || c == '\t' || c == '\r' || c == '\n';
    });
    if (!ascii)
        return false;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf("\r\n", start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
        if (line.size() > MaxPlainLineLength || line.startsWith(boundaryLine))
            return false;
        start = end + 2;
    }
    return true;
}

// A new id for every message, in the sender's domain as mail servers expect;
// random, so that it tells nothing about the machine.
QByteArray messageId(const QString& sender)
{
    std::array<quint32, 4> random;
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray unique = QByteArray(reinterpret_cast<const char*>(random.data()), sizeof random).toHex();
    return '<' + unique + '@' + sender.section(QLatin1Char('@'), -1).toLatin1() + '>';
}

} // namespace

QByteArray mimeMessage(const MailMessage& m)
{
    const QByteArray boundary = "= Multipart Boundary " + m.date.toString(QStringLiteral("MMddyyhhmm")).toLatin1();
    const QByteArray boundaryLine = "--" + boundary;
    const QByteArray text = textBytes(m.text);
    const bool plain = isPlainText(text, boundaryLine);
    const QByteArray name = m.attachmentName.toLatin1();

    QByteArray out;
    out.append("From: ").append(m.sender.toLatin1()).append("\r\n");
    out.append("To: ").append(m.recipients.join(QStringLiteral(", ")).toLatin1()).append("\r\n");
    if (!m.subject.isEmpty())
        out.append("Subject: ").append(headerText(m.subject)).append("\r\n");
    out.append("Mime-Version: 1.0\r\n");
    out.append("Content-Type: multipart/mixed;\r\n\tboundary=\"").append(boundary).append("\"\r\n");
    out.append("Date: ").append(mailDate(m.date)).append("\r\n");
    out.append("Message-ID: ").append(messageId(m.sender)).append("\r\n");
    out.append("\r\n");

    out.append("This is a multipart MIME message.\r\n\r\n");
    out.append(boundaryLine).append("\r\n");
    out.append("Content-Type: text/plain; charset=\"windows-1252\"\r\n");
    out.append("Content-Transfer-Encoding: ").append(plain ? "7bit" : "quoted-printable").append("\r\n\r\n");
    out.append(plain ? text : quotedPrintable(text)).append("\r\n");

    out.append(boundaryLine).append("\r\n");
    out.append("Content-Type: ").append(m.attachmentType).append(";\r\n\tname=\"").append(name).append("\"\r\n");
    out.append("Content-Transfer-Encoding: base64\r\n");
    out.append("Content-Disposition: attachment;\r\n\tfilename=\"").append(name).append("\"\r\n\r\n");
    out.append(base64Lines(m.attachment));
    out.append(boundaryLine).append("--\r\n");
    return out;
}

} // namespace listrel

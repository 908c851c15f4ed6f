// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// A mail with a text and one attached file, written as a MIME message.

namespace listrel {

struct MailMessage {
    QString sender;
    QStringList recipients;
    QString subject;
    QString text; // lines broken by CR LF, LF or CR
    QString attachmentName;
    QByteArray attachmentType = "application/octet-stream"; // the file's media type
    QByteArray attachment;
    QDateTime date;
};

// The message as it goes after DATA, before dot-stuffing: headers (with a
// Message-ID of its own in the sender's domain), a multipart/mixed body with the text in windows-1252 and the
// attachment in Base64. Every line ends with CR LF. The addresses and the subject must have passed checkMailInput;
// characters windows-1252 cannot hold become "?".
QByteArray mimeMessage(const MailMessage& message);

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A small HTTP/1.1 server on 127.0.0.1 for the tests of the download, in
// the test's own event loop: each path answers with what the test put
// there, and every path asked for is kept, in order.

namespace listrel::test {

class TestHttpServer : public QObject {
public:
    struct Answer {
        QByteArray status = "200 OK";
        QByteArray headers; // further header lines, each ending with CR LF
        QByteArray body;
        // Headers only, then nothing more: a server that hangs.
        bool stall = false;
    };

    TestHttpServer()
    {
        connect(&server_, &QTcpServer::newConnection, this, &TestHttpServer::accept);
        server_.listen(QHostAddress::LocalHost);
    }

    bool listening() const { return server_.isListening(); }
    QString address(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    void answer(const QString& path, Answer answer) { answers_[path] = std::move(answer); }
    const QStringList& asked() const { return asked_; }

private:
    void accept()
    {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket* socket)
    {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        request.remove(0, end + 4);
        asked_.append(path);
        const Answer answer = answers_.value(path, Answer{"404 Not Found", {}, "not here", false});
        QByteArray reply = "HTTP/1.1 " + answer.status + "\r\n" + answer.headers;
        if (!answer.stall)
            reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        reply += "\r\n";
        socket->write(reply);
        if (!answer.stall)
            socket->write(answer.body);
    }

    QTcpServer server_;
    QMap<QString, Answer> answers_;
    QMap<QTcpSocket*, QByteArray> pending_;
    QStringList asked_;
};

} // namespace listrel::test

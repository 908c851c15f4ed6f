// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_handover.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace listrel::ui {

namespace {

constexpr int HandOverTimeoutMs = 5000;
// A path and its line end; a longer line is no path.
constexpr qint64 MaxLine = 8192;
const QByteArray Taken = QByteArrayLiteral("taken\n");

} // namespace

QString handOverName(const QString& databasePath)
{
    const QByteArray path = QFileInfo(databasePath).absoluteFilePath().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("listrel-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest));
}

bool handOverDocument(const QString& name, const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(HandOverTimeoutMs))
        return false;
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(HandOverTimeoutMs))
        return false;
    while (socket.bytesAvailable() < Taken.size())
        if (!socket.waitForReadyRead(HandOverTimeoutMs))
            return false;
    return socket.readAll() == Taken;
}

DocumentReceiver::DocumentReceiver(QObject* parent) : QObject(parent), server_(new QLocalServer(this))
{
    // Only this user may hand documents over.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &DocumentReceiver::takeConnection);
}

bool DocumentReceiver::listen(const QString& name)
{
    // The database lock is this copy's: a socket of that name is one a copy that ended left behind.
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

void DocumentReceiver::takeConnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MaxLine)
                    socket->abort();
                return;
            }
            const QString path = QString::fromUtf8(socket->readLine(MaxLine)).chopped(1);
            socket->write(Taken);
            socket->disconnectFromServer();
            // Opening may show dialogs: their event loops must not run inside the socket's signal.
            QMetaObject::invokeMethod(
                this, [this, path] { Q_EMIT documentReceived(path); }, Qt::QueuedConnection);
        });
    }
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// A document named to a second start of the program goes to the copy that
// has the database open, over a local socket named after the database.

namespace listrel::ui {

// The socket's name for the database at `databasePath`, one per user and database.
QString handOverName(const QString& databasePath);

// Gives the running copy listening on `name` the document at `path`; true
// when it took it.
bool handOverDocument(const QString& name, const QString& path);

// The running copy's side: each document handed over comes out of documentReceived.
class DocumentReceiver : public QObject {
    Q_OBJECT

public:
    explicit DocumentReceiver(QObject* parent = nullptr);

    // Listens on `name`; a socket a copy that ended left behind is replaced.
    // False when it cannot listen.
    bool listen(const QString& name);

Q_SIGNALS:
    void documentReceived(const QString& path);

private:
    void takeConnection();

    QLocalServer* server_;
};

} // namespace listrel::ui

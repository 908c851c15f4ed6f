// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "mail_document.h"

#include <QObject>

class QWidget;

namespace listrel::ui {

class MailWindow;

// File > Send as E-Mail: checks that mail is set up and the network is
// there, takes the document of the page shown and opens the E-Mail window.
class MailCommand : public QObject {
    Q_OBJECT

public:
    MailCommand(PProperties& props, MailDocumentSource document, QWidget* window);

    void sendPageDocument();

    // Created on first use and kept.
    MailWindow& form();

Q_SIGNALS:
    // The mail window changed the settings (a certificate the user trusted).
    void settingsChanged();

private:
    PProperties& props_;
    Texts texts_;
    MailDocumentSource document_;
    QWidget* window_;
    MailWindow* form_ = nullptr;
};

} // namespace listrel::ui

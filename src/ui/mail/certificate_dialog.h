// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <QDialog>
#include <QSslCertificate>

#include <memory>
#include <string>

namespace Ui {
class CertificateDialog;
}

namespace listrel::ui {

// Shows the certificate of a mail server that the program did not accept:
// to whom and by whom it was issued, how long it is valid, its SHA-256
// fingerprint and why it was not accepted.
class CertificateDialog : public QDialog {
    Q_OBJECT

public:
    // `dateFormat` is the preferences' format of the validity's dates.
    CertificateDialog(const Texts& texts, std::string dateFormat, QWidget* parent = nullptr);
    ~CertificateDialog() override;

    // A certificate the system does not trust, for `reason`; true when the
    // user chose to trust it for `server` from now on.
    bool askToTrust(const QSslCertificate& certificate, const QString& server, const QString& reason);
    // A certificate that is not the one trusted for `server` (the fingerprint
    // `trusted`): shown, and refused.
    void showChanged(const QSslCertificate& certificate, const QString& server, const QByteArray& trusted);

private:
    void showCertificate(const QSslCertificate& certificate);

    std::unique_ptr<Ui::CertificateDialog> ui;
    Texts texts_;
    std::string dateFormat_;
};

// A fingerprint as people compare it: pairs of hexadecimal digits with colons.
QString fingerprintText(const QByteArray& fingerprint);

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>

// Which certificates a secure connection trusts: the system's, as OpenSSL
// programs see them.

namespace listrel {

// The default configuration, trusting the system's certificate store and,
// when they are set, the certificates of SSL_CERT_FILE and of the folders in
// SSL_CERT_DIR (separated by ":"). Qt itself reads neither variable.
QSslConfiguration systemTrust();

// The certificate's SHA-256 fingerprint, the form in which a user's trust
// in it is kept.
QByteArray certificateFingerprint(const QSslCertificate& certificate);

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mail/tls_trust.h"

#include <QCryptographicHash>
#include <QDir>

namespace listrel {

namespace {

QList<QSslCertificate> certificatesOf(const QString& file)
{
    return QSslCertificate::fromPath(file, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
}

// SSL_CERT_FILE names one file, SSL_CERT_DIR a list of folders.
QList<QSslCertificate> certificatesNamedByTheEnvironment()
{
    QList<QSslCertificate> found;
    if (const QString file = qEnvironmentVariable("SSL_CERT_FILE"); !file.isEmpty())
        found += certificatesOf(file);
    const QStringList folders = qEnvironmentVariable("SSL_CERT_DIR").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files))
            found += certificatesOf(dir.filePath(name));
    }
    return found;
}

} // namespace

QSslConfiguration systemTrust()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QList<QSslCertificate> named = certificatesNamedByTheEnvironment();
    // Without the variables Qt looks certificates up in the system's folders
    // as they are needed. Any certificate added ends that, so the system's
    // come along in full.
    if (!named.isEmpty())
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + named);
    return configuration;
}

QByteArray certificateFingerprint(const QSslCertificate& certificate)
{
    return certificate.digest(QCryptographicHash::Sha256);
}

} // namespace listrel

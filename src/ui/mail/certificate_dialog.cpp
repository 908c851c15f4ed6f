// SPDX-License-Identifier: GPL-3.0-or-later
#include "certificate_dialog.h"

#include "ui_certificate_dialog.h"

#include "app/caption_table.h"
#include "mail/tls_trust.h"
#include "text/date_format.h"
#include "text/message_ids.h"

#include <QFontDatabase>

namespace listrel::ui {

namespace {

// The names a certificate gives of its holder or issuer, most telling first.
QString names(const QSslCertificate& certificate,
              QStringList (QSslCertificate::*info)(QSslCertificate::SubjectInfo) const)
{
    QStringList parts;
    for (auto field : {QSslCertificate::CommonName, QSslCertificate::Organization,
                       QSslCertificate::OrganizationalUnitName, QSslCertificate::CountryName})
        parts += (certificate.*info)(field);
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString fingerprintText(const QByteArray& fingerprint)
{
    // Two lines of 16 pairs keep the windows narrow.
    const QString pairs = QString::fromLatin1(fingerprint.toHex(':').toUpper());
    constexpr qsizetype LineLength = 16 * 3;
    QString text = pairs.left(LineLength - 1);
    if (pairs.size() > LineLength)
        text += QLatin1Char('\n') + pairs.mid(LineLength);
    return text;
}

CertificateDialog::CertificateDialog(const Texts& texts, std::string dateFormat, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CertificateDialog>())
    , texts_(texts)
    , dateFormat_(std::move(dateFormat))
{
    ui->setupUi(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ui->fingerprintText->setFont(fixed);
    ui->trustedFingerprintText->setFont(fixed);
    connect(ui->trustButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CertificateDialog::~CertificateDialog() = default;

bool CertificateDialog::askToTrust(const QSslCertificate& certificate, const QString& server, const QString& reason)
{
    applyCaptions(texts_, {this});
    showCertificate(certificate);
    ui->situationText->setText(texts_.text(msg::CertificateUntrusted).arg(server));
    ui->reasonText->setText(reason);
    ui->adviceText->setText(texts_.text(msg::CertificateTrustAdvice));
    ui->trustedFingerprintLabel->hide();
    ui->trustedFingerprintText->hide();
    ui->trustButton->show();
    return exec() == QDialog::Accepted;
}

void CertificateDialog::showChanged(const QSslCertificate& certificate, const QString& server,
                                    const QByteArray& trusted)
{
    applyCaptions(texts_, {this});
    showCertificate(certificate);
    ui->situationText->setText(texts_.text(msg::CertificateChanged).arg(server));
    ui->reasonText->setText(texts_.text(msg::CertificateNotTheTrustedOne));
    ui->adviceText->setText(texts_.text(msg::CertificateChangedAdvice));
    ui->trustedFingerprintText->setText(fingerprintText(trusted));
    ui->trustedFingerprintLabel->show();
    ui->trustedFingerprintText->show();
    ui->trustButton->hide();
    exec();
}

void CertificateDialog::showCertificate(const QSslCertificate& certificate)
{
    ui->subjectText->setText(names(certificate, &QSslCertificate::subjectInfo));
    ui->issuerText->setText(names(certificate, &QSslCertificate::issuerInfo));
    const auto date = [this](const QDateTime& when) {
        return formatDateTime(dateFormat_, when.toLocalTime(), QLocale());
    };
    ui->validityText->setText(
        texts_.text(msg::CertificateValidity).arg(date(certificate.effectiveDate()), date(certificate.expiryDate())));
    ui->fingerprintText->setText(fingerprintText(certificateFingerprint(certificate)));
}

} // namespace listrel::ui

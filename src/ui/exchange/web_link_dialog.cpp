// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_link_dialog.h"

#include "ui_web_link_dialog.h"

#include "platform/message_box.h"
#include "text/message_ids.h"
#include "web/download_message.h"

#include <algorithm>
#include <utility>

namespace listrel::ui {

// The download is a child of the dialog, which deletes it.
WebLinkDialog::WebLinkDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::WebLinkDialog>())
    , texts_(texts)
    , download_(new PageDownload(this))
{
    ui->setupUi(this);
    connect(ui->fetchButton, &QPushButton::clicked, this, &WebLinkDialog::fetch);
    connect(ui->cancelButton, &QPushButton::clicked, this, &WebLinkDialog::reject);
    connect(download_, &PageDownload::progress, this, &WebLinkDialog::onProgress);
    connect(download_, &PageDownload::finished, this, &WebLinkDialog::onFinished);
}

WebLinkDialog::~WebLinkDialog() = default;

// Default-constructed limits, shared by the fetch of a page and of its pictures.
DownloadLimits WebLinkDialog::limits()
{
    return {};
}

// The queued call runs fetch only once exec's loop has started, so the window is shown while the
// download runs. A download still busy when exec returns is cancelled. std::exchange hands out the
// result and leaves nothing behind for the next call.
std::optional<DownloadResult> WebLinkDialog::execute(const QString& link, bool fetchAtOnce)
{
    fetched_.reset();
    ui->addressEdit->setText(link);
    ui->addressEdit->selectAll();
    ui->addressEdit->setFocus();
    showBusy(false);
    if (fetchAtOnce)
        QMetaObject::invokeMethod(this, &WebLinkDialog::fetch, Qt::QueuedConnection);
    exec();
    if (download_->busy())
        download_->cancel();
    return std::exchange(fetched_, std::nullopt);
}

// Escape and the window's close also come here, so they too stop a running download before
// closing.
void WebLinkDialog::reject()
{
    // Cancel stops the download first; a second Cancel closes the window.
    if (download_->busy()) {
        download_->cancel();
        return;
    }
    QDialog::reject();
}

void WebLinkDialog::fetch()
{
    if (download_->busy())
        return;
    const QString typed = ui->addressEdit->text().trimmed();
    if (typed.isEmpty()) {
        MessageBox::show(this, MessageBox::Icon::Warning, windowTitle(), texts_.text(msg::WebLinkEmpty));
        return;
    }
    const QUrl address = typedWebAddress(typed);
    ui->statusLabel->setText(texts_.text(msg::FetchingPage).arg(address.toDisplayString()));
    showBusy(true);
    download_->start(address, DownloadKind::Page, limits());
}

// A range of 0 to 0 makes the bar a busy indicator. With a size, it counts in thousandths: 512 of
// 2048 bytes gives 250; min caps it at 1000 when more arrives than was announced.
void WebLinkDialog::onProgress(qint64 received, qint64 total)
{
    // Without a size announced, the bar only moves.
    if (total <= 0) {
        ui->progressBar->setRange(0, 0);
        return;
    }
    ui->progressBar->setRange(0, 1000);
    ui->progressBar->setValue(static_cast<int>(std::min<qint64>(1000, received * 1000 / total)));
}

// A cancelled download closes nothing and says nothing; the window stays for another try or a
// second Cancel.
void WebLinkDialog::onFinished(const DownloadResult& result)
{
    showBusy(false);
    ui->statusLabel->clear();
    if (result.ok()) {
        fetched_ = result;
        accept();
        return;
    }
    if (result.failure == DownloadResult::Failure::Cancelled)
        return;
    MessageBox::show(this, MessageBox::Icon::Warning, windowTitle(),
                     downloadFailureMessage(result, limits(), DownloadKind::Page, texts_));
    ui->addressEdit->setFocus();
}

// The range is reset so the bar moves as busy until a progress with a size arrives.
void WebLinkDialog::showBusy(bool busy)
{
    ui->addressEdit->setEnabled(!busy);
    ui->fetchButton->setEnabled(!busy);
    ui->progressBar->setVisible(busy);
    ui->progressBar->setRange(0, 0);
    ui->statusLabel->setVisible(busy);
}

QUrl typedWebAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    return QUrl(trimmed.contains(QStringLiteral("://")) ? trimmed : QStringLiteral("https://") + trimmed);
}

// Spaces or line breaks mean more than one address or ordinary text. Strict parsing, an http or
// https scheme and a host are all needed.
bool isWebLink(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('\n')) || trimmed.contains(QLatin1Char(' ')))
        return false;
    const QUrl url(trimmed, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty();
}

bool isAddressArgument(const QString& argument)
{
    const qsizetype separator = argument.indexOf(QStringLiteral("://"));
    if (separator <= 0)
        return false;
    // A scheme is a letter followed by letters, digits, "+", "-" and ".".
    const QStringView scheme = QStringView(argument).left(separator);
    return scheme.front().isLetter() && std::all_of(scheme.begin(), scheme.end(), [](QChar c) {
               return c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
           });
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_download.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

#include <utility>

namespace listrel {

namespace {

bool isWebAddress(const QUrl& address)
{
    return address.isValid() && !address.host().isEmpty()
        && (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"));
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The media type without its parameters, in lower case: "text/html" of "text/html; charset=UTF-8".
QString mediaType(const QVariant& header)
{
    return header.toString().section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

} // namespace

PageDownload::PageDownload(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this))
{
    // Redirects are followed here, to count them and refuse the unsafe ones.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    network_->setCookieJar(nullptr);
    timeLimit_.setSingleShot(true);
    connect(&timeLimit_, &QTimer::timeout, this, [this] { fail(DownloadResult::Failure::Timeout); });
}

PageDownload::~PageDownload()
{
    dropReply();
}

void PageDownload::start(const QUrl& address, DownloadKind kind, const DownloadLimits& limits)
{
    ++generation_;
    kind_ = kind;
    limits_ = limits;
    redirects_ = 0;
    result_ = DownloadResult();
    result_.requested = address;
    if (!isWebAddress(address)) {
        result_.address = address;
        result_.failure = DownloadResult::Failure::NotWebAddress;
        report();
        return;
    }
    timeLimit_.start(limits.timeLimitMs);
    request(address);
}

void PageDownload::cancel()
{
    if (reply_)
        fail(DownloadResult::Failure::Cancelled);
}

void PageDownload::request(const QUrl& address)
{
    result_.address = address;
    result_.body.clear();
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tolma Listrel"));
    request.setRawHeader("Accept", kind_ == DownloadKind::Page ? "text/html,application/xhtml+xml" : "image/*");
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &PageDownload::onMetaData);
    connect(reply_, &QNetworkReply::readyRead, this, &PageDownload::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &PageDownload::onFinished);
}

bool PageDownload::acceptedType(const QString& type) const
{
    if (kind_ == DownloadKind::Page)
        return type.isEmpty() || type == QLatin1String("text/html") || type == QLatin1String("application/xhtml+xml");
    static const QStringList pictures = {QStringLiteral("image/jpeg"), QStringLiteral("image/png"),
                                         QStringLiteral("image/gif"), QStringLiteral("image/webp"),
                                         QStringLiteral("image/bmp")};
    return pictures.contains(type);
}

void PageDownload::onMetaData()
{
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result_.httpStatus = status;
    if (isRedirect(status) || status >= 400)
        return; // told when the reply ends
    result_.contentType = mediaType(reply_->header(QNetworkRequest::ContentTypeHeader));
    if (!acceptedType(result_.contentType))
        return fail(DownloadResult::Failure::WrongType);
    const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
    // A compressed body's length says nothing of its size unpacked.
    if (announced.isValid() && announced.toLongLong() > limits_.bytes && !reply_->hasRawHeader("Content-Encoding"))
        return fail(DownloadResult::Failure::TooLarge);
}

void PageDownload::onReadyRead()
{
    if (isRedirect(result_.httpStatus) || result_.httpStatus >= 400) {
        reply_->readAll();
        return;
    }
    // One byte beyond the limit tells that there is too much.
    result_.body += reply_->read(limits_.bytes + 1 - result_.body.size());
    if (result_.body.size() > limits_.bytes)
        return fail(DownloadResult::Failure::TooLarge);
    const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
    Q_EMIT progress(result_.body.size(), announced.isValid() ? announced.toLongLong() : -1);
}

void PageDownload::onFinished()
{
    QNetworkReply* reply = reply_;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirect(status)) {
        const QUrl target =
            reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        dropReply();
        if (++redirects_ > limits_.redirects) {
            result_.address = target;
            return fail(DownloadResult::Failure::TooManyRedirects);
        }
        const bool downgrade =
            result_.address.scheme() == QLatin1String("https") && target.scheme() == QLatin1String("http");
        if (!isWebAddress(target) || downgrade) {
            result_.address = target;
            return fail(DownloadResult::Failure::UnsafeRedirect);
        }
        request(target);
        return;
    }
    if (status >= 400)
        return fail(DownloadResult::Failure::HttpError);
    if (reply->error() != QNetworkReply::NoError)
        return fail(DownloadResult::Failure::NetworkError, reply->errorString());
    onReadyRead();
    if (!reply_)
        return;
    dropReply();
    timeLimit_.stop();
    report();
}

void PageDownload::fail(DownloadResult::Failure failure, const QString& detail)
{
    timeLimit_.stop();
    dropReply();
    result_.failure = failure;
    result_.detail = detail;
    result_.body.clear();
    report();
}

void PageDownload::report()
{
    // Later, from the event loop: a receiver may open a window or start again.
    QMetaObject::invokeMethod(
        this,
        [this, result = result_, generation = generation_] {
            if (generation == generation_)
                Q_EMIT finished(result);
        },
        Qt::QueuedConnection);
}

void PageDownload::dropReply()
{
    if (!reply_)
        return;
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one web page, or one picture, on the event loop, as data only:
// http and https only, redirects followed up to a limit and never from
// https down to http, a time limit for the whole, a size limit for what
// arrives (compressed pages are read, their size counted unpacked), and
// only the content types asked for. Nothing else is fetched: no scripts,
// no style sheets, no other pictures; no cookies are kept between fetches.

namespace listrel {

enum class DownloadKind {
    Page,    // text/html or application/xhtml+xml (or no type at all)
    Picture, // JPEG, PNG, GIF, WebP or BMP
};

struct DownloadLimits {
    int redirects = 5;
    int timeLimitMs = 60'000;
    qint64 bytes = 10 * 1024 * 1024;
};

struct DownloadResult {
    enum class Failure {
        None,
        NotWebAddress,    // the address is not an http or https address
        TooManyRedirects, // more redirects than the limit
        UnsafeRedirect,   // a redirect to another scheme, or from https to http: `address` names it
        Timeout,          // the whole took longer than the limit
        TooLarge,         // more bytes than the limit
        WrongType,        // a content type not asked for: `contentType`
        HttpError,        // the server answered with an error: `httpStatus`
        NetworkError,     // no answer: `detail` says why
        Cancelled,
    };
    Failure failure = Failure::None;
    // The address asked for, and the one the bytes came from after the redirects.
    QUrl requested;
    QUrl address;
    QByteArray body;
    QString contentType;
    int httpStatus = 0;
    QString detail;

    bool ok() const { return failure == Failure::None; }
};

class PageDownload : public QObject {
    Q_OBJECT

public:
    explicit PageDownload(QObject* parent = nullptr);
    ~PageDownload() override;

    // Starts fetching; `finished` tells the outcome, unless another fetch is
    // started before it is told. Only while not busy.
    void start(const QUrl& address, DownloadKind kind, const DownloadLimits& limits = {});
    bool busy() const { return reply_ != nullptr; }
    // Stops at once; `finished` follows with Cancelled.
    void cancel();

Q_SIGNALS:
    // Bytes arrived so far, and how many the server announced (-1 when it did not).
    void progress(qint64 received, qint64 total);
    // From the event loop, never from within the reply's signals.
    void finished(const listrel::DownloadResult& result);

private:
    void request(const QUrl& address);
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void fail(DownloadResult::Failure failure, const QString& detail = {});
    void report();
    void dropReply();
    bool acceptedType(const QString& type) const;

    QNetworkAccessManager* network_;
    QNetworkReply* reply_ = nullptr;
    QTimer timeLimit_;
    DownloadKind kind_ = DownloadKind::Page;
    DownloadLimits limits_;
    int redirects_ = 0;
    DownloadResult result_;
    // Counts the fetches started, so that the outcome of one started anew is not told.
    int generation_ = 0;
};

} // namespace listrel

Q_DECLARE_METATYPE(listrel::DownloadResult)

// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_http_server.h"

#include "io/files.h"
#include "text/language.h"
#include "text/texts.h"
#include "web/download_message.h"
#include "web/page_download.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace listrel::test {
namespace {

using Failure = DownloadResult::Failure;

const QByteArray Page =
    "<html><head><script type=\"application/ld+json\">{\"@type\":\"Recipe\"}</script></head></html>";
const QByteArray HtmlType = "Content-Type: text/html; charset=utf-8\r\n";

struct Fetched {
    DownloadResult result;
    int progressReports = 0;
};

Fetched fetch(const QString& address, DownloadKind kind = DownloadKind::Page, DownloadLimits limits = {})
{
    PageDownload download;
    QSignalSpy finished(&download, &PageDownload::finished);
    QSignalSpy progress(&download, &PageDownload::progress);
    download.start(QUrl(address), kind, limits);
    EXPECT_TRUE(finished.wait(20'000)) << address.toStdString();
    EXPECT_EQ(finished.count(), 1);
    return {finished.value(0).value(0).value<DownloadResult>(), static_cast<int>(progress.count())};
}

QByteArray redirectTo(const QString& target)
{
    return "Location: " + target.toLatin1() + "\r\n";
}

TEST(PageDownload, FetchesAPageAfterRedirects)
{
    TestHttpServer server;
    ASSERT_TRUE(server.listening());
    server.answer("/recipe", {"200 OK", HtmlType, Page, false});
    server.answer("/old", {"301 Moved Permanently", redirectTo("/older"), {}, false});
    server.answer("/older", {"302 Found", redirectTo(server.address("/recipe")), {}, false});

    const Fetched fetched = fetch(server.address("/old"));
    ASSERT_TRUE(fetched.result.ok()) << fetched.result.detail.toStdString();
    EXPECT_EQ(fetched.result.body, Page);
    EXPECT_EQ(fetched.result.contentType, QStringLiteral("text/html"));
    EXPECT_EQ(fetched.result.address, QUrl(server.address("/recipe")));
    EXPECT_EQ(fetched.result.requested, QUrl(server.address("/old")));
    EXPECT_GE(fetched.progressReports, 1);
    // Nothing but the page: no script, no picture, no icon.
    EXPECT_EQ(server.asked(), QStringList({"/old", "/older", "/recipe"}));
}

TEST(PageDownload, ReadsACompressedPage)
{
    TestHttpServer server;
    // A zlib stream, as "deflate" sends it: qCompress without its length in front.
    const QByteArray big = Page + QByteArray(200'000, ' ');
    server.answer("/packed", {"200 OK", HtmlType + "Content-Encoding: deflate\r\n", qCompress(big).mid(4), false});
    const Fetched fetched = fetch(server.address("/packed"));
    ASSERT_TRUE(fetched.result.ok()) << fetched.result.detail.toStdString();
    EXPECT_EQ(fetched.result.body, big);
}

TEST(PageDownload, FetchesAPictureOfAPictureType)
{
    TestHttpServer server;
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'p');
    server.answer("/dish.png", {"200 OK", "Content-Type: image/png\r\n", png, false});
    server.answer("/dish.svg", {"200 OK", "Content-Type: image/svg+xml\r\n", "<svg/>", false});
    server.answer("/page", {"200 OK", HtmlType, Page, false});

    const Fetched picture = fetch(server.address("/dish.png"), DownloadKind::Picture);
    ASSERT_TRUE(picture.result.ok());
    EXPECT_EQ(picture.result.body, png);
    EXPECT_EQ(fetch(server.address("/dish.svg"), DownloadKind::Picture).result.failure, Failure::WrongType);
    EXPECT_EQ(fetch(server.address("/page"), DownloadKind::Picture).result.failure, Failure::WrongType);
    EXPECT_EQ(fetch(server.address("/dish.png"), DownloadKind::Page).result.failure, Failure::WrongType);
}

TEST(PageDownload, RefusesWhatIsNotAllowed)
{
    TestHttpServer server;
    server.answer("/loop", {"302 Found", redirectTo("/loop"), {}, false});
    server.answer("/elsewhere", {"302 Found", redirectTo("ftp://127.0.0.1/x"), {}, false});
    server.answer("/big", {"200 OK", HtmlType, QByteArray(10 * 1024 * 1024 + 1, 'x'), false});
    server.answer("/exact", {"200 OK", HtmlType, QByteArray(1000, 'x'), false});
    server.answer("/slow", {"200 OK", HtmlType, {}, true});
    server.answer("/pdf", {"200 OK", "Content-Type: application/pdf\r\n", "%PDF-1.4", false});
    server.answer("/gone", {"410 Gone", HtmlType, "gone", false});

    struct Case {
        QString address;
        DownloadLimits limits;
        Failure failure;
    };
    const Case cases[] = {
        {server.address("/loop"), {}, Failure::TooManyRedirects},
        {server.address("/elsewhere"), {}, Failure::UnsafeRedirect},
        {server.address("/big"), {}, Failure::TooLarge},
        {server.address("/exact"), {5, 20'000, 999}, Failure::TooLarge},
        {server.address("/exact"), {5, 20'000, 1000}, Failure::None},
        {server.address("/slow"), {5, 500, 1000}, Failure::Timeout},
        {server.address("/pdf"), {}, Failure::WrongType},
        {server.address("/gone"), {}, Failure::HttpError},
        {QStringLiteral("file:///etc/passwd"), {}, Failure::NotWebAddress},
        {QStringLiteral("javascript:alert(1)"), {}, Failure::NotWebAddress},
        {QStringLiteral("http://127.0.0.1:1/"), {}, Failure::NetworkError},
    };
    for (const Case& c : cases) {
        const DownloadResult result = fetch(c.address, DownloadKind::Page, c.limits).result;
        EXPECT_EQ(result.failure, c.failure) << c.address.toStdString();
        // A failed fetch hands over no bytes.
        EXPECT_EQ(result.body.isEmpty(), c.failure != Failure::None) << c.address.toStdString();
    }
    // The loop was followed five times after the first request, then given up.
    EXPECT_EQ(server.asked().count("/loop"), 6);
}

TEST(PageDownload, StopsWhenCancelled)
{
    TestHttpServer server;
    server.answer("/slow", {"200 OK", HtmlType, {}, true});
    PageDownload download;
    QSignalSpy finished(&download, &PageDownload::finished);
    download.start(QUrl(server.address("/slow")), DownloadKind::Page);
    QTRY_VERIFY_WITH_TIMEOUT(server.asked().size() == 1, 10'000);
    EXPECT_TRUE(download.busy());
    download.cancel();
    EXPECT_FALSE(download.busy());
    ASSERT_TRUE(finished.wait(5'000));
    EXPECT_EQ(finished.value(0).value(0).value<DownloadResult>().failure, Failure::Cancelled);
}

TEST(PageDownload, TheMessageNamesTheAddressAndTheReason)
{
    TestHttpServer server;
    server.answer("/pdf", {"200 OK", "Content-Type: application/pdf\r\n", "%PDF-1.4", false});
    const DownloadResult result = fetch(server.address("/pdf")).result;
    // The shipped texts, in English.
    LanguageTexts language;
    language.load(readWholeFile(QStringLiteral(LISTREL_PROGRAM_DIR "/language.lng")));
    const int32_t english = 1000000;
    const Texts texts(language, english);
    const QString message = downloadFailureMessage(result, {}, DownloadKind::Page, texts);
    EXPECT_TRUE(message.contains(server.address("/pdf"))) << message.toStdString();
    EXPECT_EQ(message,
              QStringLiteral("%1 could not be fetched: it is not a web page but of the type application/pdf.")
                  .arg(server.address("/pdf")));
}

} // namespace
} // namespace listrel::test

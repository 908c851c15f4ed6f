// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/download_message.h"

#include "text/message_ids.h"
#include "text/texts.h"

namespace listrel {

namespace {

QString reason(const DownloadResult& result, const DownloadLimits& limits, DownloadKind kind, const Texts& texts)
{
    using Failure = DownloadResult::Failure;
    switch (result.failure) {
    case Failure::None:
        break;
    case Failure::NotWebAddress:
        return texts.text(msg::DownloadNotWebAddress);
    case Failure::TooManyRedirects:
        return texts.text(msg::DownloadTooManyRedirects).arg(limits.redirects);
    case Failure::UnsafeRedirect:
        return texts.text(msg::DownloadUnsafeRedirect).arg(result.address.toDisplayString());
    case Failure::Timeout:
        return texts.text(msg::DownloadTimeout).arg(limits.timeLimitMs / 1000);
    case Failure::TooLarge:
        return texts.text(msg::DownloadTooLarge).arg(limits.bytes / (1024 * 1024));
    case Failure::WrongType:
        return texts.text(kind == DownloadKind::Page ? msg::DownloadNotAPage : msg::DownloadNotAPicture)
            .arg(result.contentType);
    case Failure::HttpError:
        return texts.text(msg::DownloadHttpError).arg(result.httpStatus);
    case Failure::NetworkError:
        return texts.text(msg::DownloadNoAnswer).arg(result.detail);
    case Failure::Cancelled:
        return texts.text(msg::DownloadCancelled);
    }
    return {};
}

} // namespace

QString downloadFailureMessage(const DownloadResult& result, const DownloadLimits& limits, DownloadKind kind,
                               const Texts& texts)
{
    return texts.text(msg::DownloadFailed).arg(result.requested.toDisplayString(), reason(result, limits, kind, texts));
}

} // namespace listrel

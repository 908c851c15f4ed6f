// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/page_download.h"

#include <QString>

// What the user reads when a page or picture could not be fetched: the
// address and the reason, in the language in use.

namespace listrel {

class Texts;

QString downloadFailureMessage(const DownloadResult& result, const DownloadLimits& limits, DownloadKind kind,
                               const Texts& texts);

} // namespace listrel

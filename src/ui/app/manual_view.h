// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

namespace listrel::ui {

// A page of the manual: a picture wider than a page shows at a page's width.
class ManualView : public QTextBrowser {
    Q_OBJECT

public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace listrel::ui

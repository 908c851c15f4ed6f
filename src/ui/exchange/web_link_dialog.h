// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"
#include "web/page_download.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class WebLinkDialog;
}

namespace listrel::ui {

// The address of a recipe page, typed or pasted, and its download with its
// progress: Cancel stops a running download (and closes the window when
// nothing runs); a failure is told with the address and the reason, and
// the window stays open for another address.
class WebLinkDialog : public QDialog {
    Q_OBJECT

public:
    explicit WebLinkDialog(const Texts& texts, QWidget* parent = nullptr);
    ~WebLinkDialog() override;

    // Shows `link` in the address box (fetching it at once when `fetchAtOnce`)
    // and returns the page fetched; none when the user cancelled.
    std::optional<DownloadResult> execute(const QString& link, bool fetchAtOnce);

    // What the download may take, for every fetch of a page and its pictures.
    static DownloadLimits limits();

    void reject() override;

private:
    void fetch();
    void onProgress(qint64 received, qint64 total);
    void onFinished(const DownloadResult& result);
    void showBusy(bool busy);

    std::unique_ptr<Ui::WebLinkDialog> ui;
    Texts texts_;
    PageDownload* download_;
    std::optional<DownloadResult> fetched_;
};

// The web address a user typed or pasted: "https://" is assumed without a scheme.
QUrl typedWebAddress(const QString& text);
// Whether `text` is one http or https address, with nothing else.
bool isWebLink(const QString& text);
// Whether a command-line argument names an address ("scheme://..."), of
// any scheme, rather than a file.
bool isAddressArgument(const QString& argument);

} // namespace listrel::ui

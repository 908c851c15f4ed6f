// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <QDialog>
#include <QUrl>

#include <memory>

namespace Ui {
class HelpWindow;
}

namespace listrel::ui {

// The manual inside the program: its chapters on the left, the page on the
// right with its pictures and links, back and forward, find in page, and
// the page in the desktop's browser for who prefers one.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(const Texts& texts, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Shows the manual's page `page` (a file) at its section `anchor`, when
    // not empty. Over a modal dialog the window is modal itself, so that it
    // can be used while the dialog waits.
    void showPage(const QString& page, const QString& anchor = {});
    QUrl currentPage() const;

private:
    void onLinkClicked(const QUrl& link);
    void onPageShown(const QUrl& page);
    void onChapterChosen();
    void showContents();
    // The chapters the contents page of `folder` lists, in its order.
    void listChapters(const QString& folder);
    void find(bool backward);
    void openInBrowser();

    std::unique_ptr<Ui::HelpWindow> ui;
    Texts texts_;
    QString chaptersFolder_;
};

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_window.h"

#include "ui_help_window.h"

#include "app/caption_table.h"
#include "platform/desktop_links.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>

namespace listrel::ui {

namespace {

const QString ContentsPage = QStringLiteral("index.html");

// The file a link of the manual leads to, without its section.
QString pageFile(const QUrl& link)
{
    return QFileInfo(link.adjusted(QUrl::RemoveFragment).toLocalFile()).canonicalFilePath();
}

} // namespace

HelpWindow::HelpWindow(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::HelpWindow>())
    , texts_(texts)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    ui->backButton->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    ui->forwardButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    ui->contentsButton->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    ui->helpSplitter->setSizes({220, 760});
    ui->backButton->setEnabled(false);
    ui->forwardButton->setEnabled(false);

    connect(ui->pageView, &QTextBrowser::anchorClicked, this, &HelpWindow::onLinkClicked);
    connect(ui->pageView, &QTextBrowser::sourceChanged, this, &HelpWindow::onPageShown);
    connect(ui->pageView, &QTextBrowser::backwardAvailable, ui->backButton, &QWidget::setEnabled);
    connect(ui->pageView, &QTextBrowser::forwardAvailable, ui->forwardButton, &QWidget::setEnabled);
    connect(ui->backButton, &QPushButton::clicked, ui->pageView, &QTextBrowser::backward);
    connect(ui->forwardButton, &QPushButton::clicked, ui->pageView, &QTextBrowser::forward);
    connect(ui->contentsButton, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(ui->contentsList, &QListWidget::itemActivated, this, &HelpWindow::onChapterChosen);
    connect(ui->contentsList, &QListWidget::itemClicked, this, &HelpWindow::onChapterChosen);
    connect(ui->findEdit, &QLineEdit::returnPressed, this, [this] { find(false); });
    connect(ui->findEdit, &QLineEdit::textChanged, ui->findResultLabel, &QLabel::clear);
    connect(ui->findNextButton, &QPushButton::clicked, this, [this] { find(false); });
    connect(ui->findPreviousButton, &QPushButton::clicked, this, [this] { find(true); });
    connect(ui->openInBrowserButton, &QPushButton::clicked, this, &HelpWindow::openInBrowser);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::close);

    const auto shortcut = [this](QKeySequence keys, auto slot) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Find, [this] {
        ui->findEdit->setFocus();
        ui->findEdit->selectAll();
    });
    shortcut(QKeySequence::FindNext, [this] { find(false); });
    shortcut(QKeySequence::FindPrevious, [this] { find(true); });
    shortcut(QKeySequence::Back, [this] { ui->pageView->backward(); });
    shortcut(QKeySequence::Forward, [this] { ui->pageView->forward(); });
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showPage(const QString& page, const QString& anchor)
{
    applyCaptions(texts_, {this});
    listChapters(QFileInfo(page).path());
    QUrl link = QUrl::fromLocalFile(page);
    if (!anchor.isEmpty())
        link.setFragment(anchor);
    ui->pageView->setSource(link);

    // Modality can change only while the window is hidden.
    const QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality wanted = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (isVisible() && windowModality() != wanted)
        hide();
    setWindowModality(wanted);
    show();
    raise();
    activateWindow();
}

QUrl HelpWindow::currentPage() const
{
    return ui->pageView->source();
}

void HelpWindow::onLinkClicked(const QUrl& link)
{
    // Pages and pictures of the manual open here; only a link out of it
    // (a web site, an address) goes to the desktop, because the user chose it.
    if (link.isRelative() || link.isLocalFile())
        ui->pageView->setSource(ui->pageView->source().resolved(link));
    else
        DesktopLinks::open(link);
}

// The page comes with the signal: the view's source() still names the one before.
void HelpWindow::onPageShown(const QUrl& page)
{
    const QString title = ui->pageView->documentTitle();
    setWindowTitle(title.isEmpty() ? programName() : title);
    ui->findResultLabel->clear();
    const QString shown = pageFile(page);
    for (int row = 0; row < ui->contentsList->count(); ++row) {
        QListWidgetItem* chapter = ui->contentsList->item(row);
        if (pageFile(chapter->data(Qt::UserRole).toUrl()) == shown) {
            const QSignalBlocker quiet(ui->contentsList);
            ui->contentsList->setCurrentItem(chapter);
            return;
        }
    }
    ui->contentsList->clearSelection();
}

void HelpWindow::onChapterChosen()
{
    if (const QListWidgetItem* chapter = ui->contentsList->currentItem())
        ui->pageView->setSource(chapter->data(Qt::UserRole).toUrl());
}

void HelpWindow::showContents()
{
    ui->pageView->setSource(QUrl::fromLocalFile(QDir(chaptersFolder_).filePath(ContentsPage)));
}

void HelpWindow::listChapters(const QString& folder)
{
    if (folder == chaptersFolder_)
        return;
    chaptersFolder_ = folder;
    ui->contentsList->clear();
    const QUrl contents = QUrl::fromLocalFile(QDir(folder).filePath(ContentsPage));
    QFile file(contents.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The contents page's links to the pages beside it, read as the page view reads them.
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    auto* first = new QListWidgetItem(page.metaInformation(QTextDocument::DocumentTitle), ui->contentsList);
    first->setData(Qt::UserRole, contents);
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QUrl link(fragment.fragment().charFormat().anchorHref());
            const bool chapter = link.isRelative() && !link.path().isEmpty() && !link.path().contains(QLatin1Char('/'));
            if (chapter) {
                auto* item = new QListWidgetItem(fragment.fragment().text(), ui->contentsList);
                item->setData(Qt::UserRole, contents.resolved(link));
                break;
            }
        }
    }
}

void HelpWindow::find(bool backward)
{
    const QString text = ui->findEdit->text();
    if (text.isEmpty())
        return;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextBrowser* view = ui->pageView;
    bool found = view->find(text, flags);
    if (!found) {
        // Go on from the other end of the page.
        const QTextCursor kept = view->textCursor();
        view->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
        found = view->find(text, flags);
        if (!found)
            view->setTextCursor(kept);
    }
    ui->findResultLabel->setText(found ? QString() : texts_.text(msg::HelpTextNotFound));
}

void HelpWindow::openInBrowser()
{
    const QUrl page = currentPage();
    if (!DesktopLinks::open(page))
        MessageBox::show(this, MessageBox::Icon::Information, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::HelpBrowserMissing) + page.toLocalFile());
}

} // namespace listrel::ui

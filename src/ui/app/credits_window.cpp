// SPDX-License-Identifier: GPL-3.0-or-later
#include "credits_window.h"

#include "ui_credits_window.h"

#include "app/caption_table.h"
#include "text/message_ids.h"

#include <QScrollBar>
#include <QTimer>

namespace listrel::ui {

namespace {

// Names and licences read the same in every language.
const char* const BuiltWith = "\n"
                              "Qt 6, The Qt Company and the Qt Project, under the GNU LGPL 3\n"
                              "QtKeychain, under the BSD licence\n"
                              "libjpeg-turbo, read through Qt's JPEG reader\n"
                              "\n"
                              "Food composition table:\n"
                              "USDA National Nutrient Database for Standard Reference, Release 24,\n"
                              "U.S. Department of Agriculture, Agricultural Research Service.\n"
                              "In the public domain.\n";

// Blank lines before and after the text, so that it comes in from below and leaves at the top.
constexpr int BlankLines = 14;

} // namespace

CreditsWindow::CreditsWindow(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CreditsWindow>())
    , texts_(texts)
    , timer_(new QTimer(this))
{
    ui->setupUi(this);
    timer_->setObjectName(QStringLiteral("scrollTimer"));
    timer_->setInterval(ScrollInterval);
    connect(timer_, &QTimer::timeout, this, &CreditsWindow::scrollOneStep);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    ui->creditsText->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
}

CreditsWindow::~CreditsWindow() = default;

void CreditsWindow::execute()
{
    applyCaptions(texts_, {this});
    const QString blank(BlankLines, QLatin1Char('\n'));
    ui->creditsText->setPlainText(blank + QStringLiteral("Credits:\n") + texts_.text(msg::CreditsIntro)
                                  + QString::fromUtf8(BuiltWith) + blank);
    ui->creditsText->verticalScrollBar()->setValue(0);
    exec();
}

void CreditsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    timer_->start();
}

void CreditsWindow::hideEvent(QHideEvent* event)
{
    timer_->stop();
    QDialog::hideEvent(event);
}

void CreditsWindow::scrollOneStep()
{
    QScrollBar* bar = ui->creditsText->verticalScrollBar();
    bar->setValue(bar->value() < bar->maximum() ? bar->value() + 1 : bar->minimum());
}

} // namespace listrel::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_dialog.h"

#include "ui_about_dialog.h"

#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace listrel::ui {

AboutDialog::AboutDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AboutDialog>())
    , texts_(texts)
{
    ui->setupUi(this);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->openFolderButton, &QPushButton::clicked, this, &AboutDialog::onOpenFolderClicked);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::execute(const QString& databaseFile)
{
    const QString product = programName();
    setWindowTitle(texts_.text(msg::AboutTitle) + QLatin1Char(' ') + product);
    ui->productLabel->setText(product);
    ui->versionLabel->setText(texts_.text(msg::AboutVersion) + QLatin1Char(' ')
                              + QCoreApplication::applicationVersion());
    // The folder of the database in use: the data folder unless the command line named another.
    dataFolder_ = QFileInfo(databaseFile).absolutePath();
    ui->dataFolderLabel->setText(QDir::toNativeSeparators(dataFolder_));
    ui->databaseLabel->setText(QDir::toNativeSeparators(databaseFile));
    exec();
}

void AboutDialog::onOpenFolderClicked()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(dataFolder_));
}

} // namespace listrel::ui

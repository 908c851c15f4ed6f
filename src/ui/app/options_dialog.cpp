// SPDX-License-Identifier: GPL-3.0-or-later
#include "options_dialog.h"

#include "ui_options_dialog.h"

#include "mail/certificate_dialog.h"
#include "platform/clock.h"
#include "platform/combo_boxes.h"
#include "platform/text_edge.h"
#include "text/date_format.h"
#include "text/message_ids.h"

#include <QFontDatabase>
#include <QLineEdit>

#include <algorithm>

namespace listrel::ui {

OptionsDialog::OptionsDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::OptionsDialog>())
    , texts_(texts)
{
    ui->setupUi(this);
    // Set here: a form file cannot hold an item that is a single blank.
    ui->dateSeparatorCombo->addItems({QStringLiteral("."), QStringLiteral("-"), QStringLiteral(" ")});
    connect(ui->okButton, &QPushButton::clicked, this, &OptionsDialog::acceptUnlessRefused);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->dateOrderCombo, &QComboBox::currentIndexChanged, this, &OptionsDialog::showExampleDate);
    connect(ui->dateSeparatorCombo, &QComboBox::currentIndexChanged, this, &OptionsDialog::showExampleDate);
    connect(ui->securityCombo, &QComboBox::activated, this, &OptionsDialog::proposeMailPort);
    connect(ui->removeCertificateButton, &QPushButton::clicked, this, &OptionsDialog::removeTrustedCertificate);
    ui->trustedCertificateText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

OptionsDialog::~OptionsDialog() = default;

bool OptionsDialog::execute(Settings& settings, Page mainPage)
{
    showSettings(settings, mainPage);
    if (exec() != QDialog::Accepted)
        return false;
    takeSettings(settings);
    return true;
}

void OptionsDialog::showSettings(const Settings& s, Page mainPage)
{
    // The recipe and calendar preferences are reached from their own page.
    ui->preferenceTabs->setTabVisible(ui->preferenceTabs->indexOf(ui->recipesTab), mainPage == Page::Recipes);
    ui->preferenceTabs->setTabVisible(ui->preferenceTabs->indexOf(ui->calendarTab), mainPage == Page::Calendar);
    QWidget* pages[] = {ui->groceryTab, ui->recipesTab, ui->calendarTab};
    ui->preferenceTabs->setCurrentWidget(pages[static_cast<int>(mainPage)]);

    ui->addToListCheck->setChecked(s.AddToList);
    ui->wholeListCheck->setChecked(s.EntireList);
    ui->verticalViewRadio->setChecked(s.VerticalView);
    ui->horizontalViewRadio->setChecked(!s.VerticalView);
    ui->decimalsCombo->setCurrentIndex(s.Decimals);
    ui->keepListCheck->setChecked(s.KeepOnList);
    ui->digitsCombo->setCurrentIndex(s.Digits - 1);
    ui->groceryAlphabeticalRadio->setChecked(s.AlphabeticalGrocery);
    ui->groceryUserOrderRadio->setChecked(!s.AlphabeticalGrocery);
    ui->priceColumnCheck->setChecked(s.ShowPrices);
    ui->couponColumnCheck->setChecked(s.ShowCoupons);
    ui->healthColumnsCheck->setChecked(s.ShowHealth);
    ui->recipeAlphabeticalRadio->setChecked(s.AlphabeticalRecipes);
    ui->recipeUserOrderRadio->setChecked(!s.AlphabeticalRecipes);
    ui->promptImportCheck->setChecked(s.PromptImport);
    ui->promptRecipeToListCheck->setChecked(s.PromptRecipeToList);
    ui->oldEventsCheck->setChecked(s.OldEvents);
    selectTextOrLast(ui->timeFormatCombo, shownText(s.TimeFormat));

    const DateFormatParts date = splitDateFormat(s.DateFormat);
    selectTextOrLast(ui->dateSeparatorCombo, shownText(date.separator));
    selectTextOrLast(ui->dateOrderCombo, shownText(date.order));
    showExampleDate();

    ui->serverEdit->setText(shownText(s.MailServer));
    ui->fromEdit->setText(shownText(s.MailFrom));
    ui->userNameEdit->setText(shownText(s.MailUserName));
    ui->passwordEdit->setText(QString::fromStdString(s.MailPassword));
    ui->mailToEdit->setText(shownText(s.MailTo));
    ui->portSpin->setValue(s.MailPort);
    // An unknown security stays unchosen (shown by the placeholder) until the user picks one.
    ui->securityCombo->setPlaceholderText(texts_.text(msg::MailSecurityNotChosen));
    ui->securityCombo->setCurrentIndex(s.MailSecurity);
    showTrustedCertificate(s);
}

void OptionsDialog::acceptUnlessRefused()
{
    // The mail texts go to the settings in the code page (the password does not).
    for (QLineEdit* box : {ui->serverEdit, ui->fromEdit, ui->userNameEdit, ui->mailToEdit}) {
        if (refuseUnkeepableText(this, texts_, box->text())) {
            ui->preferenceTabs->setCurrentWidget(ui->mailTab);
            box->setFocus();
            box->selectAll();
            return;
        }
    }
    accept();
}

void OptionsDialog::takeSettings(Settings& s) const
{
    s.AddToList = ui->addToListCheck->isChecked();
    s.EntireList = ui->wholeListCheck->isChecked();
    s.VerticalView = ui->verticalViewRadio->isChecked();
    s.Decimals = ui->decimalsCombo->currentIndex();
    s.KeepOnList = ui->keepListCheck->isChecked();
    s.Digits = ui->digitsCombo->currentIndex() + 1;
    s.AlphabeticalGrocery = ui->groceryAlphabeticalRadio->isChecked();
    s.ShowPrices = ui->priceColumnCheck->isChecked();
    s.ShowCoupons = ui->couponColumnCheck->isChecked();
    s.ShowHealth = ui->healthColumnsCheck->isChecked();
    s.AlphabeticalRecipes = ui->recipeAlphabeticalRadio->isChecked();
    s.PromptImport = ui->promptImportCheck->isChecked();
    s.PromptRecipeToList = ui->promptRecipeToListCheck->isChecked();
    s.OldEvents = ui->oldEventsCheck->isChecked();
    s.DateFormat = joinDateFormat(storedText(ui->dateOrderCombo->currentText()),
                                  storedText(ui->dateSeparatorCombo->currentText()));
    s.TimeFormat = storedText(ui->timeFormatCombo->currentText());
    s.MailFrom = storedText(ui->fromEdit->text());
    s.MailServer = storedText(ui->serverEdit->text());
    s.MailUserName = storedText(ui->userNameEdit->text());
    s.MailPassword = ui->passwordEdit->text().toStdString();
    s.MailTo = storedText(ui->mailToEdit->text());
    s.MailPort = ui->portSpin->value();
    s.MailSecurity = ui->securityCombo->currentIndex();
    if (certificateRemoved_) {
        s.MailCertificateServer.clear();
        s.MailCertificate.clear();
    }
}

void OptionsDialog::showTrustedCertificate(const Settings& s)
{
    certificateRemoved_ = false;
    const bool trusted = !s.MailCertificate.empty();
    ui->trustedCertificateText->setText(
        trusted ? shownText(s.MailCertificateServer) + QLatin1Char('\n')
                + fingerprintText(QByteArray::fromHex(QByteArray::fromStdString(s.MailCertificate)))
                : texts_.text(msg::NoTrustedCertificate));
    ui->removeCertificateButton->setEnabled(trusted);
}

void OptionsDialog::removeTrustedCertificate()
{
    certificateRemoved_ = true;
    ui->trustedCertificateText->setText(texts_.text(msg::NoTrustedCertificate));
    ui->removeCertificateButton->setEnabled(false);
}

void OptionsDialog::showExampleDate()
{
    const std::string format = joinDateFormat(storedText(ui->dateOrderCombo->currentText()),
                                              storedText(ui->dateSeparatorCombo->currentText()));
    ui->exampleDateLabel->setText(formatDateTime(format, Clock::now(), QLocale()));
}

void OptionsDialog::proposeMailPort(int security)
{
    // The usual port of each choice (none, STARTTLS, TLS); a port of the
    // user's own is left alone.
    constexpr int UsualPorts[] = {25, 587, 465};
    if (std::find(std::begin(UsualPorts), std::end(UsualPorts), ui->portSpin->value()) != std::end(UsualPorts))
        ui->portSpin->setValue(UsualPorts[security]);
}

} // namespace listrel::ui

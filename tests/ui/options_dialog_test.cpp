// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_fixture.h"

#include "app/options_dialog.h"
#include "io/files.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace listrel {
namespace {

using Page = ui::OptionsDialog::Page;

class OptionsDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::Clock::fix(QDateTime(QDate(2026, 12, 13), QTime(14, 5)));
        props.Language.load(readWholeFile(QStringLiteral(LISTREL_PROGRAM_DIR "/language.lng")));
    }
    void TearDown() override { ui::Clock::fix({}); }

    template <class T>
    T* child(const char* name)
    {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Runs the dialog: `whileOpen` sees it shown, then the button closes it.
    bool run(Settings& settings, Page page, const std::function<void()>& whileOpen, const char* button = "okButton")
    {
        QTimer::singleShot(0, &dialog, [&] {
            whileOpen();
            QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        });
        return dialog.execute(settings, page);
    }

    PProperties props;
    ui::OptionsDialog dialog{props.texts()};
};

TEST_F(OptionsDialogTest, ShowsTheSettingsOnTheMainWindowsPage)
{
    Settings settings;
    settings.DateFormat = "ddd dd-mm-yy";
    settings.TimeFormat = "something else";
    settings.MailPassword = "pw";
    run(settings, Page::Calendar, [&] {
        auto* pages = child<QTabWidget>("preferenceTabs");
        EXPECT_EQ(pages->currentWidget()->objectName(), "calendarTab");
        EXPECT_FALSE(pages->isTabVisible(pages->indexOf(child<QWidget>("recipesTab"))));
        EXPECT_EQ(child<QComboBox>("digitsCombo")->currentText(), "13");
        EXPECT_EQ(child<QComboBox>("decimalsCombo")->currentText(), "2");
        EXPECT_EQ(child<QComboBox>("dateSeparatorCombo")->currentText(), "-");
        EXPECT_EQ(child<QComboBox>("dateOrderCombo")->currentText(), "ddd dd.mm.yy");
        EXPECT_EQ(child<QComboBox>("timeFormatCombo")->currentText(), "hh:mm am/pm") << "no match: the last item";
        EXPECT_EQ(child<QLabel>("exampleDateLabel")->text(), "Sun 13-12-26");
        EXPECT_EQ(child<QLineEdit>("passwordEdit")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(child<QLineEdit>("passwordEdit")->text(), "pw");
        child<QLineEdit>("passwordEdit")->setText(QString::fromUtf8("пароль"));
        EXPECT_TRUE(child<QCheckBox>("addToListCheck")->isChecked());
    });
    EXPECT_EQ(settings.DateFormat, "ddd dd-mm-yy") << "OK without changes stores the same text";
    EXPECT_EQ(settings.MailPassword, "пароль") << "as UTF-8, never through the code page";
    run(settings, Page::Grocery,
        [&] { EXPECT_EQ(child<QLineEdit>("passwordEdit")->text(), QString::fromUtf8("пароль")); });
}

TEST_F(OptionsDialogTest, OkStoresTheChoices)
{
    Settings settings;
    ASSERT_TRUE(run(settings, Page::Grocery, [&] {
        child<QComboBox>("dateSeparatorCombo")->setCurrentIndex(2);
        child<QComboBox>("dateOrderCombo")->setCurrentText("mm.dd.yy");
        EXPECT_EQ(child<QLabel>("exampleDateLabel")->text(), "12 13 26");
        child<QComboBox>("digitsCombo")->setCurrentText("8");
        child<QComboBox>("decimalsCombo")->setCurrentIndex(0);
        child<QCheckBox>("priceColumnCheck")->click();
        child<QLineEdit>("serverEdit")->setText("smtp.example.com");
    }));
    EXPECT_EQ(settings.DateFormat, "mm dd yy");
    EXPECT_EQ(settings.Digits, 8);
    EXPECT_EQ(settings.Decimals, 0);
    EXPECT_FALSE(settings.ShowPrices);
    EXPECT_EQ(settings.MailServer, "smtp.example.com");
}

TEST_F(OptionsDialogTest, MailRecipientPortAndSecurityAreEdited)
{
    Settings settings;
    settings.MailTo = "tom@example.com";
    settings.MailPort = 2525;
    settings.MailSecurity = static_cast<int32_t>(MailSecurityChoice::StartTls);
    ASSERT_TRUE(run(settings, Page::Grocery, [&] {
        EXPECT_EQ(child<QLineEdit>("mailToEdit")->text(), "tom@example.com");
        EXPECT_EQ(child<QSpinBox>("portSpin")->value(), 2525);
        auto* security = child<QComboBox>("securityCombo");
        EXPECT_EQ(security->currentIndex(), 1);
        QTest::keyClick(security, Qt::Key_Down);
        EXPECT_EQ(child<QSpinBox>("portSpin")->value(), 2525) << "the user's own port stays";
        child<QSpinBox>("portSpin")->setValue(25);
        QTest::keyClick(security, Qt::Key_Up);
        EXPECT_EQ(child<QSpinBox>("portSpin")->value(), 587) << "the usual port of STARTTLS";
        child<QLineEdit>("mailToEdit")->setText("ann@example.org");
    }));
    EXPECT_EQ(settings.MailTo, "ann@example.org");
    EXPECT_EQ(settings.MailPort, 587);
    EXPECT_EQ(settings.MailSecurity, static_cast<int32_t>(MailSecurityChoice::StartTls));
}

TEST_F(OptionsDialogTest, TheTrustedCertificateIsShownAndCanBeRemoved)
{
    Settings settings;
    settings.MailCertificateServer = "smtp.example.com:587";
    settings.MailCertificate = std::string(64, 'a');
    const QString pairs = QStringList(16, QStringLiteral("AA")).join(QLatin1Char(':'));
    const auto remove = [&] { child<QPushButton>("removeCertificateButton")->click(); };
    EXPECT_FALSE(run(settings, Page::Grocery, remove, "cancelButton"));
    EXPECT_EQ(settings.MailCertificate, std::string(64, 'a')) << "Cancel keeps it";

    ASSERT_TRUE(run(settings, Page::Grocery, [&] {
        auto* shown = child<QLabel>("trustedCertificateText");
        EXPECT_EQ(shown->text(), "smtp.example.com:587\n" + pairs + "\n" + pairs);
        EXPECT_TRUE(child<QPushButton>("removeCertificateButton")->isEnabled());
        remove();
        EXPECT_EQ(shown->text(), "None");
        EXPECT_FALSE(child<QPushButton>("removeCertificateButton")->isEnabled());
    }));
    EXPECT_TRUE(settings.MailCertificate.empty());
    EXPECT_TRUE(settings.MailCertificateServer.empty());
    EXPECT_TRUE(run(settings, Page::Grocery, [&] {
        EXPECT_EQ(child<QLabel>("trustedCertificateText")->text(), "None");
        EXPECT_FALSE(child<QPushButton>("removeCertificateButton")->isEnabled());
    }));
}

TEST_F(OptionsDialogTest, MailTextsTheFilesCannotHoldAreRefused)
{
    ui::MessageBox::Script boxes;
    Settings settings;
    settings.MailServer = "smtp.example.com";
    QTimer::singleShot(0, &dialog, [&] {
        child<QLineEdit>("userNameEdit")->setText(QString::fromUtf8("пётр"));
        child<QLineEdit>("fromEdit")->setText(QString::fromUtf8("jürgen@bäcker.example"));
        child<QTabWidget>("preferenceTabs")->setCurrentIndex(0);
        QTest::mouseClick(child<QPushButton>("okButton"), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(child<QTabWidget>("preferenceTabs")->currentWidget()->objectName(), "mailTab");
        EXPECT_EQ(dialog.focusWidget(), child<QLineEdit>("userNameEdit"));
        child<QLineEdit>("userNameEdit")->setText("peter");
        QTest::mouseClick(child<QPushButton>("okButton"), Qt::LeftButton);
    });
    ASSERT_TRUE(dialog.execute(settings, Page::Grocery));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, fromCp1252(props.getMsg(msg::CharactersNotKept)) + QString::fromUtf8(" п ё т р"));
    EXPECT_EQ(settings.MailUserName, "peter");
    EXPECT_EQ(settings.MailFrom,
              "j\xFC"
              "rgen@b\xE4"
              "cker.example")
        << "Windows-1252 letters are kept";
}

TEST_F(OptionsDialogTest, BlankSeparatorKeepsEveryPartOfTheFormat)
{
    for (const char* stored : {"ddd dd mm yy", "ddd mm dd", "yy mm dd"}) {
        Settings settings;
        settings.DateFormat = stored;
        run(settings, Page::Calendar, [&] {
            EXPECT_EQ(child<QComboBox>("dateSeparatorCombo")->currentText(), " ") << stored;
            EXPECT_EQ(child<QComboBox>("dateOrderCombo")->currentText().replace('.', ' '), stored);
        });
        EXPECT_EQ(settings.DateFormat, stored) << "OK without changes stores the same format";
    }
}

TEST_F(OptionsDialogTest, CancelChangesNothing)
{
    Settings settings;
    EXPECT_FALSE(run(
        settings, Page::Recipes,
        [&] {
            EXPECT_EQ(child<QTabWidget>("preferenceTabs")->currentWidget()->objectName(), "recipesTab");
            child<QComboBox>("digitsCombo")->setCurrentText("8");
        },
        "cancelButton"));
    EXPECT_EQ(settings.Digits, 13);
}

} // namespace
} // namespace listrel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/main_page.h"
#include "settings/settings.h"
#include "text/texts.h"

#include <QDialog>

#include <memory>

namespace Ui {
class OptionsDialog;
}

namespace listrel::ui {

// The preferences: edits a copy of the settings and hands it back on OK.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    using Page = MainPage;

    // `texts` gives the texts of the messages.
    explicit OptionsDialog(const Texts& texts, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // Shows the dialog on the page matching the main window's; true and
    // the edited settings in `settings` when the user chose OK.
    bool execute(Settings& settings, Page mainPage);

private:
    void showSettings(const Settings& settings, Page mainPage);
    void acceptUnlessRefused();
    void takeSettings(Settings& settings) const;
    void showExampleDate();
    void proposeMailPort(int security);
    // The certificate trusted for a mail server, or that there is none.
    void showTrustedCertificate(const Settings& settings);
    void removeTrustedCertificate();

    std::unique_ptr<Ui::OptionsDialog> ui;
    Texts texts_;
    bool certificateRemoved_ = false;
};

} // namespace listrel::ui

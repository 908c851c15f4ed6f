// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

#include <QDialog>

#include <memory>

class QTimer;

namespace Ui {
class CreditsWindow;
}

namespace listrel::ui {

// The credits: who and what the program is built with, scrolling up by one
// pixel every 30 ms while the window is shown, and starting over at the end.
class CreditsWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int ScrollInterval = 30; // ms

    explicit CreditsWindow(const Texts& texts, QWidget* parent = nullptr);
    ~CreditsWindow() override;

    void execute();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void scrollOneStep();

    std::unique_ptr<Ui::CreditsWindow> ui;
    Texts texts_;
    QTimer* timer_;
};

} // namespace listrel::ui

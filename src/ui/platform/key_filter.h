#pragma once

#include "text/key_rules.h"

#include <QObject>

class QLineEdit;

namespace listrel::ui {

// Refuses the characters a number box does not take as they are typed;
// control keys and shortcuts pass.
class KeyFilter : public QObject {
public:
    // Filters the keys of `box`, which owns the filter.
    static void install(QLineEdit* box, KeyRule rule);

private:
    KeyFilter(QLineEdit* box, KeyRule rule);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* box_;
    KeyRule rule_;
};

} // namespace listrel::ui

#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace listrel::test {

// Answers the next modal dialog, which must be a T: `answer` runs once the
// dialog is shown, from inside the event loop of its exec(); a dialog still
// open afterwards is closed without confirming. Call it before the command
// that opens the dialog.
template <class T, class Answer>
void answerNextDialog(Answer answer)
{
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<T*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "expected a " << T::staticMetaObject.className() << " to be open";
            if (modal)
                modal->close();
            return;
        }
        answer(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Answers the next modal T like answerNextDialog, but waits until a T is the
// open modal dialog: for a dialog that opens after another one closes.
template <class T, class Answer>
void answerDialogWhenOpen(Answer answer, int triesLeft = 200)
{
    QTimer::singleShot(10, [answer, triesLeft] {
        if (!qobject_cast<T*>(QApplication::activeModalWidget()) && triesLeft > 0)
            return answerDialogWhenOpen<T>(answer, triesLeft - 1);
        answerNextDialog<T>(answer);
    });
}

// The named child of a dialog; fails the test when there is none.
template <class T>
T* part(QWidget& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace listrel::test

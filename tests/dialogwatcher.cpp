/*
 * A 10 ms timer drives poll, which takes up a visible modal LoginWindow once. The dialog first
 * gets time to receive the keyboard focus, then its look is added to seen, and only after that is
 * it closed. The watcher must be made before the call that opens the dialog.
 */
#include "dialogwatcher.h"

#include "page_login.h"

#include <QApplication>
#include <QTest>

DialogWatcher::DialogWatcher(Close how)
    : how(how)
{
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, &DialogWatcher::poll);
    timer.start();
}

void DialogWatcher::poll()
{
    auto *dialog = qobject_cast<LoginWindow *>(QApplication::activeModalWidget());
    if (!dialog || dialog == handled || !dialog->isVisible())
        return;
    // the focus arrives once the window system has activated the dialog,
    // which a slow machine takes its time for
    QWidget *focus = QApplication::focusWidget();
    if (!(focus && dialog->isAncestorOf(focus))) {
        // The clock starts afresh for a different dialog, so each gets the full wait. After 5000
        // ms poll goes on without the focus, and the name noted may be empty.
        if (!waiting_since.isValid() || waiting_for != dialog) {
            waiting_for = dialog;
            waiting_since.start();
        }
        if (waiting_since.elapsed() < kFocusWaitMs)
            return;
    }
    handled = dialog;
    seen.append({dialog->label_picture->pixmap(Qt::ReturnByValue).toImage(),
        dialog->label_state->text(), dialog->pushButton_ok->text(), dialog->label_title->text(),
        focus ? focus->objectName() : QString()});
    switch (how) {
    case Close::Ok:
        QTest::mouseClick(dialog->pushButton_ok, Qt::LeftButton);
        break;
    case Close::ExitButton:
        QTest::mouseClick(dialog->pushButton_exit, Qt::LeftButton);
        break;
    case Close::Escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Close::Reject:
        dialog->reject();
        break;
    }
}

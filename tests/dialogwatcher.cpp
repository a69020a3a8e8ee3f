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
    handled = dialog;
    QWidget *focus = QApplication::focusWidget();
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

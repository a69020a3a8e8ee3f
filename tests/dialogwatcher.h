#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

class LoginWindow;

// Waits for result dialogs to open (they run modally, in a nested event
// loop, so a test cannot reach them from below), notes how each one looks
// and closes it the given way.
class DialogWatcher : public QObject
{
    Q_OBJECT

public:
    enum class Close { Ok, ExitButton, Escape, Reject };

    struct Seen
    {
        QImage picture;
        QString state;
        QString button;
        QString title;
        QString focus; // object name of the widget with the keyboard focus
    };

    explicit DialogWatcher(Close how = Close::Ok);

    QList<Seen> seen;

private:
    void poll();

    static constexpr int kFocusWaitMs = 5000;

    Close how;
    QTimer timer;
    LoginWindow *handled = nullptr;
    LoginWindow *waiting_for = nullptr;
    QElapsedTimer waiting_since;
};

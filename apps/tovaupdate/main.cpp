#include "TovaUpdate.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    platform::skip_gl_integration();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    MainWindow window;
    // SIGINT, SIGTERM and SIGHUP close the window like its exit button: during
    // an upgrade that waits for the end, so the box is never left
    // half-written; a result on show is closed with it
    StopSignals stop_signals;
    QObject::connect(&stop_signals, &StopSignals::received, &window, &MainWindow::close_by_signal);
    window.show();
    return QApplication::exec();
}

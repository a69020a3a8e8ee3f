/*
 * Shows the main window and runs Qt's event loop.
 */
#include "TovaUpdate.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Must exist before any widget is built.
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    MainWindow window;
    window.show();
    return app.exec();
}

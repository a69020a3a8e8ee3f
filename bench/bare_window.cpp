// The least a Qt window program does: the yardstick bench_windows holds the
// two windows' start against. The same GL setting as theirs.
#include "platform.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    platform::skip_gl_integration();
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("bare"));
    label.setWindowTitle(QStringLiteral("bare"));
    label.show();
    return QApplication::exec();
}

// Fails the build when the release image could never upgrade a box.
//
//   imagecheck IMAGE

#include "firmwareimage.h"

#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: imagecheck IMAGE\n";
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << path << ": cannot read the release image: " << file.errorString() << "\n";
        return 1;
    }
    const QByteArray raw = file.readAll();
    const QString problem = firmware::release_problem(raw);
    if (!problem.isEmpty()) {
        err << path << ": this image can never upgrade a box: " << problem << "\n";
        return 1;
    }
    QTextStream(stdout) << path << ": " << raw.size() << " bytes, usable\n";
    return 0;
}

/*
 * Copies the whole embedded resource into the caller's array; a failed open fills only the problem
 * text instead.
 */
#include "builtinimage.h"

#include <QFile>

const char *const kBuiltInImage = ":/bg/TovaApp.bin";

bool load_built_in_image(QByteArray *image, QString *problem)
{
    QFile file {QLatin1String(kBuiltInImage)};
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("the built-in image is missing");
        return false;
    }
    *image = file.readAll();
    return true;
}

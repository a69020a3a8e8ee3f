/*
 * Reads the image compiled into the program as a resource. On failure it sets a translatable
 * reason and leaves *image as it was.
 */
#include "builtinimage.h"

#include <QFile>

const char *const kBuiltInImage = ":/bg/TovaApp.bin";

namespace {
Phrase said(const char *source)
{
    return Phrase("firmware", source);
}
} // namespace

bool load_built_in_image(QByteArray *image, Phrase *problem)
{
    QFile file {QLatin1String(kBuiltInImage)};
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = said(QT_TRANSLATE_NOOP("firmware", "the built-in image is missing"));
        return false;
    }
    *image = file.readAll();
    return true;
}

#pragma once

#include "phrase.h"

#include <QByteArray>
#include <QString>

// The image built into the programs, by its resource path. A program that
// uses it calls Q_INIT_RESOURCE(background) once, in main().
extern const char *const kBuiltInImage;

// Reads the built-in image; false, with why, when the resource is missing.
bool load_built_in_image(QByteArray *image, Phrase *problem);

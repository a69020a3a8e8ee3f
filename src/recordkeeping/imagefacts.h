#pragma once

#include <QString>

// What every record names of the image that was written.
struct ImageFacts
{
    QString name; // the path given, or the built-in image's resource path
    QString sha256; // of the file's bytes, in hex
    QString identity; // the identity bytes, printable ones as text
};

#pragma once

#include <QByteArray>
#include <QString>

// What every upgrade of a run writes: the image, read and checked once.
struct UpgradeJob
{
    QString image_name; // the file given, or the built-in image's resource path
    QByteArray image; // its bytes
    bool fast_reads = false;
};

// The image built into the programs, and its resource path.
extern const char *const kBuiltInImage;
// Reads the built-in image into job; false when the resource is missing.
bool load_built_in_image(UpgradeJob *job, QString *problem);

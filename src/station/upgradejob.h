#pragma once

#include "imagefacts.h"

#include <QByteArray>
#include <QString>

#include <memory>

class EraseNotes;

// What every upgrade of a run writes: the image, read and checked once.
struct UpgradeJob
{
    QString image_name; // the file given, or the built-in image's resource path
    QByteArray image; // its bytes
    bool fast_reads = false;
    ImageFacts facts; // what the records name of it
    // Where each box's erase is noted before it begins; none: not noted.
    std::shared_ptr<EraseNotes> notes;
};

// The image built into the programs, and its resource path.
extern const char *const kBuiltInImage;
// Reads the built-in image into job; false when the resource is missing.
bool load_built_in_image(UpgradeJob *job, QString *problem);

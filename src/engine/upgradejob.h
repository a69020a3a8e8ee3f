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

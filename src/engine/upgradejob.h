#pragma once

#include "imagefacts.h"
#include "result.h"

#include "catalogue.h"
#include "checkin.h"
#include "slotlabels.h"

#include <QByteArray>
#include <QString>

#include <functional>

#include <memory>

class EraseNotes;

// What every upgrade of a run writes: the image, read and checked once.
struct UpgradeJob
{
    QString image_name; // the file given, or the built-in image's resource path
    QByteArray image; // its bytes
    bool fast_reads = false;
    ImageFacts facts; // what the records name of it
    // With images for several models, the box's identity chooses among
    // them, and each record names the one its box got.
    std::shared_ptr<const firmware::Catalogue> catalogue;
    // Asked for each box once its identity is known, before its erase.
    CheckIn check_in;
    QString station; // the station's name, for the check-in
    // The bench plan's names of its slots, for the check-in and the records.
    SlotLabels slot_labels;
    // Who is at the station (--operator), for the
    // check-in and the records of the boxes begun from now on; empty: nobody said.
    QString operator_name;
    // Where each box's erase is noted before it begins; none: not noted.
    std::shared_ptr<EraseNotes> notes;
    // Told of each box whose erase is about to begin, after its note and
    // before its first erase command, with its transaction made. Called in
    // the box's worker thread: it must be safe there, and quick.
    std::function<void(const Result &box, const ImageFacts &image)> erase_starting;
};

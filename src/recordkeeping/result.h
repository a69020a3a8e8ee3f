#pragma once

#include "fault.h"
#include "imagefacts.h"
#include "record.h"
#include "step.h"
#include "usbslot.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

// One port tried, as it ended.
struct Result
{
    QString device;
    Outcome outcome = Outcome::Failed;
    // why it did not end upgraded, in which step, with the facts; none when
    // upgraded. Its without_firmware: the erase began and it did not end upgraded.
    Failure failure;
    QDateTime start; // UTC
    double seconds = 0;
    int retries = 0; // attempts made again
    UsbSlot usb; // the USB device behind the port, when it has one
    QString slot_label; // the bench plan's name for its slot ("A1"); empty: none
    QString label; // the unit's label; empty: none
    QString operator_name; // who was at the station when it began; empty: nobody said
    bool box_answered_info = false;
    QByteArray box_identity; // what the box reported to the info request
    // A search through several ports: each one passed over, as a result of its own.
    std::vector<Result> passed_over;
    // The image written, when it is not the run's own: a box that an
    // earlier station left, recorded from its note.
    ImageFacts image;
    // The note made before its erase began, removed once its record is written.
    QString erase_note;
    // The unit of work the line knows this box's upgrade by, made when its
    // erase is about to begin and kept in its note; null: it never got so far.
    QUuid transaction;
    // Read back from a note: the record its station made and could not
    // write, to be written as it is. Empty: the station died first.
    QByteArray unwritten_record;
    // A box without a USB serial found in its slot when the station started,
    // where the shift's log has a box already: counted as that box.
    bool same_box = false;
};

Q_DECLARE_METATYPE(Result)

// The ports a result speaks for, each to be counted and recorded once: every
// port its search passed over, then its own port, when it has one.
std::vector<Result> ports_of(const Result &result);

// The step it ended in, by its name ("write"); empty when upgraded.
QString ended_in(const Result &result);
// Why, in English; empty when upgraded.
QString reason_of(const Result &result);

// "DEVICE ok 27.2", "DEVICE failed STEP: REASON", "DEVICE no box" or
// "DEVICE stopped STEP": one line, the device's name made printable.
QString result_line(const Result &result);
// The same with the reason made already, as a record makes it once.
QString result_line(const Result &result, const QString &reason);

// What a live display shows of one running upgrade.
struct Progress
{
    QString device;
    QString slot; // the USB path, when known
    Step step = Step::Search;
    int percent = 0;
    double seconds = 0; // since it started
};

Q_DECLARE_METATYPE(Progress)

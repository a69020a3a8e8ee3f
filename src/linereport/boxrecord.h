#pragma once

#include "record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// One box's record as the report counts it, from a line of a station's
// --log file or an entry of `journalctl -o json`.
struct BoxRecord
{
    QString host;
    qint64 time_ms = 0; // when the port began, since the epoch
    QString device;
    QString slot; // the USB slot, or the port where there is none
    QString slot_label; // the bench plan's name for the slot ("A1"); empty: none
    QString usb_serial; // empty: the box has none
    QString label; // the unit's label; empty: none
    QString operator_name; // who was at the station; empty: nobody said
    Outcome result = Outcome::Upgraded;
    QString fault; // a fault's code; empty when it did not fail
    QString step; // the step it ended in; empty when it did not fail
    QString reason;
    QString image;
    QString image_sha256;
    QString identity; // the model the image is for
    QString box_identity; // what the box said it is; empty: it did not say
    bool same_box = false; // the box tried before in this slot, says its station
    double seconds = 0; // how long the port took
};

// What a line turned out to be.
enum class LineKind {
    Record,
    Other, // a journal entry of another program, or an empty line
    Unreadable,
};

// Reads one line. An unreadable line says why in *why: torn, not JSON, an
// unknown version, a record without its time or with an unknown result.
LineKind read_line(const QByteArray &raw, BoxRecord *record, QString *why);

// The same of a journal entry read already, its fields as `journalctl -o
// json` gives them (a field given twice as an array of its values).
LineKind read_entry(const QJsonObject &entry, BoxRecord *record, QString *why);

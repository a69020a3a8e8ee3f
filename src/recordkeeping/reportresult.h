#pragma once

#include "boxcmd.h"
#include "result.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The one reader of how a worker ended: its report made the Result that the
// station records and every front end shows, so that a port reads the same
// whoever asks (a station, tovaflash --identify).
struct RunFacts
{
    QString device; // the port given, or the box's port once the search found it
    QString given; // the one port given; empty for a search of several
    UsbSlot given_usb; // of the one port given, taken while it was there
    QDateTime start;
    double seconds = 0;
    bool no_thread = false; // the worker's thread could not be started
    QString erase_note;
    QUuid transaction;
    std::optional<ImageFacts> image; // the catalogue's image chosen for the box
};

Result result_of_report(const MySerial::Report &report, const RunFacts &facts);

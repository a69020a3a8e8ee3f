#pragma once

#include "usbslot.h"

#include <QString>
#include <QStringList>

// What tova-station was asked to do: the options of tovaflash --watch.
struct StationOptions
{
    QStringList ports;
    QString glob;
    QString image;
    QString log;
    bool fast = false;
    UsbFilter usb;
    bool journal = false;
    QString expect_sha256; // lower-case hex, or empty
};

// Parses the command line. Returns -1 to go on, or the exit status after
// --help, --version or a usage error (said on standard output or error).
int parse_station_options(const QStringList &arguments, StationOptions *options);

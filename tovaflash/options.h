#pragma once

#include "usbslot.h"

#include <QString>
#include <QStringList>

// What the command line asks of tovaflash.
struct Options
{
    enum Mode { OneBox, AllPorts, Watch, ListPorts };
    Mode mode = OneBox;
    QStringList ports; // --port, in the order given
    QString glob; // --ports-glob
    QString image; // --image, or empty for the built-in image
    QString log; // --log
    bool fast = false;
    UsbFilter usb; // --usb-id, --usb-serial
    bool journal = false;
    QString expect_sha256; // lower-case hex, or empty
};

// Why a --expect-sha256 value cannot be used, or empty.
QString sha256_problem(const QString &value);

// Parses the arguments into options. Returns -1 when the program goes on,
// or the exit status after --help, --version or a usage error (said on
// standard error).
int parse_options(const QStringList &arguments, bool output_open, Options *options);

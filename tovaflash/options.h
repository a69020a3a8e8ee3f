#pragma once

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
};

// Parses the arguments into options. Returns -1 when the program goes on,
// or the exit status after --help, --version or a usage error (said on
// standard error).
int parse_options(const QStringList &arguments, bool output_open, Options *options);

#pragma once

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
};

// Parses the command line. Returns -1 to go on, or the exit status after
// --help, --version or a usage error (said on standard output or error).
int parse_station_options(const QStringList &arguments, StationOptions *options);

#pragma once

#include "cfxoptions.h"
#include "portoptions.h"
#include "scanreader.h"
#include "scantaker.h"
#include "stationtexts.h"

#include <QTime>

// What tova-station was asked to use: the options of tovaflash --watch,
// and how its window opens.
struct StationOptions : PortChoice
{
    bool full_screen = false; // else maximised
    QTime shift_start {0, 0}; // local: the counts begin here, read back from the log
    QString slots_file; // --slots: the bench's slots; else the station learns them
    // --language; else the one chosen last in the window, else the locale's
    std::optional<Language> language;
    bool upgrade_again = false; // boxes the shift's log has as upgraded here too
    CfxChoice cfx; // --cfx and its options: the station's messages to the line
    // --labels and the scanner's options: the badges and the units' labels
    ScanReader::Rules scanner;
    ScanTaker::Rules scans;
};

// Parses the command line. Returns -1 to go on, or the exit status after
// --help, --version or a usage error (said on standard output or error).
int parse_station_options(const QStringList &arguments, StationOptions *options);

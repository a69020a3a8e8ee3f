#pragma once

#include "cfxoptions.h"
#include "portoptions.h"

// What the command line asks of tovaflash: a mode, and the ports, image
// and log to use.
struct Options : PortChoice
{
    enum Mode { OneBox, AllPorts, Watch, ListPorts, Stopped, Doctor };
    Mode mode = OneBox;
    // --identify: only ask each box what it is (one box, or --all)
    bool identify = false;
    bool json = false; // --json, with --identify: a JSON object per port
    CfxChoice cfx; // --cfx and its options: the station's messages to the line
};

// Parses the arguments into options. Returns -1 when the program goes on,
// or the exit status after --help, --version or a usage error (said on
// standard error).
int parse_options(const QStringList &arguments, bool output_open, Options *options);

#pragma once

#include "options.h"

#include <QList>
#include <QString>

// --doctor: looks at this PC as the station with these options would, and
// tells each thing that would keep it from its boxes, with what to do.
namespace doctor {

struct Finding
{
    QString problem; // "/dev/ttyACM0 is held by minicom, pid 4242"
    QString fix; // what to do about it
    // not a problem: a fact said beside them ("held by the station, as it should be")
    bool as_it_should_be = false;
};

// What it finds; the ports it looked at in *ports.
QList<Finding> examine(const Options &options, QStringList *ports);

// Prints the findings; 0 when there is none, 1 when there are.
int run(const Options &options, bool output_open);

} // namespace doctor

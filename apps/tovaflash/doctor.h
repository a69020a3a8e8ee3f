#pragma once

#include "options.h"

#include <QList>
#include <QString>

// --doctor: looks at this PC as the station with these options would, and
// tells each thing that would keep it from its boxes, with what to do.
namespace doctor {

struct Finding
{
    enum class Kind {
        Problem, // keeps the station from its boxes: said with its fix
        Fine, // said beside them: "held by the station, as it should be"
        Note, // true of this PC and worth knowing, and in nobody's way
    };
    QString problem; // "/dev/ttyACM0 is held by minicom, pid 4242"
    QString fix; // what to do about it
    Kind kind = Kind::Problem;
};

// What it finds; the ports it looked at in *ports.
QList<Finding> examine(const Options &options, QStringList *ports);

// Prints the findings; 0 when there is none, 1 when there are.
int run(const Options &options, bool output_open);

} // namespace doctor

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class RecordLog;
class StageOutput;

// What one upgrade needs: where to search, and the image read and checked.
struct UpgradeJob
{
    std::optional<QStringList> ports; // none: the system's serial ports
    QString image_name; // the file given, or the built-in image's resource path
    QByteArray image; // its bytes, read once and checked
    bool fast_reads = false;
};

// Upgrades the first box that answers and answers stop signals without
// ever leaving a box half-written unsaid. On a terminal it shows one status
// line; elsewhere one stage line a message, for scripts. Records each port
// tried. Returns the exit status: 0 upgraded, 1 failed, 130 stopped.
int run_single_box(const UpgradeJob &job, StageOutput &out, RecordLog &log);

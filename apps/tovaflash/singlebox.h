#pragma once

#include <QStringList>

#include <optional>

class RecordLog;
class StageOutput;
struct UpgradeJob;

// Upgrades the first box that answers on ports (none: the system's serial
// ports) and answers stop signals without ever leaving a box half-written
// unsaid. On a terminal it shows one status line; elsewhere one stage line
// a message, for scripts. Records each port tried. Returns the exit status.
int run_single_box(const UpgradeJob &job, const std::optional<QStringList> &ports,
    const QString &metrics_path, StageOutput &out, RecordLog &log);

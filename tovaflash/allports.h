#pragma once

#include <QStringList>

class RecordLog;
class StageOutput;
struct UpgradeJob;

// --all: every device at once, one worker each. One result line a device.
// Exit status 0 when at least one box answered and each that answered was
// upgraded, 1 otherwise, 130 when a signal stopped it.
int run_all_ports(
    const UpgradeJob &job, const QStringList &devices, StageOutput &out, RecordLog &log);

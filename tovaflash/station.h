#pragma once

#include <QStringList>

class RecordLog;
class StageOutput;
struct UpgradeJob;

// --watch: a station that upgrades every box as it is plugged in, until
// SIGINT or SIGTERM. Looks at the candidate ports every half second; a port
// once tried is left alone until it has gone and come back.
int run_station(const UpgradeJob &job, const QStringList &given, const QString &glob,
    StageOutput &out, RecordLog &log);

#pragma once

#include <QObject>
#include <QStringList>

class MySerial;

// Collects a worker's stage messages in the test's thread, as "tag value".
class StageLog : public QObject
{
    Q_OBJECT

public:
    QStringList lines;

    bool ended() const
    {
        return !lines.isEmpty() && lines.last().startsWith(QLatin1String("ans "));
    }

public Q_SLOTS:
    void record(const QString &tag, int value);
};

// Starts the worker and waits until its final stage message has arrived
// and its thread has ended. False when that takes longer than timeout_ms.
bool run_to_end(MySerial &worker, StageLog &log, int timeout_ms);

// The stage messages of an upgrade in which every block goes through at once.
QStringList clean_stages(int blocks, bool success = true);

// The write percentage of block j of k.
int write_percent(int block, int blocks);

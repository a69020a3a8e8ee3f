/*
 * Turns a worker's stage messages into text lines and works out the lines a clean upgrade should
 * give, so that a test can compare the two lists.
 */
#include "stagelog.h"

#include "boxcmd.h"

#include <QTest>

void StageLog::record(const QString &tag, int value)
{
    lines << QStringLiteral("%1 %2").arg(tag).arg(value);
}

bool run_to_end(MySerial &worker, StageLog &log, int timeout_ms)
{
    // queued: a direct connection would record on the worker's thread
    QObject::connect(
        &worker, &MySerial::state_signal, &log, &StageLog::record, Qt::QueuedConnection);
    worker.start();
    // qWaitFor keeps the event loop running, without which the queued records would not arrive.
    const bool ended = QTest::qWaitFor([&] { return log.ended(); }, timeout_ms);
    return worker.wait(5000) && ended;
}

int write_percent(int block, int blocks)
{
    // Whole-number division rounds down: block 1 of 8 gives 13 + 85 / 8 = 23.
    return 13 + 85 * block / blocks;
}

QStringList clean_stages(int blocks, bool success)
{
    QStringList lines {"found 2", "boot 4", "info 6", "erase 8", "write 10"};
    for (int j = 0; j < blocks; ++j)
        lines << QStringLiteral("write %1").arg(write_percent(j, blocks));
    lines << "check 97"
          << "ok 100" << (success ? "ans 100" : "ans 0");
    return lines;
}

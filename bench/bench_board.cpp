// Feeds a million results through the station's board, as a day and more of
// a 64-slot station would, and prints what one refresh of the window asks of
// the board (counts, the last hour, the chart, the failures, the tiles) and
// the process's memory after 1,000, 10,000, 100,000 and 1,000,000 results.
// A station that runs for months must cost the same on its last day as on
// its first.
//
//   bench_board

#include "slotboard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {
constexpr int kSlots = 64;
constexpr int kRefreshes = 100;
constexpr int kBatches = 15;

// resident memory, in KiB
long resident_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// microseconds for one refresh's questions to the board: the median of
// several batches, so that a moment's preemption does not count
double refresh_us(const SlotBoard &board)
{
    std::vector<double> batches;
    qint64 sink = 0;
    for (int batch = 0; batch < kBatches; ++batch) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kRefreshes; ++i) {
            const QDateTime now = QDateTime::currentDateTime();
            sink += board.shift().first_pass_yield_percent() + board.shift().last_hour(now);
            for (const ShiftTally::Bucket &bucket : board.shift().per_ten_minutes(now))
                sink += bucket.ok + bucket.failed;
            sink += board.shift().failures().size() + qint64(board.all().size());
        }
        batches.push_back(double(clock.nsecsElapsed()) / 1e3 / kRefreshes);
    }
    std::nth_element(batches.begin(), batches.begin() + kBatches / 2, batches.end());
    const double us = batches[size_t(kBatches / 2)];
    return sink >= 0 ? us : -us;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    SlotBoard board;
    QStringList devices;
    for (int i = 0; i < kSlots; ++i) {
        devices << QStringLiteral("/dev/ttyACM%1").arg(i);
        board.port_seen(devices.back());
    }
    refresh_us(board); // warm the caches first
    out << "results   refresh_us  resident_kib\n";
    double first_us = 0;
    double last_us = 0;
    long first_kib = 0;
    long last_kib = 0;
    int fed = 0;
    for (int milestone : {1000, 10000, 100000, 1000000}) {
        for (; fed < milestone; ++fed) {
            Result result;
            result.device = devices[fed % kSlots];
            // one box in twenty fails, with a reason, as a noisy line would
            result.outcome = fed % 20 == 0 ? Outcome::Failed : Outcome::Upgraded;
            if (result.outcome == Outcome::Failed) {
                result.failure.fault = Fault::LineClosed;
                result.failure.step = Step::Write;
            }
            result.seconds = 30;
            board.port_seen(result.device);
            board.finished(result);
        }
        const double us = refresh_us(board);
        const long kib = resident_kib();
        if (milestone == 1000) {
            first_us = us;
            first_kib = kib;
        }
        last_us = us;
        last_kib = kib;
        out << QStringLiteral("%1  %2  %3\n").arg(milestone, 7).arg(us, 11, 'f', 1).arg(kib, 12);
        out.flush();
    }
    out << QStringLiteral("refresh at 1,000,000 / at 1,000: %1; memory: %2\n")
               .arg(last_us / first_us, 0, 'f', 3)
               .arg(double(last_kib) / double(first_kib), 0, 'f', 3);
    return 0;
}

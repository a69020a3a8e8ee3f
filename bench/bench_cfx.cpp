// Times `tovaflash --all` upgrading 256 virtual boxes on a true 38400-baud
// line with --fast, once without and once with --cfx telling a local
// RabbitMQ broker each box, twice each in turn. Prints the wall time,
// tovaflash's own processor time per box, the messages the broker took, and
// the time from a box's end (its WorkCompleted's TimeStamp, made as the box
// ends) to that message reaching a consumer of the queue: the broker has
// accepted it by then.
//
//   bench_cfx [TOVAFLASH [TOVA_BOXSIM]]   (default: beside this program)

#include "boxprocesses.h"
#include "broker.h"
#include "cfxreceiver.h"
#include "toolrun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int kBoxes = 256;
constexpr int kRounds = 2;
constexpr int kDeliveredMs = 60000;

struct Row
{
    double seconds = 0;
    double cpu_ms_per_box = 0; // tovaflash's own
    int status = -1;
    int completed = 0; // WorkCompleted messages the consumer read
    std::vector<qint64> end_to_accepted_ms;
};

// A WorkCompleted's TimeStamp, ms since the epoch; 0 for any other message
qint64 completed_at(const QByteArray &json)
{
    const QJsonObject envelope = QJsonDocument::fromJson(json).object();
    if (envelope.value(QStringLiteral("MessageName")).toString()
        != QLatin1String("CFX.Production.WorkCompleted"))
        return 0;
    return QDateTime::fromString(
        envelope.value(QStringLiteral("TimeStamp")).toString(), Qt::ISODateWithMs)
        .toMSecsSinceEpoch();
}

// broker: none, without --cfx; queue: the round's own, declared
Row upgrade_all(
    const QString &tovaflash, const QString &boxsim, const Broker *broker, const QString &queue)
{
    Row row;
    QTemporaryDir hub;
    BoxProcesses boxes(boxsim, hub.path(), kBoxes, {"--baud", "38400"});
    if (!boxes.up())
        return row;
    std::unique_ptr<CfxReceiver> line;
    QStringList arguments {"--all", "--fast", "--ports-glob", hub.filePath(QStringLiteral("tty-*")),
        "--log", hub.filePath(QStringLiteral("log.jsonl"))};
    if (broker) {
        line = std::make_unique<CfxReceiver>(
            broker->url(QStringLiteral("/amq/queue/") + queue), broker->password());
        arguments << QStringList {"--cfx", broker->url(QStringLiteral("/amq/queue/") + queue),
            "--cfx-password-file", broker->password_file(), "--cfx-handle", "Kalvo.Bench"};
    }
    const TimedRun run = run_timed(tovaflash, arguments);
    row.seconds = run.seconds;
    row.cpu_ms_per_box = 1000 * run.cpu_seconds / kBoxes;
    row.status = run.status;
    if (!line)
        return row;
    // a station ends only once the broker has taken what it said, or 5 s after
    line->wait_for(1 + 3 * kBoxes + 1, kDeliveredMs);
    for (const CfxReceiver::Received &each : line->messages()) {
        const qint64 ended = completed_at(each.body);
        if (ended == 0)
            continue;
        ++row.completed;
        row.end_to_accepted_ms.push_back(each.arrived_ms - ended);
    }
    std::sort(row.end_to_accepted_ms.begin(), row.end_to_accepted_ms.end());
    return row;
}

qint64 at_fraction(const std::vector<qint64> &sorted, double fraction)
{
    if (sorted.empty())
        return -1;
    return sorted.at(std::min(sorted.size() - 1, std::size_t(fraction * double(sorted.size()))));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString tovaflash = program_beside(argc, argv, QStringLiteral("tovaflash"));
    const QString boxsim = boxsim_program(argc, argv);
    QTemporaryDir folder;
    Broker broker(folder.filePath(QStringLiteral("broker")));
    QString problem;
    if (!broker.start(&problem)) {
        out << "bench_cfx: the broker: " << problem << "\n";
        return 1;
    }
    out << kBoxes
        << " boxes, 38400 baud, --fast, against a local RabbitMQ\n"
           "cfx  wall_s  cpu_ms_box  status  completed  end_to_accepted_ms_p50  p95  max\n";
    int failures = 0;
    for (int round = 0; round < kRounds; ++round) {
        const QString queue = QStringLiteral("bench-%1").arg(round);
        if (!broker.declare_queue(queue, &problem)) {
            out << "bench_cfx: " << problem << "\n";
            return 1;
        }
        for (const bool cfx : {false, true}) {
            const Row row = upgrade_all(tovaflash, boxsim, cfx ? &broker : nullptr, queue);
            failures += row.status != 0 || (cfx && row.completed != kBoxes);
            out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
                       .arg(cfx ? "yes" : " no", 3)
                       .arg(row.seconds, 6, 'f', 2)
                       .arg(row.cpu_ms_per_box, 10, 'f', 1)
                       .arg(row.status, 6)
                       .arg(cfx ? QString::number(row.completed) : QStringLiteral("-"), 9)
                       .arg(cfx ? QString::number(at_fraction(row.end_to_accepted_ms, 0.5))
                                : QStringLiteral("-"),
                           22)
                       .arg(cfx ? QString::number(at_fraction(row.end_to_accepted_ms, 0.95))
                                : QStringLiteral("-"),
                           3)
                       .arg(cfx ? QString::number(at_fraction(row.end_to_accepted_ms, 1.0))
                                : QStringLiteral("-"),
                           3);
            out.flush();
        }
    }
    return failures == 0 ? 0 : 1;
}

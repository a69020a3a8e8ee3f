// tova-report over a million records: how long it takes and how much
// memory it holds at most. Prints the figures; asserts nothing.
//
//   build/bench_report [RECORDS]
//   build/bench_report --write FILE RECORDS    the records alone, for the
//                                              README's example

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A day of a line: 4 stations of 64 slots, one box in 30 failing and a
// slot that fails one in 5, units (a label, a USB serial) that now and then
// come back, two operators a station, and an image changed at noon.
bool write_records(const QString &path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 start = QDateTime(QDate(2026, 12, 16), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 step_ms = 86400000LL / count;
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const int station = i % 4;
        const int slot = (i / 4) % 64;
        // a spread that looks like a day of boxes, the same on every run
        const quint32 spread = (quint32(i) * 2654435761u) >> 8;
        const qint64 at = start + i * step_ms;
        const bool bad_hour = station == 1 && (at - start) / 3600000 == 14;
        const bool failed = spread % 40 == 0 || (station == 2 && slot == 13 && spread % 5 == 0)
            || (bad_hour && spread % 6 == 0);
        const bool no_box = !failed && spread % 97 == 3;
        const bool later = i > count / 2;
        const QByteArray time
            = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC).toString(Qt::ISODateWithMs).toLatin1();
        out += "{\"time\":\"" + time + "\",\"device\":\"/dev/tovabox/1-2."
            + QByteArray::number(slot) + "\",\"result\":\""
            + (failed        ? "failed"
                    : no_box ? "no box"
                             : "ok")
            + "\",\"seconds\":3.412,\"retries\":0,\"image\":\"/srv/tova/TovaApp-"
            + (later ? "1.7" : "1.6") + ".bin\",\"image_sha256\":\""
            + QByteArray(64, later ? 'a' : 'b')
            + "\",\"identity\":\"KalvoTovaV1.0\",\"slot\":\"1-2." + QByteArray::number(slot)
            + "\",\"usb_id\":\"0403:6001\",\"usb_serial\":\"FT"
            // now and then a box tried a few minutes before
            + QByteArray::number(spread % 50 == 1 && i >= 200 ? i - 200 : i)
            + "\",\"box_identity\":\"KalvoTovaV1.0\"," + "\"host\":\"station-"
            + QByteArray::number(station) + "\",\"version\":\"1.7\",\"label\":\"SN-"
            + QByteArray::number(spread % 50 == 1 && i >= 200 ? i - 200 : i)
            // two shifts at each station
            + "\",\"operator\":\"op-" + QByteArray::number(station)
            + ((at - start) / 3600000 < 12 ? "a" : "b") + '"';
        if (failed && (spread >> 4) % 4 == 1)
            out += ",\"step\":\"info\",\"without_firmware\":false,\"fault\":\"wrong_identity\","
                   "\"reason\":\"wrong identity: the box is KalvoTovaV0.9, the image is for "
                   "KalvoTovaV1.0\"";
        else if (failed)
            out += ",\"step\":\"write\",\"without_firmware\":true,\"fault\":\"no_reply\","
                   "\"reason\":\"no answer to block 12 in the write step\"";
        out += "}\n";
        if (out.size() > (1 << 20)) {
            if (file.write(out) != out.size())
                return false;
            out.clear();
        }
    }
    return file.write(out) == out.size();
}

// The report as text, as CSV, as text from its standard input through a
// pipe (`cat FILE | tova-report -`, as journalctl's output reaches it), one
// unit's history, or the operators' counts.
enum class Way { Text, Csv, Pipe, Unit, ByOperator };

// One of the units in the records written
constexpr const char *kUnitAsked = "SN-1000";

// Runs the report on path; its time and its largest resident set.
bool run_report(const char *program, const QString &path, Way way)
{
    QElapsedTimer timer;
    timer.start();
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stdout))
            ::_exit(127);
        const QByteArray file = QFile::encodeName(path);
        if (way == Way::Csv)
            ::execl(program, program, "--csv", file.constData(), static_cast<char *>(nullptr));
        else if (way == Way::Unit)
            ::execl(program, program, "--unit", kUnitAsked, file.constData(),
                static_cast<char *>(nullptr));
        else if (way == Way::ByOperator)
            ::execl(program, program, "--by", "operator", file.constData(),
                static_cast<char *>(nullptr));
        else if (way == Way::Pipe)
            ::execl("/bin/sh", "sh", "-c", "cat \"$1\" | \"$0\" -", program, file.constData(),
                static_cast<char *>(nullptr));
        else
            ::execl(program, program, file.constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return false;
    const char *name = way == Way::Csv ? "tova-report --csv"
        : way == Way::Pipe             ? "cat | tova-report - (text)"
        : way == Way::Unit             ? "tova-report --unit SN-1000"
        : way == Way::ByOperator       ? "tova-report --by operator"
                                       : "tova-report (text)";
    std::printf("%-28s %7.2f s  %7.1f MB at most  (exit %d)\n", name,
        double(timer.nsecsElapsed()) / 1e9, double(usage.ru_maxrss) / 1024.0,
        WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--write") == 0)
        return write_records(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3])) ? 0 : 1;
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP"));
    const QString path = dir.filePath(QStringLiteral("records.jsonl"));
    if (!dir.isValid() || count < 100 || !write_records(path, count)) {
        std::fprintf(stderr, "bench_report: the records could not be written\n");
        return 1;
    }
    std::printf("%d records, %.1f MB\n", count, double(QFile(path).size()) / 1e6);
    const bool ran = run_report(TOVA_REPORT_PATH, path, Way::Text)
        && run_report(TOVA_REPORT_PATH, path, Way::Csv)
        && run_report(TOVA_REPORT_PATH, path, Way::Pipe)
        && run_report(TOVA_REPORT_PATH, path, Way::Unit)
        && run_report(TOVA_REPORT_PATH, path, Way::ByOperator);
    return ran ? 0 : 1;
}

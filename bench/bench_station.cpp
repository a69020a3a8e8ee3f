// Times `tovaflash --all` upgrading many virtual boxes at once with the
// built-in image, and prints the wall time, its ratio to one box, tovaflash's
// CPU time per box, boxes per hour and the attempts made again.
//
// Two tables: 1, 4, 8 and 16 boxes on an instant line with the real pauses
// and standard reads (the ratio is to one box's protocol floor); then 1, 64
// and 256 boxes on a true 38400-baud line with --fast (the ratio is to one
// box on that line); then 64 boxes on that line written from one --image
// and from a --catalogue of eight images, one per model, to show what the
// choice costs per box. A retry there is told apart by the boxes' own record of
// when each reply left: after a reply that left too late for its window it
// is the box's (a virtual box shares the machine; a real one never is late),
// after replies that all left in time it is the program's.
//
//   bench_station [TOVAFLASH]     (default: tovaflash beside this program)

#include "builtinimage.h"
#include "hub.h"
#include "latereplies.h"
#include "testimage.h"
#include "toolrun.h"
#include "upgradejob.h"
#include "virtualbox.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>

#include <sys/resource.h>

namespace {
constexpr double kOneBoxFloorSeconds = 1.0 + 373 * 0.070;
constexpr int kReadWindowMs = 70;

double children_cpu_seconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Row
{
    double seconds = 0;
    double cpu_per_box = 0;
    int upgraded = 0;
    int status = -1;
    int retries = 0; // as the records count them
    int box_repeats = 0; // frames sent again after a reply that left too late
    int program_repeats = 0; // frames sent again after replies that left in time
};

Row upgrade_all(const QString &tovaflash, const QByteArray &image, int count, const LineModel &line,
    bool fast, const QStringList &images = {})
{
    Row row;
    QTemporaryDir hub;
    std::vector<std::unique_ptr<VirtualBox>> boxes;
    for (int i = 0; i < count; ++i) {
        boxes.push_back(std::make_unique<VirtualBox>(image, BoxFaults(), line));
        if (!boxes.back()->start())
            return row;
        QFile::link(boxes.back()->device_path(),
            hub.filePath(QStringLiteral("tty-%1").arg(i, 3, 10, QLatin1Char('0'))));
    }
    const QString log = hub.filePath(QStringLiteral("log.jsonl"));
    QStringList arguments {
        "--all", "--ports-glob", hub.filePath(QStringLiteral("tty-*")), "--log", log};
    if (fast)
        arguments << QStringLiteral("--fast");
    arguments << images;
    const double cpu_before = children_cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    QProcess process;
    process.start(tovaflash, arguments);
    process.waitForFinished(-1);
    row.seconds = double(wall.nsecsElapsed()) / 1e9;
    row.cpu_per_box = (children_cpu_seconds() - cpu_before) / count;
    row.status = process.exitCode();
    int not_json = 0;
    for (const QJsonObject &record : records_in(log, &not_json)) {
        row.upgraded += record.value("result").toString() == QLatin1String("ok");
        row.retries += record.value("retries").toInt();
    }
    for (const auto &box : boxes) {
        const Repeats repeats = repeats_of(*box, kReadWindowMs);
        row.box_repeats += repeats.excused.size();
        row.program_repeats += repeats.unexplained.size();
    }
    return row;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    QTextStream out(stdout);
    const QString tovaflash = program_beside(argc, argv, QStringLiteral("tovaflash"));

    QByteArray image;
    QString problem;
    if (!load_built_in_image(&image, &problem))
        return 1;
    int failures = 0;

    out << "instant line, standard reads\n"
           "boxes  wall_s  ratio_to_one_box_floor  cpu_s_per_box  core_%_per_box  boxes_per_hour"
           "  upgraded\n";
    for (int count : {1, 4, 8, 16}) {
        const Row row = upgrade_all(tovaflash, image, count, LineModel(), false);
        failures += row.upgraded != count || row.status != 0;
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7/%8\n")
                   .arg(count, 5)
                   .arg(row.seconds, 6, 'f', 2)
                   .arg(row.seconds / kOneBoxFloorSeconds, 22, 'f', 4)
                   .arg(row.cpu_per_box, 13, 'f', 3)
                   .arg(100 * row.cpu_per_box / row.seconds, 14, 'f', 3)
                   .arg(3600.0 * count / row.seconds, 14, 'f', 0)
                   .arg(row.upgraded, 8)
                   .arg(count);
        out.flush();
    }

    LineModel line;
    line.baud = 38400;
    out << "\n38400 baud, --fast\n"
           "boxes  wall_s  ratio_to_one_box  cpu_s_per_box  boxes_per_hour  retries"
           "  box_late  program_late  upgraded\n";
    double one_box = 0;
    for (int count : {1, 64, 256}) {
        const Row row = upgrade_all(tovaflash, image, count, line, true);
        failures += row.upgraded != count || row.status != 0;
        if (count == 1)
            one_box = row.seconds;
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8  %9/%10\n")
                   .arg(count, 5)
                   .arg(row.seconds, 6, 'f', 2)
                   .arg(row.seconds / one_box, 16, 'f', 4)
                   .arg(row.cpu_per_box, 13, 'f', 3)
                   .arg(3600.0 * count / row.seconds, 14, 'f', 0)
                   .arg(row.retries, 7)
                   .arg(row.box_repeats, 8)
                   .arg(row.program_repeats, 12)
                   .arg(row.upgraded, 8)
                   .arg(count);
        out.flush();
    }

    // the boxes' model is the built-in image's; seven more models beside it
    QTemporaryDir folder;
    QByteArray list;
    const QString built_in = write_file(folder, QStringLiteral("built-in.bin"), image);
    for (int model = 1; model < 8; ++model) {
        const QByteArray other
            = small_image(1000, 600, QStringLiteral("OTHER-MODEL-%1").arg(model).toLatin1());
        const QString name = QStringLiteral("model-%1.bin").arg(model);
        write_file(folder, name, other);
        list += QCryptographicHash::hash(other, QCryptographicHash::Sha256).toHex() + "  "
            + name.toUtf8() + '\n';
    }
    list
        += QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex() + "  built-in.bin\n";
    const QString catalogue = write_file(folder, QStringLiteral("catalogue"), list);
    out << "\n64 boxes, 38400 baud, --fast: one image, or the box's model chooses among 8\n"
           "images   wall_s  cpu_s_per_box  boxes_per_hour  retries  upgraded\n";
    for (const QStringList &given :
        {QStringList {"--image", built_in}, QStringList {"--catalogue", catalogue}}) {
        const int count = 64;
        const Row row = upgrade_all(tovaflash, image, count, line, true, given);
        failures += row.upgraded != count || row.status != 0;
        out << QStringLiteral("%1  %2  %3  %4  %5  %6/%7\n")
                   .arg(given.first() == QLatin1String("--image") ? 1 : 8, 6)
                   .arg(row.seconds, 7, 'f', 2)
                   .arg(row.cpu_per_box, 13, 'f', 3)
                   .arg(3600.0 * count / row.seconds, 14, 'f', 0)
                   .arg(row.retries, 7)
                   .arg(row.upgraded, 8)
                   .arg(count);
        out.flush();
    }
    return failures == 0 ? 0 : 1;
}

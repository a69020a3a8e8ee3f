// Times `tovaflash --all` upgrading many virtual boxes at once with the
// built-in image, each box a `tova-boxsim` process of its own behind a link,
// as a site's boxes are their own hardware. Prints the wall time, its ratio
// to one box, tovaflash's own processor time per box and per block, the
// boxes' processor time per box, boxes per hour and the attempts made again.
//
// Three tables: 1, 4, 8 and 16 boxes on an instant line with the real
// pauses and standard reads (the ratio is to one box's protocol floor);
// 1, 64 and 256 boxes on a true 38400-baud line with --fast (the ratio is
// to one box on that line); then 64 boxes on that line written from one
// --image and from a --catalogue of eight images, one per model, to show
// what the choice costs per box.
//
//   bench_station [TOVAFLASH [TOVA_BOXSIM]]   (default: beside this program)

#include "boxprocesses.h"
#include "builtinimage.h"
#include "hub.h"
#include "testimage.h"
#include "toolrun.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QTextStream>

namespace {
constexpr double kOneBoxFloorSeconds = 1.0 + 373 * 0.070;

struct Row
{
    double seconds = 0;
    double cpu_per_box = 0; // tovaflash's own
    double box_cpu_per_box = 0; // the boxes' processes, each its whole life
    int upgraded = 0;
    int status = -1;
    int retries = 0; // as the records count them
};

Row upgrade_all(const QString &tovaflash, const QString &boxsim, int count, const QStringList &line,
    bool fast, const QStringList &images = {})
{
    Row row;
    QTemporaryDir hub;
    const double cpu_at_start = children_cpu_seconds();
    BoxProcesses boxes(boxsim, hub.path(), count, line);
    if (!boxes.up())
        return row;
    const QString log = hub.filePath(QStringLiteral("log.jsonl"));
    QStringList arguments {
        "--all", "--ports-glob", hub.filePath(QStringLiteral("tty-*")), "--log", log};
    if (fast)
        arguments << QStringLiteral("--fast");
    arguments << images;
    // the boxes are still running: only tovaflash ends meanwhile
    const TimedRun run = run_timed(tovaflash, arguments);
    row.seconds = run.seconds;
    row.cpu_per_box = run.cpu_seconds / count;
    boxes.stop();
    row.box_cpu_per_box = (children_cpu_seconds() - cpu_at_start - run.cpu_seconds) / count;
    row.status = run.status;
    int not_json = 0;
    for (const QJsonObject &record : records_in(log, &not_json)) {
        row.upgraded += record.value("result").toString() == QLatin1String("ok");
        row.retries += record.value("retries").toInt();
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
    const QString boxsim = boxsim_program(argc, argv);

    QByteArray image;
    Phrase problem;
    if (!load_built_in_image(&image, &problem))
        return 1;
    const int blocks = (int(image.size()) + 127) / 128;
    int failures = 0;

    out << "instant line, standard reads\n"
           "boxes  wall_s  ratio_to_one_box_floor  cpu_ms_box  core_%_box  boxes_ms_box"
           "  boxes_per_hour  upgraded\n";
    for (int count : {1, 4, 8, 16}) {
        const Row row = upgrade_all(tovaflash, boxsim, count, {}, false);
        failures += row.upgraded != count || row.status != 0;
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8/%9\n")
                   .arg(count, 5)
                   .arg(row.seconds, 6, 'f', 2)
                   .arg(row.seconds / kOneBoxFloorSeconds, 22, 'f', 4)
                   .arg(1000 * row.cpu_per_box, 10, 'f', 1)
                   .arg(100 * row.cpu_per_box / row.seconds, 10, 'f', 3)
                   .arg(1000 * row.box_cpu_per_box, 12, 'f', 1)
                   .arg(3600.0 * count / row.seconds, 14, 'f', 0)
                   .arg(row.upgraded, 8)
                   .arg(count);
        out.flush();
    }

    const QStringList line {"--baud", "38400"};
    out << "\n38400 baud, --fast, " << blocks
        << " blocks a box\n"
           "boxes  wall_s  ratio_to_one_box  cpu_ms_box  cpu_us_block  boxes_ms_box"
           "  boxes_per_hour  retries  upgraded\n";
    double one_box = 0;
    for (int count : {1, 64, 256}) {
        const Row row = upgrade_all(tovaflash, boxsim, count, line, true);
        failures += row.upgraded != count || row.status != 0;
        if (count == 1)
            one_box = row.seconds;
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8  %9/%10\n")
                   .arg(count, 5)
                   .arg(row.seconds, 6, 'f', 2)
                   .arg(row.seconds / one_box, 16, 'f', 4)
                   .arg(1000 * row.cpu_per_box, 10, 'f', 1)
                   .arg(1e6 * row.cpu_per_box / blocks, 12, 'f', 1)
                   .arg(1000 * row.box_cpu_per_box, 12, 'f', 1)
                   .arg(3600.0 * count / row.seconds, 14, 'f', 0)
                   .arg(row.retries, 7)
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
           "images   wall_s  cpu_ms_box  boxes_per_hour  retries  upgraded\n";
    for (const QStringList &given :
        {QStringList {"--image", built_in}, QStringList {"--catalogue", catalogue}}) {
        const int count = 64;
        const Row row = upgrade_all(tovaflash, boxsim, count, line, true, given);
        failures += row.upgraded != count || row.status != 0;
        out << QStringLiteral("%1  %2  %3  %4  %5  %6/%7\n")
                   .arg(given.first() == QLatin1String("--image") ? 1 : 8, 6)
                   .arg(row.seconds, 7, 'f', 2)
                   .arg(1000 * row.cpu_per_box, 10, 'f', 1)
                   .arg(3600.0 * count / row.seconds, 14, 'f', 0)
                   .arg(row.retries, 7)
                   .arg(row.upgraded, 8)
                   .arg(count);
        out.flush();
    }
    return failures == 0 ? 0 : 1;
}

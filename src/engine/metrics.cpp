/*
 * Keeps running counts of ended ports and writes them, with the station's present state, to a file
 * in the Prometheus text format. A record from the log updates the counts and arms a one-second
 * timer; a stage signal from the station only arms it, since the running and waiting figures are
 * read when the text is built. When the timer fires, the whole text is rendered and replaces the
 * file. A failed write arms the timer again, and the destructor writes a last time.
 */
#include "metrics.h"

#include "faulttext.h"
#include "pathnames.h"
#include "platform.h"
#include "station.h"
#include "version.h"

#include <QPointer>

namespace {
// A label value as the text format wants it: \\, \" and \n escaped.
QString escaped_label(QString escaped)
{
    // Backslashes go first, or the ones added for quotes and newlines would be doubled: a"b must
    // become a\"b and not a\\"b.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return escaped;
}

// A name as a label: its bytes that are not UTF-8 as \xNN text.
QString label(const QString &name)
{
    return escaped_label(pathnames::as_text(name));
}

// The two header lines of a metric, which its samples must follow directly. The help text is not
// escaped here, so it may hold no backslash or newline.
void describe(QByteArray &out, const char *name, const char *type, const char *help)
{
    out += QByteArray("# HELP ") + name + ' ' + help + '\n';
    out += QByteArray("# TYPE ") + name + ' ' + type + '\n';
}
} // namespace

MetricsFile::MetricsFile(const Station &station, RecordLog &log, const QString &path,
    const QString &program, QObject *parent)
    : QObject(parent)
    , station(station)
    , path(path)
    , image(log.image_facts())
    , program(program)
    , started(QDateTime::currentSecsSinceEpoch())
{
    pending.setSingleShot(true);
    pending.setInterval(kLeastGapMs);
    connect(&pending, &QTimer::timeout, this, [this] {
        QString problem;
        if (write(&problem))
            return;
        // said once; the last whole file stays, and the next second tries again
        if (!trouble_said) {
            // Never cleared, so this timer warns at most once in the object's life, even if
            // writing works for a while and fails again.
            trouble_said = true;
            qWarning("%s: the counts were not written, the last ones stay: %s",
                qPrintable(pathnames::printable(this->path)), qPrintable(problem));
        }
        pending.start();
    });
    // each port's record, as the log makes it
    log.add_sink([alive = QPointer<MetricsFile>(this)](const Record &record) {
        // The sink stays with the log after this object is gone; the guarded pointer is null by
        // then and the record is passed by.
        if (alive)
            alive->count(record);
    });
    // A stage changes no count, but it may go with a change in the running and waiting figures.
    connect(&station, &Station::stage, this, [this] { soon(); });
}

MetricsFile::~MetricsFile()
{
    // The text asks the station for its figures, so the station must still exist here. Nobody is
    // left to take a reason for failure.
    write();
}

std::unique_ptr<MetricsFile> MetricsFile::open(const Station &station, RecordLog &log,
    const QString &path, const QString &program, QString *problem)
{
    if (path.isEmpty())
        return nullptr;
    // a device, a FIFO or a folder is never replaced
    QString why = platform::replace_problem(path);
    auto metrics = std::make_unique<MetricsFile>(station, log, path, program);
    if (why.isEmpty())
        metrics->write(&why);
    if (!why.isEmpty()) {
        *problem = QStringLiteral("--metrics %1: %2").arg(pathnames::printable(path), why);
        return nullptr;
    }
    return metrics;
}

void MetricsFile::count(const Record &record)
{
    // A port without a known slot is counted under its device path, here and in the streaks alike.
    const QString slot = record.slot.value_or(record.device);
    // A combination seen for the first time starts at 0. Two failures with the same fault in one
    // slot give one series with the value 2.
    ++boxes[{outcome_word(record.result), record.fault.value_or(QString()), slot}];
    streaks.add(slot, record.result,
        fault_text::fault_of_code(record.fault.value_or(QString())).value_or(Fault::Unknown));
    // The moment of counting, not a time taken from the record.
    last_result_ms = QDateTime::currentMSecsSinceEpoch();
    soon();
}

void MetricsFile::soon()
{
    // A running timer is left alone: changes at 0, 400 and 900 ms share the write at 1000 ms.
    // Restarting it each time would put the write off for as long as changes kept coming.
    if (!pending.isActive())
        pending.start();
}

QByteArray MetricsFile::text() const
{
    QByteArray out;
    describe(out, "tova_boxes_total", "counter",
        "Ports that ended, by result (as the records say it), fault code and slot.");
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
        const auto &[result, fault, slot] = it.key();
        out += QStringLiteral("tova_boxes_total{result=\"%1\",fault=\"%2\",slot=\"%3\"} %4\n")
                   .arg(escaped_label(result), escaped_label(fault), escaped_label(slot))
                   .arg(it.value())
                   .toUtf8();
    }
    describe(out, "tova_slot_failures_in_a_row", "gauge",
        "Boxes that failed in a row in each slot, a wrong model left aside; 3 or more calls "
        "the technician.");
    QStringList slots_in_order = streaks.all().keys();
    // Sorted, so the slots keep their order from one write to the next.
    slots_in_order.sort();
    for (const QString &slot : qAsConst(slots_in_order))
        out += QStringLiteral("tova_slot_failures_in_a_row{slot=\"%1\"} %2\n")
                   .arg(escaped_label(slot))
                   .arg(streaks.of(slot))
                   .toUtf8();
    describe(out, "tova_upgrades_running", "gauge", "Upgrades running now.");
    out += "tova_upgrades_running " + QByteArray::number(station.running()) + '\n';
    describe(out, "tova_ports_waiting", "gauge",
        "Ports waiting for a worker, or for another program to let go of them.");
    out += "tova_ports_waiting " + QByteArray::number(station.waiting()) + '\n';
    describe(out, "tova_last_result_timestamp_seconds", "gauge",
        "When the last port ended, in seconds since the epoch; 0 before any.");
    // Milliseconds become seconds with three decimals: 1500 is written as 1.500, and 0 as 0.000.
    out += "tova_last_result_timestamp_seconds "
        + QByteArray::number(double(last_result_ms) / 1000.0, 'f', 3) + '\n';
    describe(out, "tova_info", "gauge", "The program, its version and the image it writes.");
    // The facts are in the labels; the value is a constant 1.
    out += QStringLiteral(
        "tova_info{program=\"%1\",version=\"%2\",image=\"%3\",image_sha256=\"%4\","
        "identity=\"%5\"} 1\n")
               .arg(label(program), label(QStringLiteral(TOVA_VERSION)), label(image.name),
                   label(image.sha256), label(image.identity))
               .toUtf8();
    describe(out, "tova_start_time_seconds", "gauge",
        "When the program started, in seconds since the epoch.");
    // The counts begin at zero with each start, and this tells a reader when that was.
    out += "tova_start_time_seconds " + QByteArray::number(started) + '\n';
    return out;
}

bool MetricsFile::write(QString *problem)
{
    // This write covers whatever was pending, so a timer still running would only repeat it.
    pending.stop();
    // readable by the exporter, which runs as a user of its own, whatever
    // the service's umask: counts are no secret. The collector reads *.prom
    // only: the file being written, a dot file of its own, is not one.
    QString why;
    if (platform::replace_file(path, text(), 0644, &why))
        return true;
    if (problem)
        *problem = why;
    return false;
}

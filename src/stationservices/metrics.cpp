#include "metrics.h"

#include "faulttext.h"
#include "pathnames.h"
#include "platform.h"
#include "prometheustext.h"
#include "station.h"
#include "usbslot.h"
#include "version.h"

#include <QPointer>

namespace {
using prometheus_text::describe;
using prometheus_text::escaped_label;
using prometheus_text::sample;

// Whether the station runs: the first lines of its file, running or not.
void up(QByteArray &out, bool running)
{
    describe(out, "tova_up", "gauge",
        "1 while the station runs; 0 once it has ended: a stopped station's file counts nothing, "
        "a finished run of every port or of one box keeps its final counts.");
    sample(out, "tova_up", QString(), running ? 1 : 0);
}

QString result_label(int outcome)
{
    return QStringLiteral("result=\"%1\"").arg(escaped_label(outcome_word(Outcome(outcome))));
}

QString slot_label(const QString &slot)
{
    return QStringLiteral("slot=\"%1\"").arg(escaped_label(slot));
}

// A slot's labels: its place, and the bench plan's name for it when it has one.
template<typename Counts> QString slot_labels(const QString &slot, const Counts &counts)
{
    if (counts.label.isEmpty())
        return slot_label(slot);
    return slot_label(slot) + QStringLiteral(",slot_label=\"%1\"").arg(escaped_label(counts.label));
}

QString image_labels(const ImageFacts &image)
{
    return QStringLiteral("image=\"%1\",image_sha256=\"%2\",identity=\"%3\"")
        .arg(escaped_label(image.name), escaped_label(image.sha256), escaped_label(image.identity));
}

// A counter's name and its help. The attempt counters are written under
// their names before 1.8 too, which said boxes for attempts: kept one
// release, so that a line's rules and dashboards can move.
struct NamedCounter
{
    const char *name;
    const char *help;
};
constexpr NamedCounter kImageAttempts[] {
    {"tova_image_attempts_total",
        "Attempts at boxes of each image's model, by result; each at 0 from the start."},
    {"tova_image_boxes_total", "Deprecated: the same as tova_image_attempts_total; goes in 1.9."},
};
constexpr NamedCounter kSlotAttempts[] {
    {"tova_slot_attempts_total",
        "Attempts that ended in each slot, a port each, by result; each at 0 from the time the "
        "slot is known."},
    {"tova_boxes_total", "Deprecated: the same as tova_slot_attempts_total; goes in 1.9."},
};

constexpr int kFirstFault = int(Fault::None) + 1;
constexpr int kLastFault = int(Fault::Unknown);
} // namespace

MetricsFile::MetricsFile(const Station &station, RecordLog &log, const QString &path,
    const QString &program, QObject *parent)
    : QObject(parent)
    , station(station)
    , path(path)
    , image(log.image_facts())
    , program(program)
    , station_name(log.station_name())
    , started(QDateTime::currentSecsSinceEpoch())
{
    for (int fault = kFirstFault; fault <= kLastFault; ++fault)
        faults.insert(fault_text::code(Fault(fault)), 0);
    if (const auto &catalogue = station.upgrade_job().catalogue) {
        for (const firmware::CatalogueImage &each : catalogue->images())
            by_image.insert(each.name, {describe_image(each), {}});
    } else if (!image.name.isEmpty()) {
        by_image.insert(image.name, {image, {}});
    }
    pending.setSingleShot(true);
    pending.setInterval(kLeastGapMs);
    connect(&pending, &QTimer::timeout, this, [this] {
        Phrase problem;
        if (write(&problem))
            return;
        // said once; the last whole file stays, and the next second tries again
        if (!trouble_said) {
            trouble_said = true;
            qWarning("%s: the counts were not written, the last ones stay: %s",
                qPrintable(pathnames::printable(this->path)), qPrintable(problem.english()));
        }
        pending.start();
    });
    // each port's record, as the log makes it
    log.add_sink([alive = QPointer<MetricsFile>(this)](const Record &record) {
        if (alive)
            alive->count(record);
    });
    connect(&station, &Station::stage, this, [this] { soon(); });
    connect(&station, &Station::line_waiting, this, [this] { soon(); });
    // a slot's counts are born with its first box, before its first end
    connect(&station, &Station::port_seen, this, [this](const QString &device) {
        const UsbSlot usb = usb_slot_of(device);
        add_slot(pathnames::as_text(place_of(device, usb)),
            this->station.upgrade_job().slot_labels.of(device, usb));
    });
}

MetricsFile::~MetricsFile()
{
    pending.stop();
    if (!wrote)
        return; // a file that was never written is not ours to leave
    // a station that watches stops and says nothing live; a run that went
    // through its ports is a batch job, whose final counts stay with the
    // time it ended (node_exporter's way for batch jobs)
    const bool batch = station.current_mode() == Station::Mode::Each
        || station.current_mode() == Station::Mode::Search;
    Phrase problem;
    if (!(batch ? platform::replace_file(path, finished_text(), 0644, &problem)
                : write_stopped(path, &problem)))
        qWarning("%s: the ended station's file was not written: %s",
            qPrintable(pathnames::printable(path)), qPrintable(problem.english()));
}

QByteArray MetricsFile::finished_text() const
{
    QByteArray out = text(false);
    describe(out, "tova_end_time_seconds", "gauge",
        "When the run ended, in seconds since the epoch: a run of every port or of one box.");
    sample(out, "tova_end_time_seconds", QString(), double(QDateTime::currentSecsSinceEpoch()));
    return out;
}

std::unique_ptr<MetricsFile> MetricsFile::open(const Station &station, RecordLog &log,
    const QString &path, const QString &program, Phrase *problem)
{
    if (path.isEmpty())
        return nullptr;
    // a device, a FIFO or a folder is never replaced
    Phrase why = platform::replace_problem(path);
    auto metrics = std::make_unique<MetricsFile>(station, log, path, program);
    if (why.isEmpty())
        metrics->write(&why);
    if (!why.isEmpty()) {
        *problem = Phrase("metrics", QT_TRANSLATE_NOOP("metrics", "--metrics %1: %2"))
                       .arg(pathnames::printable(path))
                       .arg(why);
        return nullptr;
    }
    return metrics;
}

QByteArray MetricsFile::stopped_text()
{
    QByteArray out;
    up(out, false);
    return out;
}

bool MetricsFile::write_stopped(const QString &path, Phrase *problem)
{
    return platform::replace_file(path, stopped_text(), 0644, problem);
}

void MetricsFile::add_slot(const QString &slot, const QString &label)
{
    if (by_slot.contains(slot))
        return;
    SlotCounts counts;
    counts.label = label;
    by_slot.insert(slot, counts);
    soon();
}

void MetricsFile::count(const Record &record)
{
    const QString slot = record.slot.value_or(record.device);
    const int outcome = int(record.result);
    ++ends[std::size_t(outcome)];
    SlotCounts &counts = by_slot[slot];
    if (record.slot_label)
        counts.label = *record.slot_label;
    ++counts.ends[std::size_t(outcome)];
    counts.last = record.result;
    if (record.fault)
        ++faults[*record.fault];
    // a box the image is for: not one of another model, nor a port without a box
    const auto written = by_image.find(record.image);
    if (written != by_image.end() && record.box_identity == record.identity)
        ++written->ends[std::size_t(outcome)];
    streaks.add(slot, record.result,
        fault_text::fault_of_code(record.fault.value_or(QString())).value_or(Fault::Unknown));
    last_result_ms = QDateTime::currentMSecsSinceEpoch();
    soon();
}

void MetricsFile::soon()
{
    if (!pending.isActive())
        pending.start();
}

QByteArray MetricsFile::text(bool running) const
{
    QByteArray out;
    up(out, running);
    write_identity(out);
    describe(out, "tova_start_time_seconds", "gauge",
        "When the program started, in seconds since the epoch.");
    sample(out, "tova_start_time_seconds", QString(), double(started));
    describe(out, "tova_last_result_timestamp_seconds", "gauge",
        "When the last port ended, in seconds since the epoch; 0 before any.");
    sample(out, "tova_last_result_timestamp_seconds", QString(), double(last_result_ms) / 1000.0);

    write_counts(out);
    describe(out, "tova_upgrades_running", "gauge", "Upgrades running now.");
    sample(out, "tova_upgrades_running", QString(), station.running());
    describe(out, "tova_ports_waiting", "gauge",
        "Ports waiting for a worker, or for another program to let go of them.");
    sample(out, "tova_ports_waiting", QString(), station.waiting());
    describe(out, "tova_boxes_waiting_for_line", "gauge",
        "Boxes waiting, untouched, because the line's check-in could not be made.");
    sample(out, "tova_boxes_waiting_for_line", QString(), station.waiting_for_line());
    for (const auto &lines : more_lines)
        out += lines();
    return out;
}

void MetricsFile::add_lines(std::function<QByteArray()> lines)
{
    more_lines.push_back(std::move(lines));
    soon();
}

// Who writes: the station, its program and version, and its images.
void MetricsFile::write_identity(QByteArray &out) const
{
    describe(out, "tova_info", "gauge",
        "The station's name, the program, its version and its image (none with images for several "
        "models).");
    sample(out, "tova_info",
        QStringLiteral("station=\"%1\",program=\"%2\",version=\"%3\",")
                .arg(escaped_label(station_name), escaped_label(program),
                    escaped_label(QStringLiteral(TOVA_VERSION)))
            + image_labels(image),
        1);
    describe(out, "tova_image_info", "gauge",
        "Each image the station writes, one per model: its file, SHA-256 and identity.");
    for (const ImageCounts &each : by_image)
        sample(out, "tova_image_info", image_labels(each.facts), 1);
    for (const NamedCounter &counter : kImageAttempts) {
        describe(out, counter.name, "counter", counter.help);
        for (const ImageCounts &each : by_image)
            for (int outcome = 0; outcome < kOutcomes; ++outcome)
                sample(out, counter.name,
                    QStringLiteral("image=\"%1\",").arg(escaped_label(each.facts.name))
                        + result_label(outcome),
                    double(each.ends[std::size_t(outcome)]));
    }
}

// How ports ended: by result, by slot, by fault, and each slot's run of failures.
void MetricsFile::write_counts(QByteArray &out) const
{
    describe(out, "tova_results_total", "counter",
        "Ports that ended at this station, by result (as the records say it); each result at 0 "
        "from the start.");
    for (int outcome = 0; outcome < kOutcomes; ++outcome)
        sample(
            out, "tova_results_total", result_label(outcome), double(ends[std::size_t(outcome)]));
    for (const NamedCounter &counter : kSlotAttempts) {
        describe(out, counter.name, "counter", counter.help);
        for (auto it = by_slot.cbegin(); it != by_slot.cend(); ++it)
            for (int outcome = 0; outcome < kOutcomes; ++outcome)
                sample(out, counter.name,
                    slot_labels(it.key(), it.value()) + ',' + result_label(outcome),
                    double(it.value().ends[std::size_t(outcome)]));
    }
    describe(out, "tova_faults_total", "counter",
        "Ports that ended with each fault, by its code; each at 0 from the start.");
    for (auto it = faults.cbegin(); it != faults.cend(); ++it)
        sample(out, "tova_faults_total",
            QStringLiteral("fault=\"%1\"").arg(escaped_label(it.key())), double(it.value()));
    describe(out, "tova_slot_failures_in_a_row", "gauge",
        "Boxes that failed in a row in each slot, a wrong model and a box the line holds left "
        "aside, a silent port not counted; 3 or more calls "
        "the technician.");
    for (auto it = by_slot.cbegin(); it != by_slot.cend(); ++it)
        sample(out, "tova_slot_failures_in_a_row", slot_labels(it.key(), it.value()),
            streaks.of(it.key()));
    describe(out, "tova_slot_last_result", "gauge",
        "How the last port of each slot ended: 1 for its result, 0 for the others; all 0 "
        "before its first end.");
    for (auto it = by_slot.cbegin(); it != by_slot.cend(); ++it)
        for (int outcome = 0; outcome < kOutcomes; ++outcome)
            sample(out, "tova_slot_last_result",
                slot_labels(it.key(), it.value()) + ',' + result_label(outcome),
                it.value().last == Outcome(outcome) ? 1 : 0);
}

bool MetricsFile::write(Phrase *problem)
{
    pending.stop();
    // readable by the exporter, which runs as a user of its own, whatever
    // the service's umask: counts are no secret. The collector reads *.prom
    // only: the file being written, a dot file of its own, is not one.
    Phrase why;
    if (platform::replace_file(path, text(), 0644, &why)) {
        wrote = true;
        return true;
    }
    if (problem)
        *problem = why;
    return false;
}

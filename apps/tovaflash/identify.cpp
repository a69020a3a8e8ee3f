/*
 * Asks the boxes on the chosen ports what they are and prints one line for each search, as text or
 * JSON. run_identify() starts the workers together, then waits for them in turn; facts_of() makes
 * a JSON object of each report, and line_of() makes the text from that same object, so both forms
 * tell the same facts. The exit status is counted from the objects' result words.
 */
#include "identify.h"

#include "boxcmd.h"
#include "exitstatus.h"
#include "faulttext.h"
#include "firmwareimage.h"
#include "pathnames.h"
#include "portlist.h"
#include "recordlog.h"
#include "reportresult.h"
#include "stageoutput.h"
#include "usbslot.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <vector>

namespace {
using schema::Field;
using schema::key;

// What one worker found, as a line of text or of JSON: a port that did not
// answer as a box reads as the station records it, by the same reader and
// the records' keys and words.
QJsonObject facts_of(const MySerial &worker, const UpgradeJob &job, const QString &given)
{
    // The report is read without a lock, so the worker must have ended: run_identify() calls this
    // only after wait().
    const MySerial::Report &report = worker.report();
    RunFacts run;
    // The device the worker reports comes first; the given name stands in when it reports none,
    // and is empty itself after a search over several ports.
    run.device = report.device.isEmpty() ? given : report.device;
    run.given = given;
    run.given_usb = given.isEmpty() ? UsbSlot() : usb_slot_of(given);
    const Result result = result_of_report(report, run);
    QJsonObject facts {{key(Field::Device), pathnames::as_text(result.device)}};
    // A key is left out when its fact is unknown, and line_of() tests for the key. For the serial
    // has_serial decides, not the text, so a serial that is present but empty is still told.
    if (result.usb.found()) {
        facts.insert(key(Field::Slot), pathnames::as_text(result.usb.slot));
        if (!result.usb.usb_id.isEmpty())
            facts.insert(key(Field::UsbId), result.usb.usb_id);
        if (result.usb.has_serial)
            facts.insert(key(Field::UsbSerial), pathnames::as_text(result.usb.usb_serial));
    }
    if (report.identified) {
        facts.insert(key(Field::Result), QStringLiteral("identified"));
        facts.insert(key(Field::BoxIdentity), firmware::identity_text(report.box_identity));
        // With a catalogue only the worker's image_index counts, and a negative one means no
        // image. Without one, the job's single image is named only if its identity equals the text
        // the box reported.
        if (job.catalogue && report.image_index >= 0) {
            const ImageFacts image = describe_image(job.catalogue->images()[report.image_index]);
            facts.insert(key(Field::Image), image.name);
            facts.insert(key(Field::ImageSha256), image.sha256);
        } else if (!job.catalogue
            && facts.value(key(Field::BoxIdentity)).toString() == job.facts.identity) {
            // the one image, built in or given, is for this box
            facts.insert(key(Field::Image), job.facts.name);
            facts.insert(key(Field::ImageSha256), job.facts.sha256);
        } else {
            // A null, not a missing key: JSON readers see that no image fits, and line_of() writes
            // "image none".
            facts.insert(key(Field::Image), QJsonValue());
        }
        return facts;
    }
    // the rest as the station's record of the port has it
    const Record record = record_of(result, job.facts);
    facts.insert(key(Field::Result), outcome_word(record.result));
    if (record.step)
        facts.insert(key(Field::Step), *record.step);
    if (record.fault)
        facts.insert(key(Field::Fault), *record.fault);
    if (record.reason)
        facts.insert(key(Field::Reason), *record.reason);
    return facts;
}

// QJsonObject keeps its keys sorted by name, so the order of the text is set here: device, result,
// then slot and USB facts. An identified box without an image reads "/dev/ttyACM0 identity X image
// none", X being its identity.
QString line_of(const QJsonObject &facts)
{
    QString line = facts.value(key(Field::Device)).toString();
    const QString result = facts.value(key(Field::Result)).toString();
    if (result == QLatin1String("identified")) {
        line += QStringLiteral(" identity ") + facts.value(key(Field::BoxIdentity)).toString();
        if (facts.contains(key(Field::Image)))
            line += facts.value(key(Field::Image)).isNull()
                ? QStringLiteral(" image none")
                : QStringLiteral(" image ") + facts.value(key(Field::Image)).toString();
    } else if (result == outcome_word(Outcome::Failed)) {
        // Both values go into one arg() call, which fills the places in a single pass; a "%2"
        // inside the first value would stay as it is.
        line += QStringLiteral(" failed %1: %2")
                    .arg(facts.value(key(Field::Step)).toString(),
                        facts.value(key(Field::Reason)).toString());
    } else {
        line += QLatin1Char(' ') + result;
    }
    for (const Field field : {Field::Slot, Field::UsbId, Field::UsbSerial}) {
        if (facts.contains(key(field)))
            line += QStringLiteral(" %1 %2").arg(key(field), facts.value(key(field)).toString());
    }
    // names and what boxes say are never a terminal's commands, nor a line end
    return pathnames::terminal_text(line);
}
} // namespace

int run_identify(const Options &options, const UpgradeJob &job, StageOutput &out)
{
    // The USB choice is applied before any worker exists, so a port it does not admit is never
    // handed to one.
    const QStringList candidates
        = options.usb.admitted(portlist::candidates(options.ports, options.glob));
    if (candidates.isEmpty()) {
        error_stream() << "tovaflash: no serial port to look at\n";
        error_stream().flush();
        return exit_status::kFailed;
    }
    // one worker searching them all, or one for each port, all at once
    std::vector<std::unique_ptr<MySerial>> workers;
    // Three candidates give three searches of one port with --all, and otherwise one search of
    // three ports, which ends in a single line.
    const QList<QStringList> searches = options.mode == Options::AllPorts
        ? [&] {
              QList<QStringList> each;
              for (const QString &port : candidates)
                  each << QStringList {port};
              return each;
          }()
        : QList<QStringList> {candidates};
    // Each worker is set up completely before start(), as from then on it runs beside this thread.
    for (const QStringList &ports : searches) {
        auto worker = std::make_unique<MySerial>(QString());
        worker->set_ports(ports);
        worker->set_identify_only(true);
        worker->set_fast_reads(job.fast_reads);
        worker->set_look_for_holders(true);
        if (job.catalogue)
            worker->set_catalogue(job.catalogue);
        worker->start();
        workers.push_back(std::move(worker));
    }
    int identified = 0;
    int failed = 0;
    // Waiting in the order of the searches keeps the output in the order of the candidates,
    // whichever worker ends first.
    for (int i = 0; i < int(workers.size()); ++i) {
        // every wait of a worker has its deadline
        workers[i]->wait();
        // Only a search of exactly one port can name its port beforehand; for several, the name
        // has to come from the report.
        const QJsonObject facts
            = facts_of(*workers[i], job, searches[i].size() == 1 ? searches[i].first() : QString());
        const QString result = facts.value(key(Field::Result)).toString();
        identified += result == QLatin1String("identified");
        failed += result == outcome_word(Outcome::Failed);
        out.line(options.json
                ? QString::fromUtf8(QJsonDocument(facts).toJson(QJsonDocument::Compact))
                : line_of(facts));
    }
    // A port without a box counts neither way: two identified and one without a box is a success,
    // two identified and one failed is not, and no box at all is a failure.
    return identified > 0 && failed == 0 ? exit_status::kSuccess : exit_status::kFailed;
}

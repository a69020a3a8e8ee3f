#include "identify.h"

#include "boxcmd.h"
#include "exitstatus.h"
#include "faulttext.h"
#include "firmwareimage.h"
#include "pathnames.h"
#include "portlist.h"
#include "recordlog.h"
#include "stageoutput.h"
#include "usbslot.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <vector>

namespace {
// What one worker found, as a line of text or of JSON.
QJsonObject facts_of(const MySerial &worker, const UpgradeJob &job, const QString &given)
{
    const MySerial::Report &report = worker.report();
    const QString device = report.device.isEmpty() ? given : report.device;
    QJsonObject facts {{QStringLiteral("device"), pathnames::as_text(device)}};
    const UsbSlot usb = device.isEmpty() ? UsbSlot() : usb_slot_of(device);
    if (usb.found()) {
        facts.insert(QStringLiteral("slot"), pathnames::as_text(usb.slot));
        if (!usb.usb_id.isEmpty())
            facts.insert(QStringLiteral("usb_id"), usb.usb_id);
        if (usb.has_serial)
            facts.insert(QStringLiteral("usb_serial"), pathnames::as_text(usb.usb_serial));
    }
    if (report.identified) {
        facts.insert(QStringLiteral("result"), QStringLiteral("identified"));
        facts.insert(QStringLiteral("box_identity"), firmware::identity_text(report.box_identity));
        if (job.catalogue && report.image_index >= 0) {
            const ImageFacts image = describe_image(job.catalogue->images()[report.image_index]);
            facts.insert(QStringLiteral("image"), image.name);
            facts.insert(QStringLiteral("image_sha256"), image.sha256);
        } else if (job.catalogue) {
            facts.insert(QStringLiteral("image"), QJsonValue());
        } else if (facts.value(QStringLiteral("box_identity")).toString() == job.facts.identity) {
            // the one image, built in or given, is for this box
            facts.insert(QStringLiteral("image"), job.facts.name);
            facts.insert(QStringLiteral("image_sha256"), job.facts.sha256);
        } else {
            facts.insert(QStringLiteral("image"), QJsonValue());
        }
        return facts;
    }
    const bool no_box = report.step == Step::Search;
    facts.insert(
        QStringLiteral("result"), no_box ? QStringLiteral("no box") : QStringLiteral("failed"));
    facts.insert(QStringLiteral("step"), step_name(report.failure.step));
    facts.insert(QStringLiteral("reason"),
        pathnames::as_text(fault_text::reason(report.failure, fault_text::English)));
    return facts;
}

QString line_of(const QJsonObject &facts)
{
    QString line = facts.value(QStringLiteral("device")).toString();
    const QString result = facts.value(QStringLiteral("result")).toString();
    if (result == QLatin1String("identified")) {
        line += QStringLiteral(" identity ")
            + facts.value(QStringLiteral("box_identity")).toString();
        if (facts.contains(QStringLiteral("image")))
            line += facts.value(QStringLiteral("image")).isNull()
                ? QStringLiteral(" image none")
                : QStringLiteral(" image ") + facts.value(QStringLiteral("image")).toString();
    } else if (result == QLatin1String("no box")) {
        line += QStringLiteral(" no box");
    } else {
        line += QStringLiteral(" failed %1: %2")
                    .arg(facts.value(QStringLiteral("step")).toString(),
                        facts.value(QStringLiteral("reason")).toString());
    }
    for (const char *key : {"slot", "usb_id", "usb_serial"}) {
        const QString name = QLatin1String(key);
        if (facts.contains(name))
            line += QStringLiteral(" %1 %2").arg(name, facts.value(name).toString());
    }
    // names and what boxes say are never a terminal's commands, nor a line end
    return pathnames::terminal_text(line);
}
} // namespace

int run_identify(const Options &options, const UpgradeJob &job, StageOutput &out)
{
    const QStringList candidates
        = options.usb.admitted(portlist::candidates(options.ports, options.glob));
    if (candidates.isEmpty()) {
        error_stream() << "tovaflash: no serial port to look at\n";
        error_stream().flush();
        return exit_status::kFailed;
    }
    // one worker searching them all, or one for each port, all at once
    std::vector<std::unique_ptr<MySerial>> workers;
    const QList<QStringList> searches = options.mode == Options::AllPorts
        ? [&] {
              QList<QStringList> each;
              for (const QString &port : candidates)
                  each << QStringList {port};
              return each;
          }()
        : QList<QStringList> {candidates};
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
    for (int i = 0; i < int(workers.size()); ++i) {
        // every wait of a worker has its deadline
        workers[i]->wait();
        const QJsonObject facts
            = facts_of(*workers[i], job, searches[i].size() == 1 ? searches[i].first() : QString());
        const QString result = facts.value(QStringLiteral("result")).toString();
        identified += result == QLatin1String("identified");
        failed += result == QLatin1String("failed");
        out.line(options.json
                ? QString::fromUtf8(QJsonDocument(facts).toJson(QJsonDocument::Compact))
                : line_of(facts));
    }
    return identified > 0 && failed == 0 ? exit_status::kSuccess : exit_status::kFailed;
}

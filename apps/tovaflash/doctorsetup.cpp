// What the doctor finds in the PC's setup around the ports: its init and
// udev, the udev rules and brltty's, the journal uploader's key, the
// exporter's link to the counts and the CFX broker.

#include "doctorsetup.h"

#include "cfxsender.h"
#include "language.h"
#include "pathnames.h"
#include "timeouts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>

namespace doctor::setup {
namespace {
    struct Say
    {
        Q_DECLARE_TR_FUNCTIONS(tovaflash)
    };

    using Kind = Finding::Kind;
    // a broker that has not let the station in by then is not taking it
    constexpr int kBrokerAnswerMs = 10000;
    constexpr char kKeyGroup[] = "ssl-cert"; // the uploader's, with the example drop-in
    constexpr char kUdevControl[] = "/run/udev/control"; // udev's socket, there while it runs
    constexpr char kSystemdBooted[] = "/run/systemd/system"; // made by systemd as PID 1 only
    const char *const kRuleFolders[] {
        "/etc/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d"};

    // A file of the system's: under TOVA_DOCTOR_ROOT when set, which the
    // tests use for a PC of their own making; /dev and /sys are never moved.
    QString system_file(const QString &path)
    {
        return qEnvironmentVariable("TOVA_DOCTOR_ROOT") + path;
    }

    QByteArray text_of(const QString &path)
    {
        QFile file(system_file(path));
        return file.open(QIODevice::ReadOnly) ? file.read(1 << 20) : QByteArray();
    }

    bool systemd_runs()
    {
        return QFileInfo(system_file(QLatin1String(kSystemdBooted))).isDir();
    }

    // The udev rules files of that name, or all of them, as udev reads them.
    QStringList rules_files(const QString &name = QString())
    {
        QStringList files;
        for (const char *folder : kRuleFolders) {
            const QDir dir(system_file(QLatin1String(folder)));
            for (const QString &file : dir.entryList(
                     QStringList {name.isEmpty() ? QStringLiteral("*.rules") : name}, QDir::Files))
                files << QLatin1String(folder) + QLatin1Char('/') + file;
        }
        return files;
    }

    // Whether udev rules name a USB id, in either way rules name one.
    bool rules_name(const QByteArray &rules, const QString &usb_id)
    {
        const QString vendor = usb_id.section(QLatin1Char(':'), 0, 0);
        const QString product = usb_id.section(QLatin1Char(':'), 1, 1);
        const auto short_hex
            = [](const QString &hex) { return QString::number(hex.toUInt(nullptr, 16), 16); };
        const QString text = QString::fromUtf8(rules).toLower();
        return text.contains(QStringLiteral("%1/%2/").arg(short_hex(vendor), short_hex(product)))
            || (text.contains(QStringLiteral("idvendor}==\"%1\"").arg(vendor))
                && text.contains(QStringLiteral("idproduct}==\"%1\"").arg(product)));
    }

    // Whether members of a group may read the file, through its folders.
    bool group_may_read(const QString &path, const char *group_name)
    {
        const group *readers = ::getgrnam(group_name);
        QString at = path;
        bool file = true;
        while (!at.isEmpty() && at != QLatin1String("/")) {
            struct stat info
            {
            };
            if (::stat(pathnames::to_bytes(system_file(at)).constData(), &info) != 0)
                return false;
            const mode_t others = file ? 0004 : 0001;
            const mode_t members = file ? 0040 : 0010;
            if (!(info.st_mode & others)
                && !(readers && info.st_gid == readers->gr_gid && (info.st_mode & members)))
                return false;
            file = false;
            at = at.left(at.lastIndexOf(QLatin1Char('/')));
        }
        return true;
    }
} // namespace

bool udev_runs()
{
    return QFileInfo::exists(system_file(QLatin1String(kUdevControl)));
}

// Whether a process of this name runs, as /proc tells.
bool running(const QString &name)
{
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        bool number = false;
        pid.toLong(&number);
        if (!number)
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name.toUtf8())
            return true;
    }
    return false;
}

// udev links the boxes' ports and says when one comes; systemd runs the
// service. A PC without them (a container, another init) is told so.
void look_at_init(const Options &options, bool udev, QList<Finding> *findings)
{
    if (!udev && options.glob.startsWith(QLatin1String(kRuleFolder)))
        findings->append({Say::tr("udev does not run on this PC (no %1): nothing links "
                                  "a box's port under %2, and no udev rule is read")
                              .arg(QLatin1String(kUdevControl), QLatin1String(kRuleFolder)),
            Say::tr("run the station where udev runs (in a container, with the host's "
                    "/dev and /run/udev), or give --ports-glob the kernel's own names, "
                    "as '/dev/ttyACM*'")});
    else if (!udev)
        findings->append({Say::tr("udev does not run on this PC (no %1): the station hears of no "
                                  "port that comes or goes, and finds each by its scan every %2 s")
                              .arg(QLatin1String(kUdevControl))
                              .arg(timeouts::kSafetyScanMs / 1000),
            QString(), Kind::Note});
    if (!systemd_runs())
        findings->append({Say::tr("systemd is not this PC's init (no %1): the service "
                                  "tovaflash-station never starts here, and no "
                                  "systemctl command works; run `tovaflash --watch` "
                                  "from this PC's own init, or tova-station")
                              .arg(QLatin1String(kSystemdBooted)),
            QString(), Kind::Note});
}

// brltty takes a USB serial adapter whose ids its rules name for a
// braille display: the port never appears, or goes at once
void look_at_brltty(const QStringList &usb_ids, QList<Finding> *findings)
{
    for (const QString &rules : rules_files(QStringLiteral("*brltty*.rules"))) {
        const QByteArray text = text_of(rules);
        for (const QString &id : usb_ids)
            if (rules_name(text, id))
                findings->append({Say::tr("brltty is installed and takes usb %1 for a braille "
                                          "display (%2)")
                                      .arg(id, rules),
                    Say::tr("apt remove brltty, unless this PC needs it; a box's "
                            "port is never left to the station while it is there")});
    }
}

void look_at_udev_rule(
    const Options &options, const QStringList &usb_ids, bool none_match, QList<Finding> *findings)
{
    if (!options.glob.startsWith(QLatin1String(kRuleFolder)))
        return;
    const QStringList rule = rules_files(QStringLiteral("*tovaupdate*.rules"));
    if (rule.isEmpty()) {
        findings->append({Say::tr("no udev rule makes %1: %2 is watched, and nothing "
                                  "links a box there")
                              .arg(QLatin1String(kRuleFolder), pathnames::printable(options.glob)),
            Say::tr("cp %1/60-tovaupdate.rules /etc/udev/rules.d/, put the boxes' "
                    "vendor and product ids in it, then: udevadm control --reload; "
                    "udevadm trigger")
                .arg(QLatin1String(kExamples))});
        return;
    }
    if (!none_match)
        return; // the rule links what the station looks for
    QByteArray text;
    for (const QString &file : rule)
        text += text_of(file);
    for (const QString &id : usb_ids)
        if (!rules_name(text, id))
            findings->append({Say::tr("the udev rule (%1) does not name usb %2, the "
                                      "id of a serial port here")
                                  .arg(rule.join(QStringLiteral(", ")), id),
                Say::tr("put the box's vendor and product ids in the rule, if it is "
                        "a box, then: udevadm control --reload; udevadm trigger")});
}

// The uploader's key, as the example drop-ins have it read: by the
// group ssl-cert, through /etc/ssl/private
void look_at_upload_key(QList<Finding> *findings)
{
    QStringList confs {QStringLiteral("/etc/systemd/journal-upload.conf")};
    const QDir drop_ins(system_file(QStringLiteral("/etc/systemd/journal-upload.conf.d")));
    for (const QString &file : drop_ins.entryList({QStringLiteral("*.conf")}, QDir::Files))
        confs << QStringLiteral("/etc/systemd/journal-upload.conf.d/") + file;
    QString key;
    for (const QString &conf : confs)
        for (const QByteArray &line : text_of(conf).split('\n'))
            if (line.trimmed().startsWith("ServerKeyFile="))
                key = QString::fromUtf8(line.trimmed().mid(14)).trimmed();
    if (key.isEmpty() || group_may_read(key, kKeyGroup))
        return;
    findings->append({Say::tr("the journal uploader cannot read its key %1: it reads "
                              "it as a member of %2")
                          .arg(pathnames::printable(key), QLatin1String(kKeyGroup)),
        Say::tr("chgrp %1 %2; chmod 0640 %2; and the drop-in %3/"
                "journal-upload-service-tovaupdate.conf in "
                "/etc/systemd/system/systemd-journal-upload.service.d/")
            .arg(QLatin1String(kKeyGroup), pathnames::printable(key), QLatin1String(kExamples))});
}

// What node-exporter reads of the station: a link to its live counts,
// or the file a stopped station leaves
void look_at_metrics(QList<Finding> *findings)
{
    const QString in_exporter
        = QStringLiteral("/var/lib/prometheus/node-exporter/tovaflash-station.prom");
    const QFileInfo entry(system_file(in_exporter));
    if (entry.isSymLink() && !entry.exists())
        findings->append({Say::tr("%1 leads nowhere: the exporter reports a scrape "
                                  "error, and no counts")
                              .arg(in_exporter),
            Say::tr("systemctl start tovaflash-station (its stop leaves a file that "
                    "says it stopped)")});
    else if (entry.exists() && !entry.isReadable())
        findings->append({Say::tr("%1 cannot be read").arg(in_exporter),
            Say::tr("chmod 0644 the file it leads to")});
}

void look_at_cfx(const Options &options, QList<Finding> *findings)
{
    if (!options.cfx.active())
        return;
    QString problem;
    const std::optional<CfxEndpoint::Settings> settings
        = options.cfx.settings(options.station, options.log, &problem);
    if (!settings) {
        findings->append({Say::tr("--cfx: %1").arg(problem),
            Say::tr("the service reads the password as its credential cfx-password (%1/"
                    "cfx-broker-tovaflash.conf)")
                .arg(QLatin1String(kExamples))});
        return;
    }
    const QString broker = settings->broker.address.shown();
    const QString why = broker_problem(settings->broker, kBrokerAnswerMs).in(Language::installed());
    if (!why.isEmpty())
        findings->append(
            {Say::tr("the CFX broker %1 does not take the station: %2").arg(broker, why),
                Say::tr("is the broker up, its address (and the name server's) allowed by the "
                        "service's drop-in (%1/cfx-broker-tovaflash.conf), the user's password "
                        "right and the address on the broker there? The boxes go on meanwhile; "
                        "their messages wait in %2")
                    .arg(QLatin1String(kExamples), pathnames::printable(settings->outbox))});
    else
        findings->append({Say::tr("the CFX broker %1 takes the station's messages, as %2")
                              .arg(broker, settings->handle),
            QString(), Kind::Fine});
    // read as files, its lock left to the station that may hold it
    const int waiting
        = QDir(settings->outbox).entryList({QStringLiteral("*.json")}, QDir::Files).size();
    if (waiting > 0)
        findings->append({Say::tr("%1 CFX messages wait in %2 for the broker")
                              .arg(waiting)
                              .arg(pathnames::printable(settings->outbox)),
            QString(), Kind::Note});
}

} // namespace doctor::setup

/*
 * Defines the command-line options of the station's front ends, checks the values given and turns
 * them into a PortChoice. The options from all() are added to the parser first; after parsing,
 * problem() must come back empty before read() is called, because read() converts the values
 * without checking them again. Problems are returned as translated one-line texts, and an empty
 * string means there is none.
 */
#include "portoptions.h"

#include "pathnames.h"
#include "portlist.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace {
// Gives tr() to code outside any QObject and puts these texts in the translation context
// "options"; renaming the context would lose their translations.
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(options)
};

constexpr int kMaxSettleSeconds = 600;
constexpr int kMaxCheckInSeconds = 600;
// no MES answers sooner, and a shorter time would hold every box
constexpr double kLeastCheckInSeconds = 0.1;

// Upper and lower case both pass here; read() stores the lower-case form. The expression is static
// so that it is compiled once.
QString sha256_problem(const QString &value)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return form.match(value).hasMatch()
        ? QString()
        : Say::tr("--expect-sha256 '%1': give the image's SHA-256 as 64 hex digits, as "
                  "sha256sum prints it")
              .arg(value);
}
// A name a tile, a table and a label show on one line.
QString name_problem(const QCommandLineOption &option, const QString &name)
{
    // Cc is Unicode's class of control characters. "Bench 3" passes; an empty name, one of 65
    // characters or one with a tab inside does not.
    static const QRegularExpression form(QStringLiteral("^[^\\p{Cc}]{1,64}$"));
    return form.match(name).hasMatch()
        ? QString()
        : Say::tr("--%1: give a name of 1 to 64 characters without control characters")
              .arg(option.names().first());
}
} // namespace

// An option with a value name takes a value; those without one (allow-older, fast and journal) are
// plain flags. No default is registered with the parser, so an option left out reads as empty and
// the defaults live in PortChoice. The 10 seconds named for check-in-timeout are its 10000 ms
// there, and the two must change together.
PortOptions::PortOptions()
    : port(QStringLiteral("port"), Say::tr("Use only DEVICE (repeatable, in the order given)."),
        QStringLiteral("DEVICE"))
    , glob(QStringLiteral("ports-glob"),
          Say::tr("Use the devices whose paths match PATTERN, sorted, instead of the "
                  "system's serial ports (wildcards in the last part of the path only)."),
          QStringLiteral("PATTERN"))
    , image(QStringLiteral("image"),
          Say::tr("Write FILE instead of the built-in image: a regular file of at most "
                  "1 MiB, read once and checked before any port is opened. Given once "
                  "for each model, each box gets the image for the identity it reports."),
          QStringLiteral("FILE"))
    , catalogue(QStringLiteral("catalogue"),
          Say::tr("Write the images FILE lists, one per model, each box the one for the "
                  "identity it reports: a line per image, its SHA-256 and its path, as "
                  "sha256sum writes them. Every image is read and checked before any "
                  "port is opened."),
          QStringLiteral("FILE"))
    , trust(QStringLiteral("trust"),
          Say::tr("Start only when the --catalogue carries a valid signature by KEY, a "
                  "minisign public key, in FILE.minisig beside it."),
          QStringLiteral("KEY"))
    , allow_older(QStringLiteral("allow-older"),
          Say::tr("Take a --catalogue signed before the newest one this station has "
                  "used: a deliberate return to older images. Without it, one put back "
                  "is refused."))
    , check_in(QStringLiteral("check-in"),
          Say::tr("Before each box's erase, run COMMAND (a program and its arguments, "
                  "no shell) with the box's facts as a JSON object on its standard input: "
                  "status 0 lets the upgrade go on; 1 holds the box untouched, its first "
                  "line of output the reason; any other (75: the line could not be asked), "
                  "a crash or no answer leaves the box waiting, and the line is asked "
                  "again."),
          QStringLiteral("COMMAND"))
    , check_in_timeout(QStringLiteral("check-in-timeout"),
          Say::tr("Ask again about a box whose --check-in gives no answer within "
                  "SECONDS (default 10)."),
          QStringLiteral("SECONDS"))
    , fast(QStringLiteral("fast"),
          Say::tr("End each read as soon as the box's reply is complete instead of "
                  "waiting out the 70 ms read window. Safe with a box that answers each "
                  "command only once it has carried it out."))
    , log(QStringLiteral("log"), Say::tr("Append one JSON record per port tried to FILE."),
          QStringLiteral("FILE"))
    , usb_id(QStringLiteral("usb-id"),
          Say::tr("Use only ports whose USB device has this vendor:product id "
                  "(repeatable), as --list-ports shows it."),
          QStringLiteral("VVVV:PPPP"))
    , usb_serial(QStringLiteral("usb-serial"),
          Say::tr("Use only the port whose USB device has this serial number."),
          QStringLiteral("SERIAL"))
    , journal(QStringLiteral("journal"), Say::tr("Send each record to the systemd journal too."))
    , expect_sha256(QStringLiteral("expect-sha256"),
          Say::tr("Refuse an image whose SHA-256 is not HEX, before any port is opened."),
          QStringLiteral("HEX"))
    , restart_settle(QStringLiteral("restart-settle"),
          Say::tr("Watching: a box without a USB serial number that leaves after its "
                  "upgrade and comes back to its slot within SECONDS (default 5) is the "
                  "box just upgraded, restarting, and is not upgraded again. A box "
                  "swapped faster than that is taken for the same one."),
          QStringLiteral("SECONDS"))
    , metrics(QStringLiteral("metrics"),
          Say::tr("Write the station's counts to FILE in the Prometheus text format, "
                  "at most once a second and at the end, for node_exporter's textfile "
                  "collector (a FILE ending in .prom in its folder)."),
          QStringLiteral("FILE"))
    , notes(QStringLiteral("notes"),
          Say::tr("Note each box in DIR, synced, before its erase begins (default: "
                  "FILE.notes beside the --log FILE). A box whose station ended while "
                  "writing it is recorded at the next start."),
          QStringLiteral("DIR"))
    , station(QStringLiteral("station"),
          Say::tr("The name of this station in its records and counts (default: the "
                  "host name)."),
          QStringLiteral("NAME"))
    , operator_name(QStringLiteral("operator"),
          Say::tr("Who is at the station, in each record and in the line's check-in "
                  "(default: nobody is named)."),
          QStringLiteral("NAME"))
{
}

QString PortChoice::notes_folder() const
{
    // A folder given by name wins over the one derived from the log: a log at /srv/run.json alone
    // gives /srv/run.json.notes.
    if (!notes.isEmpty())
        return notes;
    return log.isEmpty() ? QString() : log + QStringLiteral(".notes");
}

// The parser knows only the options listed here, so a new member must be added to this list before
// problem() or read() can ask for it.
QList<QCommandLineOption> PortOptions::all() const
{
    return {port, glob, image, catalogue, trust, allow_older, check_in, check_in_timeout, fast, log,
        usb_id, usb_serial, journal, expect_sha256, restart_settle, metrics, notes, station,
        operator_name};
}

// Counts the values the parser holds for each option, so it works for options that take a value
// and not for flags. It is needed because the parser's value() returns the last one given and
// would silently pass over the others. With several repeated, the first in the order of the list
// is named, not the first on the command line.
QString given_twice(
    const QCommandLineParser &parser, std::initializer_list<const QCommandLineOption *> options)
{
    for (const QCommandLineOption *once : options) {
        if (parser.values(*once).size() > 1)
            return Say::tr("--%1 may be given once").arg(once->names().first());
    }
    return QString();
}

QString PortOptions::problem(const QCommandLineParser &parser) const
{
    // port, image and usb-id are left out because they may be repeated, and the flags because a
    // second one changes nothing. A new option that takes a single value belongs in this list.
    QString twice = given_twice(parser,
        {&glob, &catalogue, &trust, &check_in, &check_in_timeout, &log, &usb_serial, &expect_sha256,
            &restart_settle, &metrics, &notes, &station, &operator_name});
    if (!twice.isEmpty())
        return twice;
    // A null and an empty QString compare equal, so this finds an empty device among several good
    // ones.
    if (parser.values(port).contains(QString()))
        return Say::tr("--port needs a device");
    if (pathnames::absolute(QStringLiteral(".")).isEmpty()
        && (parser.isSet(port) || parser.isSet(glob)))
        return Say::tr("the working folder cannot be read: give --port and --ports-glob "
                       "as paths from /");
    for (const QString &id : parser.values(usb_id)) {
        if (!usb_id_problem(id).isEmpty())
            return usb_id_problem(id);
    }
    if (parser.isSet(catalogue) && (parser.isSet(image) || parser.isSet(expect_sha256)))
        return Say::tr("--catalogue names the images and their SHA-256: give no "
                       "--image or --expect-sha256 with it");
    // The command is split at spaces, with double quotes keeping words together, so a value of
    // nothing but spaces yields no program and is refused.
    if (parser.isSet(check_in) && QProcess::splitCommand(parser.value(check_in)).isEmpty())
        return Say::tr("--check-in needs a command");
    if (parser.isSet(check_in_timeout)) {
        bool ok = false;
        const double seconds = parser.value(check_in_timeout).toDouble(&ok);
        if (!ok || !std::isfinite(seconds) || seconds < kLeastCheckInSeconds
            || seconds > kMaxCheckInSeconds)
            return Say::tr("--check-in-timeout takes %1 to %2 seconds")
                .arg(kLeastCheckInSeconds)
                .arg(kMaxCheckInSeconds);
    }
    if (parser.isSet(trust) && !parser.isSet(catalogue))
        return Say::tr("--trust checks the signature of a --catalogue: give one");
    // --trust was tied to --catalogue just above, so asking for --trust here asks for both.
    if (parser.isSet(allow_older) && !parser.isSet(trust))
        return Say::tr("--allow-older takes an older signed --catalogue: give --trust "
                       "and its key");
    // An empty path means no metrics file further on, so an empty value, from an unset shell
    // variable for example, would turn the file off without a word.
    if (parser.isSet(metrics) && parser.value(metrics).isEmpty())
        return Say::tr("--metrics needs a file");
    // An empty value would pass for an option not given, and the notes would go beside the log or
    // nowhere.
    if (parser.isSet(notes) && parser.value(notes).isEmpty())
        return Say::tr("--notes needs a folder");
    // An empty name is refused as well, although an empty field in PortChoice stands for the
    // default: the default is had by leaving the option out.
    for (const QCommandLineOption *named : {&station, &operator_name}) {
        if (parser.isSet(*named) && !name_problem(*named, parser.value(*named)).isEmpty())
            return name_problem(*named, parser.value(*named));
    }
    // In PortChoice an empty serial looks the same as no --usb-serial, so the port would not be
    // narrowed down as the operator asked.
    if (parser.isSet(usb_serial) && parser.value(usb_serial).isEmpty())
        return Say::tr("--usb-serial needs a serial number");
    if (parser.isSet(expect_sha256) && !sha256_problem(parser.value(expect_sha256)).isEmpty())
        return sha256_problem(parser.value(expect_sha256));
    if (parser.isSet(restart_settle)) {
        bool ok = false;
        const double seconds = parser.value(restart_settle).toDouble(&ok);
        if (!ok || seconds < 0 || seconds > kMaxSettleSeconds)
            return Say::tr("--restart-settle takes 0 to %1 seconds").arg(kMaxSettleSeconds);
    }
    // This returns with or without a problem, so a check added below it would be skipped whenever
    // --ports-glob is given. New checks go above.
    if (parser.isSet(glob))
        return portlist::glob_problem(parser.value(glob));
    return QString();
}

// Expects values that problem() has passed. Ports and USB ids are appended to what choice already
// holds, so it should start out fresh; the two times keep their defaults when their options are
// not given, and the other fields it sets are overwritten.
void PortOptions::read(const QCommandLineParser &parser, PortChoice *choice) const
{
    // a relative name is the path given, from the working folder: the serial
    // library would take "pts/10" for /dev/pts/10
    for (const QString &device : parser.values(port))
        choice->ports << pathnames::absolute(device);
    // Without the option the pattern stays empty, which is how PortChoice says that none was
    // given; an empty value is not sent through absolute().
    choice->glob = parser.isSet(glob) ? pathnames::absolute(parser.value(glob)) : QString();
    choice->images = parser.values(image);
    choice->catalogue = parser.value(catalogue);
    choice->trust = parser.value(trust);
    choice->allow_older = parser.isSet(allow_older);
    // Split the same way as in problem(), so a command that passed there has at least a program
    // here. ask --line "hall 2" becomes three parts: ask, --line and hall 2.
    choice->check_in = QProcess::splitCommand(parser.value(check_in));
    // Read only when given: an absent value converts to 0 and would replace the default of 10000
    // ms. A value of 2.5 becomes 2500, and the upper bound of 600 becomes 600000, well within an
    // int.
    if (parser.isSet(check_in_timeout))
        choice->check_in_timeout_ms = qRound(parser.value(check_in_timeout).toDouble() * 1000);
    choice->log = parser.value(log);
    choice->fast = parser.isSet(fast);
    // Hex digits may be typed in either case; 0ABC:12EF is kept as 0abc:12ef, so the ids are held
    // in one form.
    for (const QString &id : parser.values(usb_id))
        choice->usb.usb_ids << id.toLower();
    choice->usb.usb_serial = parser.value(usb_serial);
    choice->journal = parser.isSet(journal);
    // PortChoice promises lower-case hex, so a digest pasted in capitals is brought to that form
    // here.
    choice->expect_sha256 = parser.value(expect_sha256).toLower();
    if (parser.isSet(restart_settle))
        choice->restart_settle_ms = qRound(parser.value(restart_settle).toDouble() * 1000);
    // From here on an option not given leaves an empty string, which PortChoice reads as its
    // default: no metrics file, notes beside the log, the host name, and nobody named.
    choice->metrics = parser.value(metrics);
    choice->notes = parser.value(notes);
    choice->station = parser.value(station);
    choice->operator_name = parser.value(operator_name);
}

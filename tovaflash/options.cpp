/*
 * Turns the command line into an Options value, or into an exit status when there is nothing more
 * to do. parse_options() lets Parser split the arguments, answers help and version, then has
 * problem() check the values. Options is filled only after that check, so a refused command line
 * leaves it untouched. The checks look at the form of the values and open no port.
 */
#include "options.h"

#include "exitstatus.h"
#include "portlist.h"
#include "stageoutput.h"
#include "version.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {
// Heads the --help text. Scripts rely on the result lines and exit statuses described here, so
// change them together with the code that produces them.
const char *const kDescription
    = "Writes a firmware image into boxes connected as serial ports.\n"
      "\n"
      "One box (the default): upgrades the first port that answers like a box and\n"
      "prints each stage as 'tag value' (on a terminal: one status line). Exits 0\n"
      "after 'ans 100', 1 after 'ans 0'.\n"
      "  tovaflash --port /dev/ttyACM0\n"
      "  tovaflash --fast --image TovaApp.bin --log upgrades.jsonl\n"
      "\n"
      "Every port at once (--all): one line per port as it ends, 'DEVICE ok SECONDS',\n"
      "'DEVICE failed STEP: REASON', 'DEVICE no box' or 'DEVICE stopped STEP'. Exits 0\n"
      "when at least one box answered and each one that answered was upgraded, else 1.\n"
      "  tovaflash --all --ports-glob '/dev/serial/by-id/usb-*' --log upgrades.jsonl\n"
      "\n"
      "A station (--watch): upgrades each box as it is plugged in, until SIGINT or\n"
      "SIGTERM; a port once tried is left alone until it has gone and come back.\n"
      "  tovaflash --watch --fast --ports-glob '/dev/serial/by-id/usb-*' --log day.jsonl\n"
      "\n"
      "Exit status 2 is a usage error or an unusable image, 130 a stop by a signal.\n"
      "Once an erase has begun, the first SIGINT, SIGTERM or SIGHUP lets the upgrade\n"
      "finish; a second one abandons it.";

int usage_error(const QString &message)
{
    // Returns the status so that a caller can print and leave in one statement. The flush is
    // needed because the stream holds text back until then.
    error_stream() << "tovaflash: " << message << "\nTry 'tovaflash --help'.\n";
    error_stream().flush();
    return exit_status::kUsage;
}

struct Parser
{
    // Each option is a member, so the object registered with the parser is also the one asked for
    // its value later. A new option needs both its member and a place in the addOptions() list, or
    // the parser rejects it as unknown.
    QCommandLineParser parser;
    const QCommandLineOption help {
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    const QCommandLineOption version {
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version.")};
    const QCommandLineOption port {QStringLiteral("port"),
        QStringLiteral("Use only DEVICE (repeatable, in the order given)."),
        QStringLiteral("DEVICE")};
    const QCommandLineOption glob {QStringLiteral("ports-glob"),
        QStringLiteral("Use the devices whose paths match PATTERN, sorted, instead of the "
                       "system's serial ports (wildcards in the last part of the path only)."),
        QStringLiteral("PATTERN")};
    const QCommandLineOption image {QStringLiteral("image"),
        QStringLiteral("Write FILE instead of the built-in image: a regular file of at most "
                       "1 MiB, read once and checked before any port is opened."),
        QStringLiteral("FILE")};
    const QCommandLineOption fast {QStringLiteral("fast"),
        QStringLiteral("End each read as soon as the box's reply is complete instead of "
                       "waiting out the 70 ms read window. Safe with a box that answers each "
                       "command only once it has carried it out.")};
    const QCommandLineOption all {
        QStringLiteral("all"), QStringLiteral("Upgrade every candidate port at once.")};
    const QCommandLineOption watch {QStringLiteral("watch"),
        QStringLiteral("Upgrade each box as it is plugged in, until SIGINT or SIGTERM.")};
    const QCommandLineOption log {QStringLiteral("log"),
        QStringLiteral("Append one JSON record per port tried to FILE."), QStringLiteral("FILE")};
    const QCommandLineOption usb_id {QStringLiteral("usb-id"),
        QStringLiteral("Use only ports whose USB device has this vendor:product id "
                       "(repeatable), as --list-ports shows it."),
        QStringLiteral("VVVV:PPPP")};
    const QCommandLineOption usb_serial {QStringLiteral("usb-serial"),
        QStringLiteral("Use only the port whose USB device has this serial number."),
        QStringLiteral("SERIAL")};
    const QCommandLineOption journal {
        QStringLiteral("journal"), QStringLiteral("Send each record to the systemd journal too.")};
    const QCommandLineOption expect_sha256 {QStringLiteral("expect-sha256"),
        QStringLiteral("Refuse an image whose SHA-256 is not HEX, before any port is opened."),
        QStringLiteral("HEX")};
    const QCommandLineOption list {QStringLiteral("list-ports"),
        QStringLiteral("List the serial ports (or the --ports-glob matches), opening none.")};

    Parser()
    {
        parser.setApplicationDescription(QLatin1String(kDescription));
        parser.addOptions({help, version, port, glob, image, fast, all, watch, log, usb_id,
            usb_serial, journal, expect_sha256, list});
    }

    // A usage problem with the options given, or empty.
    QString problem() const
    {
        // The checks run in turn and the first problem found is the one told. A bare file name
        // lands here, as the image is given only by --image.
        if (!parser.positionalArguments().isEmpty())
            return QStringLiteral("unexpected argument '%1'")
                .arg(parser.positionalArguments().first());
        // value() returns the last of several values, so "--image a.bin --image b.bin" would
        // silently drop a.bin; it is refused instead. --port and --usb-id are left out of this
        // list because they may be repeated.
        for (const QCommandLineOption *once : {&image, &glob, &log, &usb_serial, &expect_sha256}) {
            if (parser.values(*once).size() > 1)
                return QStringLiteral("--%1 may be given once").arg(once->names().first());
        }
        // --list-ports is not part of this test: given with either mode, it wins when the mode is
        // chosen.
        if (parser.isSet(all) && parser.isSet(watch))
            return QStringLiteral("--all and --watch exclude each other");
        // A null string equals an empty one in Qt, so this finds "--port=" wherever it stands
        // among the devices.
        if (parser.values(port).contains(QString()))
            return QStringLiteral("--port needs a device");
        for (const QString &id : parser.values(usb_id)) {
            if (!usb_id_problem(id).isEmpty())
                return usb_id_problem(id);
        }
        // isSet() tells an empty serial number from an option that was not given, as value() is
        // empty for both.
        if (parser.isSet(usb_serial) && parser.value(usb_serial).isEmpty())
            return QStringLiteral("--usb-serial needs a serial number");
        if (parser.isSet(expect_sha256) && !sha256_problem(parser.value(expect_sha256)).isEmpty())
            return sha256_problem(parser.value(expect_sha256));
        // Stays last, because it returns the verdict on the pattern directly, empty or not; a
        // check placed after it would be skipped whenever a pattern is given.
        if (parser.isSet(glob))
            return portlist::glob_problem(parser.value(glob));
        return QString();
    }
};
} // namespace

QString sha256_problem(const QString &value)
{
    // The anchors make the whole value count: 63 digits, or 64 with 0x in front, are refused.
    // Either case passes here, and parse_options() lowers it afterwards. The expression is static,
    // so it is compiled once.
    static const QRegularExpression form(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return form.match(value).hasMatch()
        ? QString()
        : QStringLiteral("--expect-sha256 '%1': give the image's SHA-256 as 64 hex digits, as "
                         "sha256sum prints it")
              .arg(value);
}

int parse_options(const QStringList &arguments, bool output_open, Options *options)
{
    Parser p;
    // parse() reports an error to the caller, where process() would print it and end the program
    // with a status of its own.
    if (!p.parser.parse(arguments))
        return usage_error(p.parser.errorText());
    // Help and version come before problem(), so "--help --all --watch" still shows the help. An
    // unknown option has already failed in parse().
    if (p.parser.isSet(p.help)) {
        StageOutput(output_open).line(p.parser.helpText().trimmed());
        return exit_status::kSuccess;
    }
    if (p.parser.isSet(p.version)) {
        StageOutput(output_open).line(QStringLiteral("tovaflash " TOVA_VERSION));
        return exit_status::kSuccess;
    }
    const QString problem = p.problem();
    if (!problem.isEmpty())
        return usage_error(problem);

    // An option that was not given leaves an empty list or string here, which is how the rest of
    // the program tells that it is absent.
    options->ports = p.parser.values(p.port);
    options->glob = p.parser.value(p.glob);
    options->image = p.parser.value(p.image);
    options->log = p.parser.value(p.log);
    options->fast = p.parser.isSet(p.fast);
    // Stored in lower case, so that ABCD:00EF and abcd:00ef name the same device.
    for (const QString &id : p.parser.values(p.usb_id))
        options->usb.usb_ids << id.toLower();
    options->usb.usb_serial = p.parser.value(p.usb_serial);
    options->journal = p.parser.isSet(p.journal);
    options->expect_sha256 = p.parser.value(p.expect_sha256).toLower();
    // The order settles which mode wins, with listing first. With none of the three set, the mode
    // keeps the value Options started with.
    if (p.parser.isSet(p.list))
        options->mode = Options::ListPorts;
    else if (p.parser.isSet(p.watch))
        options->mode = Options::Watch;
    else if (p.parser.isSet(p.all))
        options->mode = Options::AllPorts;
    // No exit status is negative, so the caller can tell "go on" from success, which is 0.
    return -1;
}

/*
 * Turns the command line into an Options, or into an exit status when the program has nothing more
 * to do. parse_options() builds a Parser, lets Qt split the arguments, answers help and version,
 * has problem() check how the options go together, and only then fills the caller's Options. The
 * port and CFX options come from groups of their own, which declare, check and read them; this
 * code adds the modes and the rules between them.
 */
#include "options.h"

#include "exitstatus.h"
#include "portlist.h"
#include "stageoutput.h"
#include "version.h"

#include "languageoption.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
// One translation context for the free functions and the Parser, the same name that the
// description's QT_TRANSLATE_NOOP uses.
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(tovaflash)
};

//: tovaflash --help, before its options. Keep the lines below 80 characters and
//: the commands, the 'tag value' lines and the exit statuses as they are.
const char *const kDescription = QT_TRANSLATE_NOOP("tovaflash",
    "Writes a firmware image into boxes connected as serial ports.\n"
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
    "finish; a second one abandons it.");

// Returns the status as well as printing, so a caller can end with "return usage_error(...)". The
// command's name is put in through %1, out of a translator's reach.
int usage_error(const QString &message)
{
    error_stream() << "tovaflash: " << message << "\n"
                   << Say::tr("Try '%1 --help'.").arg(QStringLiteral("tovaflash")) << "\n";
    error_stream().flush();
    return exit_status::kUsage;
}

// The option texts are translated while the members are built, so a translator has to be installed
// before parse_options() is called.
struct Parser
{
    QCommandLineParser parser;
    const QCommandLineOption help {
        {QStringLiteral("h"), QStringLiteral("help")}, Say::tr("Show this help.")};
    const QCommandLineOption version {
        {QStringLiteral("v"), QStringLiteral("version")}, Say::tr("Show the version.")};
    const PortOptions shared;
    const CfxOptions cfx;
    const QCommandLineOption all {
        QStringLiteral("all"), Say::tr("Upgrade every candidate port at once.")};
    const QCommandLineOption watch {QStringLiteral("watch"),
        Say::tr("Upgrade each box as it is plugged in, until SIGINT or SIGTERM.")};
    const QCommandLineOption list {QStringLiteral("list-ports"),
        Say::tr("List the serial ports (or the --ports-glob matches), opening none.")};
    const QCommandLineOption doctor {QStringLiteral("doctor"),
        Say::tr("Look at this PC as a station with these options would, opening no "
                "port, and tell each thing that would keep it from its boxes, with what "
                "to do. Exits 0 when there is none, 1 when there are.")};
    const QCommandLineOption identify {QStringLiteral("identify"),
        Say::tr(
            "Only ask the box (or with --all each one) what it is: a line per port "
            "with its USB facts, the identity it reports and the image it would get "
            "(none when no image is for it). Nothing that changes a box is sent; it stays in its "
            "loader until it is upgraded or powered again.")};
    const QCommandLineOption json {
        QStringLiteral("json"), Say::tr("With --identify: a JSON object per port.")};
    const QCommandLineOption language
        = language_option(Say::tr("Speak to a person in the language of CODE."),
            Say::tr("Without it, the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The stage and "
                    "result lines, records and the journal stay in English."));
    const QCommandLineOption stopped {QStringLiteral("stopped"),
        Say::tr("Write the --metrics file of a station that is not running (tova_up 0, "
                "no counts) and exit: for a service's stop, after a station that "
                "could not write it itself.")};

    Parser()
    {
        // QT_TRANSLATE_NOOP only marks the text for translation; the lookup happens here, and its
        // context must stay the one given in the mark.
        parser.setApplicationDescription(QCoreApplication::translate("tovaflash", kDescription));
        parser.addOptions({help, version});
        // The help lists options in the order they are added: help and version, the shared ones,
        // CFX, then the modes.
        parser.addOptions(shared.all());
        parser.addOptions(cfx.all());
        parser.addOptions({all, watch, list, doctor, identify, json, language, stopped});
    }

    // A usage problem with the options given, or empty.
    QString problem() const
    {
        // The checks run in order and the first that fails gives the message, so a command line
        // with several mistakes is told one at a time.
        if (!parser.positionalArguments().isEmpty())
            return Say::tr("unexpected argument '%1'").arg(parser.positionalArguments().first());
        if (parser.isSet(all) && parser.isSet(watch))
            return Say::tr("--all and --watch exclude each other");
        if (parser.isSet(stopped) && (parser.isSet(all) || parser.isSet(watch)))
            return Say::tr("--stopped runs no station: not with --all or --watch");
        // --all is absent from this list on purpose of the mode: --identify --all asks every port,
        // and --identify alone searches for one box.
        if (parser.isSet(identify)
            && (parser.isSet(watch) || parser.isSet(stopped) || parser.isSet(doctor)
                || parser.isSet(list)))
            return Say::tr("--identify looks at the boxes there are: not with --watch, "
                           "--stopped, --doctor or --list-ports");
        if (parser.isSet(json) && !parser.isSet(identify))
            return Say::tr("--json is for --identify");
        // The option is looked up by name because no member here declares it. An empty value
        // counts as none, so --metrics "" is refused too.
        if (parser.isSet(stopped) && parser.value(QStringLiteral("metrics")).isEmpty())
            return Say::tr("--stopped needs --metrics FILE");
        // Two conditions: one of --all, --watch or --doctor must be there, and --identify must
        // not. So --cfx --doctor passes, while --cfx --all --identify is refused.
        if (parser.isSet(QStringLiteral("cfx"))
            && ((!parser.isSet(all) && !parser.isSet(watch) && !parser.isSet(doctor))
                || parser.isSet(identify)))
            return Say::tr("--cfx tells the line of a station's boxes: give --all or "
                           "--watch");
        QString language_words = language_problem(parser, language);
        if (!language_words.isEmpty())
            return language_words;
        // The CFX options are checked only once the shared ones are in order.
        const QString ports = shared.problem(parser);
        return ports.isEmpty() ? cfx.problem(parser) : ports;
    }
};
} // namespace

int parse_options(const QStringList &arguments, bool output_open, Options *options)
{
    Parser p;
    // parse() reports an error by its return value, where process() would print and end the
    // program itself, passing by usage_error() and its exit status.
    if (!p.parser.parse(arguments))
        return usage_error(p.parser.errorText());
    // Help and version come before problem(), so --help --all --watch still shows the help; an
    // option the parser does not know has already failed above.
    if (p.parser.isSet(p.help)) {
        StageOutput(output_open).line(p.parser.helpText().trimmed());
        return exit_status::kSuccess;
    }
    if (p.parser.isSet(p.version)) {
        // The version is joined by the compiler to the literal before it, so TOVA_VERSION must be
        // a string literal itself.
        StageOutput(output_open).line(QStringLiteral("tovaflash " TOVA_VERSION));
        return exit_status::kSuccess;
    }
    const QString problem = p.problem();
    if (!problem.isEmpty())
        return usage_error(problem);

    // Nothing is written to options before this point: after a usage error, help or version the
    // caller's values are as they were.
    p.shared.read(p.parser, options);
    p.cfx.read(p.parser, &options->cfx);
    // The order decides where problem() lets two modes through: --doctor --watch gives Doctor,
    // --list-ports --all gives ListPorts. With none of them given, mode is left alone and keeps
    // its default, OneBox.
    if (p.parser.isSet(p.stopped))
        options->mode = Options::Stopped;
    else if (p.parser.isSet(p.doctor))
        options->mode = Options::Doctor;
    else if (p.parser.isSet(p.list))
        options->mode = Options::ListPorts;
    else if (p.parser.isSet(p.watch))
        options->mode = Options::Watch;
    else if (p.parser.isSet(p.all))
        options->mode = Options::AllPorts;
    // A flag beside the mode, not a mode: --identify --all gives AllPorts with identify set, and
    // run_identify() reads that mode to choose its searches.
    options->identify = p.parser.isSet(p.identify);
    options->json = p.parser.isSet(p.json);
    // -1 tells the caller to go on; the other returns are exit statuses.
    return -1;
}

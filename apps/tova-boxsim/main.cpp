// A virtual box on a pseudo-terminal: prints the device's path on its first
// line, then answers like a box until it is stopped (Ctrl-C, SIGTERM).
//
//   tova-boxsim [--image FILE] [fault options]    (--help lists them)

#include "builtinimage.h"
#include "firmwareimage.h"
#include "version.h"
#include "virtualbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <unistd.h>

namespace {
// Also the status for an image that cannot be loaded. serve() returns 1 when the box or its link
// cannot be set up, so a script can tell a bad call from a failed start.
constexpr int kExitUsage = 2;

// Hands back the exit status, so that main() can print the message and leave in one return
// statement.
int usage_error(const QString &message)
{
    QTextStream(stderr) << "tova-boxsim: " << message << "\nTry 'tova-boxsim --help'.\n";
    return kExitUsage;
}

// "J" or "J:K"
bool block_and_count(const QString &text, int *block, int *count)
{
    // split() keeps empty parts: "7:3" gives block 7 and count 3, while "7:" has an empty second
    // part, which toInt() refuses. "7" alone gets 1000000 attempts, which stands for always.
    const QStringList parts = text.split(QLatin1Char(':'));
    bool ok_block = false;
    // Starts true because no conversion sets it when K is left out.
    bool ok_count = true;
    *block = parts.value(0).toInt(&ok_block);
    *count = parts.size() > 1 ? parts[1].toInt(&ok_count) : 1000000;
    // Both outputs are already written here, even for text that is refused, so a caller must not
    // use them after false.
    return parts.size() <= 2 && ok_block && ok_count && *block >= 0 && *count >= 0;
}

// "CMD:REST" with CMD a byte in hex, as "f2"
bool command_and_rest(const QString &text, quint8 *command, QString *rest)
{
    // Without a colon this is -1, and left(-1) is the whole text; the test of colon in the return
    // refuses that case, and ":250" with it. "f2:250" gives command 0xf2 and rest "250".
    const int colon = text.indexOf(QLatin1Char(':'));
    bool ok = false;
    const uint value = text.left(colon).toUInt(&ok, 16);
    *rest = colon < 0 ? QString() : text.mid(colon + 1);
    *command = quint8(value);
    // The range is tested on the full value and not on the byte already stored: "1f2" would be cut
    // to 0xf2, but 0x1f2 is over 0xFF and is refused.
    return colon > 0 && ok && value <= 0xFF;
}
// The command line's options and their translation into a BoxFaults and a LineModel. main() must
// have run parser.parse() before it calls the three methods. Each returns the text of the first
// problem it meets, or an empty string when its options are good.
struct Options
{
    QCommandLineParser parser;
    const QCommandLineOption image {QStringLiteral("image"),
        "Take the identity from FILE (default: the built-in image).", "FILE"};
    const QCommandLineOption silent {QStringLiteral("silent"), "Answer nothing at all."};
    const QCommandLineOption identity {
        QStringLiteral("identity"), "Report these 13 identity bytes instead.", "HEX"};
    const QCommandLineOption write_status {
        QStringLiteral("write-status-at"), "Refuse block J with a nonzero status.", "J"};
    const QCommandLineOption no_reply {
        QStringLiteral("no-reply-at"), "Do not answer block J.", "J[:K]"};
    const QCommandLineOption bad_checksum {
        QStringLiteral("bad-checksum-at"), "Answer block J with a wrong checksum.", "J[:K]"};
    const QCommandLineOption erase_delay {
        QStringLiteral("erase-delay"), "Answer the erase SECONDS late.", "SECONDS"};
    const QCommandLineOption no_restart {
        QStringLiteral("no-restart-reply"), "Do not answer the restart."};
    const QCommandLineOption split {QStringLiteral("split"),
        "Send the reply to command CMD (hex) in two writes MS apart.", "CMD:MS"};
    const QCommandLineOption stray {QStringLiteral("stray"),
        "Send the bytes HEX just before every reply to CMD (hex).", "CMD:HEX"};
    const QCommandLineOption hangup {
        QStringLiteral("hangup-at"), "Close the line when block J arrives.", "J"};
    const QCommandLineOption baud {QStringLiteral("baud"),
        "Model a line of N baud: every byte takes 10 bits, both ways (default: instant).", "N"};
    const QCommandLineOption busy {QStringLiteral("busy-ms"),
        "Work MS milliseconds on each command before answering (default 0).", "MS"};
    const QCommandLineOption late {
        QStringLiteral("late"), "Answer command CMD (hex) MS milliseconds late.", "CMD:MS"};
    const QCommandLineOption reenumerate {QStringLiteral("reenumerate"),
        "After answering the restart, leave the bus as a USB box does when it resets, and\n"
        "come back MS milliseconds later as a new device, running its firmware: it answers\n"
        "no probe of the loader.",
        "MS"};
    const QCommandLineOption back_in_loader {QStringLiteral("back-in-loader"),
        "With --reenumerate: come back in the loader still, as a box whose new firmware did\n"
        "not start, answering a probe like a box."};
    const QCommandLineOption link {QStringLiteral("link"),
        "Keep a symbolic link at PATH to the box's device, under which it comes back.", "PATH"};
    const QCommandLineOption verbose {QStringLiteral("verbose"),
        "Print every frame received, and when each reply left against the line model,\n"
        "on standard error."};

    // The options are members with initialisers, so they are complete before this body hands them
    // to the parser. A new option needs its member, a place in the addOptions() list and a reader
    // in one of the methods below.
    Options()
    {
        parser.setApplicationDescription(QStringLiteral(
            "A virtual box on a pseudo-terminal. Prints the device path on its first line and\n"
            "answers like a box in its loader until stopped. Blocks count from 0; a write\n"
            "fault given as J:K holds for the block's first K attempts (without K: always)."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({image, silent, identity, write_status, no_reply, bad_checksum,
            erase_delay, no_restart, split, stray, hangup, baud, busy, late, reenumerate,
            back_in_loader, link, verbose});
    }

    QString block_faults(BoxFaults *faults) const;
    QString reply_faults(BoxFaults *faults) const;
    QString line_model(LineModel *line) const;
};

// The faults of single blocks; a usage problem, or empty.
QString Options::block_faults(BoxFaults *faults) const
{
    bool ok = true;
    if (parser.isSet(write_status)) {
        // toInt() gives 0 for text that is no number, which is a valid block, so ok has to be
        // tested as well as the sign.
        faults->write_status_block = parser.value(write_status).toInt(&ok);
        if (!ok || faults->write_status_block < 0)
            return QStringLiteral("--write-status-at takes a block number");
    }
    if (parser.isSet(hangup)) {
        faults->hangup_block = parser.value(hangup).toInt(&ok);
        if (!ok || faults->hangup_block < 0)
            return QStringLiteral("--hangup-at takes a block number");
    }
    // The text is parsed only when the option is set; otherwise the defaults in BoxFaults stay as
    // they are.
    if (parser.isSet(no_reply)
        && !block_and_count(
            parser.value(no_reply), &faults->no_reply_block, &faults->no_reply_attempts))
        return QStringLiteral("--no-reply-at takes J or J:K");
    if (parser.isSet(bad_checksum)
        && !block_and_count(parser.value(bad_checksum), &faults->bad_checksum_block,
            &faults->bad_checksum_attempts))
        return QStringLiteral("--bad-checksum-at takes J or J:K");
    return QString();
}

// How the box answers; a usage problem, or empty.
QString Options::reply_faults(BoxFaults *faults) const
{
    faults->silent = parser.isSet(silent);
    faults->no_restart_reply = parser.isSet(no_restart);
    bool ok = true;
    if (parser.isSet(identity)) {
        // The pattern is tested first because fromHex() skips characters that are not hex digits
        // instead of failing. 26 digits make exactly 13 bytes.
        static const QRegularExpression thirteen_bytes(QStringLiteral("^[0-9A-Fa-f]{26}$"));
        if (!thirteen_bytes.match(parser.value(identity)).hasMatch())
            return QStringLiteral("--identity takes 13 bytes in hex (26 digits)");
        faults->identity = QByteArray::fromHex(parser.value(identity).toLatin1());
    }
    if (parser.isSet(erase_delay)) {
        const double seconds = parser.value(erase_delay).toDouble(&ok);
        if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > 60)
            return QStringLiteral("--erase-delay takes 0 to 60 seconds");
        // Parts of a millisecond are cut off: 1.5 gives 1500, and the limit of 60 gives 60000.
        faults->erase_delay_ms = int(seconds * 1000);
    }
    // Shared by --split, --stray and --late; each successful command_and_rest() overwrites it
    // before it is read.
    QString rest;
    if (parser.isSet(split)) {
        if (!command_and_rest(parser.value(split), &faults->split_command, &rest))
            return QStringLiteral("--split takes CMD:MS");
        // "f2:" passes command_and_rest() with an empty rest, and it is this conversion that
        // refuses it.
        faults->split_pause_ms = rest.toInt(&ok);
        if (!ok || faults->split_pause_ms < 0 || faults->split_pause_ms > 60000)
            return QStringLiteral("--split takes CMD:MS");
    }
    if (parser.isSet(stray)) {
        if (!command_and_rest(parser.value(stray), &faults->stray_command, &rest))
            return QStringLiteral("--stray takes CMD:HEX");
        faults->stray_bytes = QByteArray::fromHex(rest.toLatin1());
        // An empty result means that nothing after the colon was hex, or that nothing stood there.
        if (faults->stray_bytes.isEmpty())
            return QStringLiteral("--stray takes CMD:HEX");
    }
    if (parser.isSet(reenumerate)) {
        faults->reenumerate_ms = parser.value(reenumerate).toInt(&ok);
        if (!ok || faults->reenumerate_ms < 0 || faults->reenumerate_ms > 60000)
            return QStringLiteral("--reenumerate takes 0 to 60000");
    }
    // Checked by itself, since --back-in-loader only says how the box returns and has no meaning
    // for one that never leaves.
    if (parser.isSet(back_in_loader) && !parser.isSet(reenumerate))
        return QStringLiteral("--back-in-loader goes with --reenumerate");
    faults->back_in_loader = parser.isSet(back_in_loader);
    if (parser.isSet(late)) {
        if (!command_and_rest(parser.value(late), &faults->late_command, &rest))
            return QStringLiteral("--late takes CMD:MS");
        faults->late_ms = rest.toInt(&ok);
        if (!ok || faults->late_ms < 0 || faults->late_ms > 60000)
            return QStringLiteral("--late takes CMD:MS");
    }
    return QString();
}

// The line's speed and the box's working time; a usage problem, or empty.
QString Options::line_model(LineModel *line) const
{
    bool ok = true;
    if (parser.isSet(baud)) {
        // Without --baud the default of LineModel stands, and the limits are applied only to a
        // value that was given.
        line->baud = parser.value(baud).toInt(&ok);
        if (!ok || line->baud < 50 || line->baud > 4000000)
            return QStringLiteral("--baud takes 50 to 4000000");
    }
    if (parser.isSet(busy)) {
        line->busy_ms = parser.value(busy).toInt(&ok);
        if (!ok || line->busy_ms < 0 || line->busy_ms > 60000)
            return QStringLiteral("--busy-ms takes 0 to 60000");
    }
    return QString();
}

// Sets the callbacks that print to standard error, which leaves standard output to the device
// paths. serve() calls it before the box starts.
void print_traffic(VirtualBox &box)
{
    box.on_frame = [](const ReceivedFrame &frame) {
        // The stream is a temporary that writes out its buffer when the statement ends, so a line
        // is passed on in one go.
        QTextStream(stderr) << "received " << frame.wire.toHex(' ')
                            << (frame.checksum_ok ? "" : "  (bad checksum)") << "\n";
    };
    box.on_reply_sent = [](const ReplyTiming &timing) {
        QTextStream(stderr) << "replied " << QString::number(timing.command, 16) << " "
                            << QString::number(timing.late_ms, 'f', 1) << " ms late ("
                            << QString::number(timing.on_line_ms, 'f', 1) << " ms on the line)\n";
    };
    box.watch_stalls(true);
}

// Points the link at the device, replacing what it pointed at in one step.
bool point_link(const QString &link, const QString &device)
{
    // made beside it under a hidden name, which no glob of its name matches
    const QFileInfo where(link);
    const QByteArray at = QFile::encodeName(link);
    // For "/tmp/box" this is "/tmp/.box.new". It has to be in the link's own directory, because
    // rename() works only within one file system.
    const QByteArray fresh
        = QFile::encodeName(where.path() + QStringLiteral("/.") + where.fileName() + ".new");
    ::unlink(fresh.constData());
    // symlink() fails on a name that exists, hence the unlink() of any leftover before it.
    // rename() then replaces the old link atomically: whoever opens the link finds the old device
    // or the new one, never a missing name.
    return ::symlink(QFile::encodeName(device).constData(), fresh.constData()) == 0
        && ::rename(fresh.constData(), at.constData()) == 0;
}

// Serves until SIGINT or SIGTERM.
int serve(const QByteArray &image, const BoxFaults &faults, const LineModel &line, bool verbose,
    const QString &link)
{
    // block them before the box's thread starts, so that it inherits the mask
    sigset_t stop_signals;
    // sigwait() below needs these signals blocked. Unblocked in some thread, a signal could take
    // its default action and end the process before the link is removed.
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    VirtualBox box(image, faults, line);
    if (verbose)
        print_traffic(box);
    // each new device on a line of its own, as it comes back
    box.on_back = [link](const QString &device) {
        // The link is moved before the path is printed, so a reader who waits for the line finds
        // the link already turned to the new device.
        if (!link.isEmpty())
            point_link(link, device);
        // endl flushes, so a program reading through a pipe gets the path at once.
        QTextStream(stdout) << device << Qt::endl;
    };
    // a box that hung up is gone: its link would lead to whatever takes its number
    box.on_hang_up = [link] {
        // Removes the link itself and not the device it points at.
        if (!link.isEmpty())
            QFile::remove(link);
    };
    QString error;
    // Nothing has to be undone when this fails, as the link is made only afterwards; a failure to
    // make the link must stop the running box.
    if (!box.start(&error)) {
        QTextStream(stderr) << "tova-boxsim: " << error << "\n";
        return 1;
    }
    if (!link.isEmpty() && !point_link(link, box.device_path())) {
        QTextStream(stderr) << "tova-boxsim: cannot make the link " << link << "\n";
        box.stop();
        return 1;
    }
    QTextStream(stdout) << box.device_path() << Qt::endl;
    int signal_number = 0;
    // A signal that came after the mask was set is still pending and is taken here at once, so a
    // stop during the start is not lost. Which of the two it was makes no difference.
    sigwait(&stop_signals, &signal_number);
    // Stopped before the link goes, because on_back makes the link anew whenever the box returns.
    box.stop();
    if (!link.isEmpty())
        QFile::remove(link);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    // Until the box runs, SIGINT and SIGTERM end the program as they always
    // do; from then on serve() waits for them.
    QCoreApplication app(argc, argv);
    // Registers the resources by hand, as is needed when they are linked in from a static library.
    // The macro cannot be used inside a namespace.
    Q_INIT_RESOURCE(background);
    QCoreApplication::setApplicationName(QStringLiteral("tova-boxsim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVA_VERSION));

    Options options;
    // parse() only reports, where process() would print and exit by itself; this way main()
    // chooses the status and the stream.
    if (!options.parser.parse(QCoreApplication::arguments()))
        return usage_error(options.parser.errorText());
    if (options.parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << options.parser.helpText();
        return 0;
    }
    if (options.parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << "tova-boxsim " << TOVA_VERSION << "\n";
        return 0;
    }
    QByteArray image;
    Phrase problem;
    // One loader runs, chosen by --image, and both conditions are true on failure.
    if (options.parser.isSet(options.image)
            ? !firmware::load_image(options.parser.value(options.image), &image, &problem)
            : !load_built_in_image(&image, &problem))
        return usage_error(problem.english());
    BoxFaults faults;
    LineModel line;
    // The list is built before the loop starts, so all three methods run, in this order, and the
    // first problem found is reported: with a bad --split and a bad --baud, that is the one about
    // --split.
    for (const QString &found :
        {options.reply_faults(&faults), options.block_faults(&faults), options.line_model(&line)}) {
        if (!found.isEmpty())
            return usage_error(found);
    }
    // Without --link the value is empty, which serve() takes as no link wanted.
    return serve(image, faults, line, options.parser.isSet(options.verbose),
        options.parser.value(options.link));
}

// Figures for the two windows, under Xvfb: the time from starting each
// program to its window's first map, beside a bare Qt window (a QLabel),
// the three started in turn, with and without Qt's GL integration; whether
// TovaUpdate's window looks the same either way; and the station window's
// own share of a core while 64 boxes upgrade at once. Printed, not asserted.
//
//   bench_windows [STARTS [first]]   (default 31 starts; "first": only the
//                                     first windows; needs Xvfb and xwininfo)

#include "builtinimage.h"
#include "recordlog.h"
#include "upgradejob.h"
#include "virtualbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {
// main() starts Xvfb on this display number, and display() and the socket path main() waits for
// are built from it, so the number must be free on the machine.
constexpr int kDisplay = 77;
// Both the number of boxes started and the number of log lines that ends the wait in
// upgrade_all().
constexpr int kStationBoxes = 64;
// Counted from just before the program starts, so loading the program uses up part of it.
constexpr int kShownWaitMs = 10000;
// Past this limit upgrade_all() still takes its figures, and the record count shows how many boxes
// had ended.
constexpr int kRunMs = 120000;

// One stream for all figures, built at the first call. It buffers, so the longer parts flush after
// each block to show results while the run goes on.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString display()
{
    return QStringLiteral(":%1").arg(kDisplay);
}

// The window of that title, once it is viewable: its id, or 0.
quint64 viewable_window(const QString &title)
{
    QProcess info;
    // Each look costs a whole xwininfo process, which is why the finer timing in first_windows()
    // uses MapWatch instead.
    info.start(QStringLiteral("xwininfo"), {"-display", display(), "-name", title});
    // A failing exit is the ordinary answer while no window bears the title yet, so it counts as
    // not there rather than as an error.
    if (!info.waitForFinished(2000) || info.exitCode() != 0)
        return 0;
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // A window can be found by its title before it is mapped, and its id is of no use for a
    // picture until then.
    if (!text.contains(QLatin1String("Map State: IsViewable")))
        return 0;
    const int at = text.indexOf(QLatin1String("Window id: "));
    // The searched text is 11 characters long. From "Window id: 0x1e00007 ..." the part up to the
    // next space is 0x1e00007, which base 16 reads with its prefix as 31457287.
    return at < 0 ? 0 : text.mid(at + 11).section(QLatin1Char(' '), 0, 0).toULongLong(nullptr, 16);
}

// Keeps -1 and 0 when the window did not show within kShownWaitMs, and callers tell a miss by
// that.
struct Started
{
    double ms = -1; // until the window was viewable
    quint64 window = 0;
};

// Leaves the program running, seen or not, so the caller must pass it to end(). The time found
// includes the xwininfo run that saw the window, so it is coarser than a MapWatch time.
Started start_and_see(QProcess &program, const QString &path, const QStringList &arguments,
    const QString &title, const QString &gl)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // With an empty gl the variable stays as inherited, and the program's own choice of GL
    // integration stands.
    if (!gl.isEmpty())
        environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), gl);
    program.setProcessEnvironment(environment);
    // The program's errors reach the terminal, while its standard output is kept apart from the
    // printed figures.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    program.start(path, arguments);
    Started started;
    // No sleep is needed between looks, as each one already waits for an xwininfo process.
    while (clock.elapsed() < kShownWaitMs) {
        started.window = viewable_window(title);
        if (started.window != 0) {
            started.ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    return started;
}

// Asks first and kills after five seconds. The last wait returns at once for a program already
// ended, and otherwise collects the killed one, so that its window is gone before the next start
// looks for a map or a title.
void end(QProcess &program)
{
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    program.waitForFinished(5000);
}

// Takes a copy because it sorts. With an even count it gives the upper of the middle two: 4, 1, 3,
// 2 sorts to 1, 2, 3, 4 and index 2 gives 3. No values give -1.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// The X server's word that a top-level window was mapped, as it says it:
// no polling of the window's state between.
class MapWatch
{
public:
    // xcb_connect() returns a connection object even when it fails, so the error check here and
    // the disconnect in the destructor are valid either way.
    MapWatch()
        : connection(xcb_connect(display().toLocal8Bit().constData(), nullptr))
    {
        if (xcb_connection_has_error(connection))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Selected on the root, this mask reports maps of the root's direct children, which are
        // the top-level windows, and not of widgets deeper inside them.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        // The request sits in xcb's output buffer until flushed. Without this the server would not
        // know of the wish for events when the first program maps its window.
        xcb_flush(connection);
    }
    ~MapWatch() { xcb_disconnect(connection); }
    // The object owns its connection, and a copy would disconnect it a second time.
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    // Also turns false when the connection breaks later, which is how next_map() stops before its
    // timeout.
    bool ok() const { return !xcb_connection_has_error(connection); }

    // Forgets the maps so far.
    void drain()
    {
        // xcb hands over each event as a malloc'd block, so even the ignored ones must be freed.
        // Called before each start, this keeps a map left from the last program from ending the
        // next wait at once.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
    }

    // Waits for the next top-level window to be mapped: true when one was
    // within timeout_ms of the clock's start.
    bool next_map(const QElapsedTimer &clock, int timeout_ms)
    {
        for (;;) {
            // The queue is emptied before any sleep, because xcb may already have read events from
            // the socket, and poll() would not wake for those.
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                // The mask drops the bit that marks an event sent by another client. Windows with
                // override_redirect, such as menus and tooltips, are passed over.
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                    && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return true;
            }
            // The limit runs from the clock's start, not from this call: with 10000 ms allowed and
            // 9400 gone, poll() sleeps 600 at most. An early wake only runs the loop again.
            const qint64 left = timeout_ms - clock.elapsed();
            if (left <= 0 || !ok())
                return false;
            pollfd fd {xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&fd, 1, int(left));
        }
    }

private:
    xcb_connection_t *connection;
};

void first_windows(const QString &bin, int starts, const QString &empty_glob)
{
    struct Program
    {
        QString name;
        QStringList arguments;
    };
    // bare_window must stay first, since times[0] is what the others are divided by. The station
    // gets a pattern that matches no port, so it opens with no box to serve.
    const Program programs[]
        = {{QStringLiteral("bare_window"), {}}, {QStringLiteral("TovaUpdate"), {}},
            {QStringLiteral("tova-station"), {"--ports-glob", empty_glob}}};
    // One watch serves all starts and is connected before the first of them, so that no early map
    // is missed.
    MapWatch watch;
    if (!watch.ok()) {
        out() << "no connection to the X server\n";
        return;
    }
    // the programs' own state and settings, not the user's
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // The variable names serve as folder names too. The folders are shared by all starts, so what
    // a program stores in one is there for the next.
    for (const char *folder : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
        const QString path = home.filePath(QString::fromLatin1(folder));
        QDir().mkpath(path);
        // A runtime directory has to belong to its user alone, and Qt warns about one with wider
        // permissions.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QString::fromLatin1(folder), path);
    }
    out() << "first window, from start to its first map, median of " << starts
          << " starts, the three in turn:\n";
    for (const QString &gl : {QString(), QStringLiteral("xcb_glx")}) {
        QProcessEnvironment with = environment;
        if (!gl.isEmpty())
            with.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), gl);
        // One list for each program. A start whose window was not seen adds nothing, so the median
        // covers only the seen ones, and the printed "of" count tells how many those were.
        std::vector<std::vector<double>> times(std::size(programs));
        for (int i = 0; i < starts; ++i) {
            // Taking the programs in turn within each round spreads a slow spell of the machine
            // over all three, instead of over one program's whole series.
            for (size_t p = 0; p < std::size(programs); ++p) {
                QProcess process;
                process.setProcessEnvironment(with);
                process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                // Drain, then clock, then start: a stale map must not count, and the time must
                // include creating the process.
                watch.drain();
                QElapsedTimer clock;
                clock.start();
                process.start(bin + QLatin1Char('/') + programs[p].name, programs[p].arguments);
                if (watch.next_map(clock, kShownWaitMs))
                    times[p].push_back(double(clock.nsecsElapsed()) / 1e6);
                end(process);
            }
        }
        const double bare = median(times[0]);
        for (size_t p = 0; p < std::size(programs); ++p) {
            // A median of 150 ms beside 100 ms for the bare window prints as 1.50 x bare. The
            // negative widths pad on the right, so the columns line up.
            out() << QStringLiteral("  %1 %2: %3 ms, %4 x bare (%5 of %6 seen)\n")
                         .arg(programs[p].name, -12)
                         .arg(gl.isEmpty() ? QStringLiteral("as shipped (no GL)")
                                           : QStringLiteral("with GL (xcb_glx)"),
                             -20)
                         .arg(median(times[p]), 0, 'f', 1)
                         .arg(median(times[p]) / bare, 0, 'f', 2)
                         .arg(times[p].size())
                         .arg(starts);
        }
        out().flush();
    }
}

// Gives a null picture when the window was not seen in time, which same_pictures() checks for.
QImage window_picture(const QString &bin, const QString &gl)
{
    QProcess process;
    const Started started = start_and_see(
        process, bin + QStringLiteral("/TovaUpdate"), {}, QStringLiteral("KalvoTova"), gl);
    QImage picture;
    if (started.window != 0) {
        // A window is mapped before its content is drawn, so a grab right away could catch it half
        // painted.
        QTest::qWait(500); // painted
        // This works on another program's window because main() put this process on the same
        // display.
        picture = QGuiApplication::primaryScreen()->grabWindow(WId(started.window)).toImage();
    }
    end(process);
    // Drops the alpha channel, so that the comparison sees colour only.
    return picture.convertToFormat(QImage::Format_RGB32);
}

void same_pictures(const QString &bin)
{
    const QImage without = window_picture(bin, QString());
    const QImage with = window_picture(bin, QStringLiteral("xcb_glx"));
    int differ = 0;
    // Pixels are compared only for equal sizes, since both pictures are read at the same
    // coordinates. Two null pictures pass this test with no difference counted, which is why the
    // message asks isNull() as well.
    if (without.size() == with.size()) {
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x)
                differ += without.pixel(x, y) != with.pixel(x, y);
        }
    }
    out() << QStringLiteral("TovaUpdate's window, %1x%2, without and with GL: %3\n")
                 .arg(with.width())
                 .arg(with.height())
                 .arg(without.size() != with.size() || with.isNull()
                         ? QStringLiteral("sizes differ")
                         : differ == 0 ? QStringLiteral("identical to the pixel")
                                       : QStringLiteral("%1 pixels differ").arg(differ));
}

// processor seconds of a process so far, from /proc; of its main thread alone
// where asked
double cpu_seconds(qint64 pid, bool main_thread = false)
{
    // On Linux the main thread's id equals the process id, so one argument fills both places:
    // /proc/4321/task/4321/stat. The plain stat file sums all threads.
    QFile stat(main_thread ? QStringLiteral("/proc/%1/task/%1/stat").arg(pid)
                           : QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The name stands in parentheses and may itself hold spaces or a closing one, so the split is
    // taken after the last. The rest starts with a space, which makes field 0 empty. With 100
    // ticks a second, 250 and 50 ticks give 3.0 seconds.
    const QList<QByteArray> fields = stat.readAll().split(')').last().split(' ');
    // after the name: state is field 1; utime and stime are 12 and 13
    return (fields.value(12).toDouble() + fields.value(13).toDouble())
        / double(::sysconf(_SC_CLK_TCK));
}

// Stays at these values when the image or a box could not be made ready. window_ms also stays -1
// for tovaflash, which is started without looking for a window.
struct Cost
{
    int records = 0;
    double wall = 0; // seconds from the window (or the start) to the last record
    double cpu = 0; // processor seconds of the program meanwhile
    double main_cpu = 0; // of its main thread, where the window and the event loop run
    double window_ms = -1;
};

// One program upgrading 64 virtual boxes at once: tova-station, or
// tovaflash --watch for what the engine itself costs.
Cost upgrade_all(const QString &bin, bool window, int baud)
{
    Cost cost;
    UpgradeJob job;
    Phrase problem;
    job.image_name = QLatin1String(kBuiltInImage);
    if (!load_built_in_image(&job.image, &problem)) {
        out() << problem.english() << "\n";
        return cost;
    }
    QTemporaryDir dir;
    // Held by pointer because a VirtualBox cannot be copied or moved. Declared after dir, the
    // boxes are destroyed before the folder holding their links.
    std::vector<std::unique_ptr<VirtualBox>> boxes;
    for (int i = 0; i < kStationBoxes; ++i) {
        LineModel line;
        line.baud = baud;
        boxes.push_back(std::make_unique<VirtualBox>(job.image, BoxFaults(), line));
        if (!boxes.back()->start())
            return cost;
        // Pseudo-terminal names are the system's choice. Links tty-00 to tty-63 in a folder of
        // their own let one pattern match just these boxes, and all exist before the program
        // starts.
        QFile::link(boxes.back()->device_path(),
            dir.filePath(QStringLiteral("tty-%1").arg(i, 2, 10, QLatin1Char('0'))));
    }
    const QString log = dir.filePath(QStringLiteral("log.jsonl"));
    const QStringList arguments {
        "--fast", "--ports-glob", dir.filePath(QStringLiteral("tty-*")), "--log", log};
    QProcess program;
    QElapsedTimer clock;
    clock.start();
    if (window) {
        cost.window_ms = start_and_see(program, bin + QStringLiteral("/tova-station"), arguments,
            QStringLiteral("Tova station"), QString())
                             .ms;
        // Restarted once the window is up, so that loading the program is left out of the
        // station's wall time as it is out of its processor time below.
        clock.start();
    } else {
        program.start(bin + QStringLiteral("/tovaflash"), QStringList {"--watch"} + arguments);
        program.waitForStarted();
    }
    // Taken as a base and subtracted at the end, so only what is spent from here on counts.
    const double cpu_before = cpu_seconds(program.processId());
    const double main_before = cpu_seconds(program.processId(), true);
    const auto records = [&] {
        // Read anew at each call. A record counts once its newline is written, and a log not yet
        // created counts as none.
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    };
    if (!QTest::qWaitFor([&] { return records() >= kStationBoxes; }, kRunMs))
        out() << "not every box ended in time\n";
    // Must be read before end(), because the /proc entry goes away with the process.
    cost.cpu = cpu_seconds(program.processId()) - cpu_before;
    cost.main_cpu = cpu_seconds(program.processId(), true) - main_before;
    cost.wall = double(clock.elapsed()) / 1000.0;
    cost.records = records();
    end(program);
    return cost;
}

void station_cost(const QString &bin)
{
    // The instant line packs the work into a short time, while 38400 baud spreads it, so the same
    // processor seconds make a smaller share of a core.
    for (const int baud : {0, 38400}) {
        const Cost station = upgrade_all(bin, true, baud);
        const Cost engine = upgrade_all(bin, false, baud);
        // The workers' exchanges dominate both processes and move from run
        // to run; the main threads' difference is the window with less noise.
        out() << QStringLiteral("%1 boxes upgrading at once (--fast, %2 line, full image):\n"
                                "  tova-station: %3 records in %4 s, %5 processor s, %6 % of one "
                                "core (window up after %7 ms), %8 s in its main thread\n"
                                "  tovaflash --watch, the engine alone: %9 records in %10 s, %11 "
                                "processor s, %12 % of one core, %13 s in its main thread\n")
                     .arg(kStationBoxes)
                     .arg(baud == 0 ? QStringLiteral("instant") : QStringLiteral("38400 baud"))
                     .arg(station.records)
                     .arg(station.wall, 0, 'f', 1)
                     .arg(station.cpu, 0, 'f', 2)
                     .arg(100.0 * station.cpu / station.wall, 0, 'f', 1)
                     .arg(station.window_ms, 0, 'f', 0)
                     .arg(station.main_cpu, 0, 'f', 2)
                     .arg(engine.records)
                     .arg(engine.wall, 0, 'f', 1)
                     .arg(engine.cpu, 0, 'f', 2)
                     .arg(100.0 * engine.cpu / engine.wall, 0, 'f', 1)
                     .arg(engine.main_cpu, 0, 'f', 2);
        // With 6.0 processor seconds for the station, 5.0 for the engine and 20 s of wall time,
        // this prints 1.00 s and 5.0 %. As a difference of two separate runs it can come out
        // negative.
        out() << QStringLiteral("  the window's own share: %1 processor s, %2 % of one core; "
                                "main thread against main thread: %3 s, %4 %\n")
                     .arg(station.cpu - engine.cpu, 0, 'f', 2)
                     .arg(100.0 * (station.cpu - engine.cpu) / station.wall, 0, 'f', 1)
                     .arg(station.main_cpu - engine.main_cpu, 0, 'f', 2)
                     .arg(100.0 * (station.main_cpu - engine.main_cpu) / station.wall, 0, 'f', 1);
        out().flush();
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QProcess xvfb;
    xvfb.start(
        QStringLiteral("Xvfb"), {display(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(kDisplay);
    // Waits up to five seconds, 100 times 50 ms, for the server's socket. A QGuiApplication built
    // before the server listens would fail to connect and end the program.
    for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
        QThread::msleep(50);
    // Both variables must be set before the QGuiApplication is built, as it picks its platform and
    // display then.
    qputenv("DISPLAY", display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    // Resources linked in from a static library may not register themselves, so they are named
    // explicitly here.
    Q_INIT_RESOURCE(background);
    // An argument that is no number reads as 0, and then first_windows() starts nothing.
    const int starts = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 31;
    const bool only_first = argc > 2 && QByteArray(argv[2]) == "first";
    const QString bin = QCoreApplication::applicationDirPath();
    QTemporaryDir empty;

    first_windows(bin, starts, empty.filePath(QStringLiteral("none-*")));
    if (!only_first) {
        same_pictures(bin);
        station_cost(bin);
    }
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    return 0;
}

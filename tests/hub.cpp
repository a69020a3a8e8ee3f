/*
 * Keeps a folder of tty- links that lead to virtual boxes, and gathers what a program working on
 * them says. A box is started before its link is made, so a program that scans the glob finds a
 * port already there to open. The links' full path also tells this hub's lock files from others in
 * the shared lock folder. Watched moves a process's two pipes into buffers that only grow, so each
 * call builds on what earlier ones read.
 */
#include "hub.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>

Hub::Hub(const QByteArray &image)
    : image(image)
{
}

Hub::~Hub()
{
    // a station killed by its test leaves its ports' lock files behind: those
    // of this hub's links whose owner is gone are the test's to clear
    for (const QString &name : lock_files_left()) {
        const QString path = QStringLiteral("/var/lock/") + name;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        bool number = false;
        const qint64 owner = file.readLine().trimmed().toLongLong(&number);
        file.close();
        // Signal 0 is sent to no one and just tests whether the process exists. Only ESRCH proves
        // it gone: EPERM means it runs under another user, and its lock stays. Zero and negative
        // numbers would address process groups, hence the check on owner.
        if (number && owner > 0 && ::kill(pid_t(owner), 0) != 0 && errno == ESRCH)
            QFile::remove(path);
    }
}

// Returns null both for a link that leads nowhere and for a box that failed to start; only the
// first leaves a link behind.
VirtualBox *Hub::plug(const QString &name, const BoxFaults &faults, bool missing)
{
    QString target = dir.filePath(QStringLiteral("nowhere"));
    VirtualBox *box = nullptr;
    if (!missing) {
        boxes.push_back(std::make_unique<VirtualBox>(image, faults));
        box = boxes.back().get();
        // a box that comes back as a new device does so under its name here
        box->on_back = [place = link(name), fresh = dir.filePath(QStringLiteral(".new-") + name)](
                           const QString &device) {
            // Linking fails on a name that exists, so a leftover goes first. The rename then
            // replaces the old link in one step, and a program scanning the folder never finds the
            // name absent. The .new- name keeps the half-way link out of the glob.
            QFile::remove(fresh);
            QFile::link(device, fresh);
            ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(place).constData());
        };
        if (!box->start())
            return nullptr;
        target = box->device_path();
    }
    QFile::link(target, link(name));
    return box;
}

bool Hub::plug_mixed(const QStringList &good, const QString &wrong_model, const QString &silent)
{
    for (const QString &name : good) {
        if (!plug(name))
            return false;
    }
    return (wrong_model.isEmpty() || plug(wrong_model, BoxFaults::wrong_model()))
        && (silent.isEmpty() || plug(silent, BoxFaults::silent_box()));
}

void Hub::unplug(const QString &name)
{
    // Only the link goes: the box itself stays in boxes until the hub ends.
    QFile::remove(link(name));
}

QString Hub::link(const QString &name) const
{
    return dir.filePath(QStringLiteral("tty-") + name);
}

QString Hub::glob() const
{
    return dir.filePath(QStringLiteral("tty-*"));
}

QStringList Hub::lock_files_left() const
{
    // a port's lock file is named after the path opened, each '/' a '_'
    const QString prefix
        = QStringLiteral("LCK..") + link(QString()).replace(QLatin1Char('/'), QLatin1Char('_'));
    return QDir(QStringLiteral("/var/lock"))
        .entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::System);
}

QProcessEnvironment offscreen_environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QList<QJsonObject> records_in(const QString &path, int *not_json)
{
    QFile file(path);
    QList<QJsonObject> records;
    *not_json = 0;
    if (!file.open(QIODevice::ReadOnly))
        return records;
    // The newline that ends the last record leaves an empty piece after it, which must not count
    // as a line that is not JSON.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            records << document.object();
        else
            ++*not_json;
    }
    return records;
}

bool Watched::wait_for(const QByteArray &text, bool in_err, int times)
{
    return QTest::qWaitFor(
        [&] {
            out += process.readAllStandardOutput();
            err += process.readAllStandardError();
            // Counts from the start of the whole buffer, not from the last call: to wait for a
            // second occurrence of a text already seen, pass times = 2.
            return (in_err ? err : out).count(text) >= times;
        },
        kRunMs);
}

int Watched::finish(int timeout_ms)
{
    // The state is asked first because waitForFinished also returns false for a process that has
    // already ended.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(timeout_ms))
        return -1;
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    out += process.readAllStandardOutput();
    err += process.readAllStandardError();
    return process.exitCode();
}

void Watched::signal(int number)
{
    ::kill(pid_t(process.processId()), number);
}

void Watched::show_output(const char *who)
{
    out += process.readAllStandardOutput();
    err += process.readAllStandardError();
    for (const QByteArray &line : (out + err).split('\n'))
        qWarning("%s: %s", who, line.constData());
}

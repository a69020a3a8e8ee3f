#pragma once

#include "childprocess.h"
#include "virtualbox.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A folder of links to virtual boxes, as /dev/serial/by-id is to real ones.
class Hub
{
public:
    explicit Hub(const QByteArray &image);
    ~Hub();

    // Plugs in a new box (or, with missing, a link that leads nowhere).
    VirtualBox *plug(
        const QString &name, const BoxFaults &faults = BoxFaults(), bool missing = false);
    // A bench of each kind: boxes to upgrade, then one of another model and
    // one that answers nothing (an empty name: none of that kind). False
    // when any could not be plugged.
    bool plug_mixed(const QStringList &good, const QString &wrong_model, const QString &silent);
    void unplug(const QString &name);
    QString link(const QString &name) const;
    QString glob() const;
    // The lock files of this hub's links that are left in the system's lock folder.
    QStringList lock_files_left() const;

    QTemporaryDir dir;

private:
    QByteArray image;
    std::vector<std::unique_ptr<VirtualBox>> boxes;
};

// This process's environment, with windows drawn offscreen: for a window
// program the test starts.
QProcessEnvironment offscreen_environment();

// The JSON records in a log, and how many of its lines are not JSON.
QList<QJsonObject> records_in(const QString &path, int *not_json);

// Output of a running process, gathered as it comes.
struct Watched
{
    static constexpr int kRunMs = 60000;

    ChildProcess process;
    QByteArray out;
    QByteArray err;

    // until text occurs times times in standard output (or error)
    bool wait_for(const QByteArray &text, bool in_err = false, int times = 1);
    // its exit status, or -1 when it did not end by itself in time
    int finish(int timeout_ms = kRunMs);
    void signal(int number);
    // what it said, gathered to the end, a warning a line: a failure's own
    // message is cut short
    void show_output(const char *who);
};

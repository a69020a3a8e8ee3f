#pragma once

#include "childprocess.h"
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// A systemd-journald of the test's own, in a mount namespace of its own
// with its own /run/systemd/journal and /run/log: the machine's journal is
// never touched. Programs reach it by running inside that namespace. Needs
// root, unshare and nsenter.
class OwnJournal
{
public:
    OwnJournal() = default;
    ~OwnJournal();
    OwnJournal(const OwnJournal &) = delete;
    OwnJournal &operator=(const OwnJournal &) = delete;

    // False, with why, when it cannot run here. With a host name, the
    // namespace is a host of that name too (a UTS namespace of its own).
    bool start(QString *why, const QString &host_name = QString());
    // Ends it; its socket is gone then.
    void stop();
    // Whether its socket takes a connection now.
    bool takes_entries() const;
    // Holds journald still, as a journal that has stalled, and fills its
    // socket's queue; returns how many datagrams it took.
    int stall_and_fill();
    void resume();
    // Leaves its socket as a journald that died leaves it: there, and
    // refusing. The namespace stays for the programs run inside it.
    void leave_dead_socket();

    // The command that runs PROGRAM inside the namespace, for QProcess:
    // the program to start and its arguments. Signals reach PROGRAM itself.
    QString inside() const { return QStringLiteral("nsenter"); }
    QStringList inside(const QString &program, const QStringList &arguments) const;
    // Its entries whose fields match (FIELD=value), as journalctl reads them.
    QList<QJsonObject> entries(const QStringList &matches) const;

private:
    QString socket_path() const;

    ChildProcess journald;
    bool own_host = false;
};

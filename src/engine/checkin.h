#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The line's word on each box before its erase, from its MES: a command
// run without a shell, the box's facts as one JSON object on its standard
// input. Status 0 lets the upgrade go on; any other status, no answer in
// time, or a command that cannot run refuses the box, its flash untouched.
struct CheckIn
{
    QStringList command; // the program and its arguments; empty: no check-in
    int timeout_ms = kDefaultTimeoutMs;

    static constexpr int kDefaultTimeoutMs = 10000;

    bool active() const { return !command.isEmpty(); }
    // Runs the command and waits for it, in the calling thread. True to go
    // on; false with the reason: the command's first line of output, else
    // what kept it from answering.
    bool ask(const QJsonObject &box, QString *refused) const;
};

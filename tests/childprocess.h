#pragma once

#include <QCoreApplication>
#include <QProcess>

// A program a test starts, which ends when the test does: a test killed
// mid-run (by hand, or by its time running out) leaves no station behind
// to probe the boxes of the tests after it.
class ChildProcess : public QProcess
{
public:
    using QProcess::QProcess;
    // What the child gets when the test ends first: SIGKILL, unless a
    // program must stop its own children (a shell script that waits on one).
    void set_death_signal(int signal_number) { death_signal = signal_number; }

protected:
    void setupChildProcess() override;

private:
    const qint64 test = QCoreApplication::applicationPid();
    int death_signal = 9; // SIGKILL
};

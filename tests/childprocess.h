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

protected:
    void setupChildProcess() override;

private:
    const qint64 test = QCoreApplication::applicationPid();
};

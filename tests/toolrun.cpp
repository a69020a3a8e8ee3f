/*
 * Runs a program and gathers its exit code and output in a ToolRun. run_tool passes the caller's
 * environment on to run_tool_in, which blocks until the program has ended or the time is up. After
 * a crash, a hang or a failed start, status stays -1 and out stays empty, and what was printed
 * goes to the log.
 */
#include "toolrun.h"
#include "childprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

ToolRun run_tool(const QString &program, const QStringList &arguments, int timeout_ms)
{
    return run_tool_in(QProcessEnvironment::systemEnvironment(), program, arguments, timeout_ms);
}

ToolRun run_tool_in(const QProcessEnvironment &environment, const QString &program,
    const QStringList &arguments, int timeout_ms)
{
    ChildProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    const bool ended = process.waitForFinished(timeout_ms);
    if (!ended || process.exitStatus() != QProcess::NormalExit) {
        // said where the test's log shows it: a hang and a crash look alike in status -1
        if (!ended) {
            // Killed and waited for before its output is read, so that the log shows what it wrote
            // up to then.
            process.kill();
            process.waitForFinished();
        }
        // Reading empties the process's buffer, so the warning below takes this text from run.err.
        run.err = QString::fromUtf8(process.readAllStandardError());
        const QString how = ended ? QStringLiteral("was ended by signal %1").arg(process.exitCode())
                                  : QStringLiteral("did not end within %1 ms").arg(timeout_ms);
        qWarning("%s %s %s; its standard output:\n%s\nits standard error:\n%s", qPrintable(program),
            qPrintable(arguments.join(QLatin1Char(' '))), qPrintable(how),
            process.readAllStandardOutput().constData(), qPrintable(run.err));
        return run;
    }
    run.status = process.exitCode();
    // Empty lines are dropped, so an index into out counts only lines with text.
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString program_beside(int argc, char **argv, const QString &name)
{
    return argc > 1 ? QString::fromLocal8Bit(argv[1])
                    : QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

#include "toolrun.h"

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
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(timeout_ms) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString program_beside(int argc, char **argv, const QString &name)
{
    return argc > 1 ? QString::fromLocal8Bit(argv[1])
                    : QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

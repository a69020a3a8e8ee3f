#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One finished run of a command-line program.
struct ToolRun
{
    int status = -1; // -1: it did not end by itself within the time given
    QStringList out; // standard output, line by line
    QString err;
};

ToolRun run_tool(const QString &program, const QStringList &arguments, int timeout_ms = 60000);
// The same in the environment given.
ToolRun run_tool_in(const QProcessEnvironment &environment, const QString &program,
    const QStringList &arguments, int timeout_ms = 60000);

// For a benchmark: the program given as its first argument, else the one
// of this name built beside it.
QString program_beside(int argc, char **argv, const QString &name);

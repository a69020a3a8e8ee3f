#pragma once

#include <QProcess>
#include <QStringList>

#include <memory>
#include <vector>

// The box simulator a benchmark runs: its second argument, else
// tova-boxsim beside the benchmark.
QString boxsim_program(int argc, char **argv);

// The processor time of this program's ended children, in seconds.
double children_cpu_seconds();

// A program run to its end, its output dropped, as the benchmarks time it.
struct TimedRun
{
    double seconds = 0; // wall
    double cpu_seconds = 0; // its own processor time
    int status = -1;
};
TimedRun run_timed(const QString &program, const QStringList &arguments);

// tova-boxsim processes, each behind a link hub/tty-NNN, as a site's boxes
// are their own hardware; stopped when destroyed.
class BoxProcesses
{
public:
    BoxProcesses(const QString &boxsim, const QString &hub, int count, const QStringList &line);
    ~BoxProcesses() { stop(); }
    BoxProcesses(const BoxProcesses &) = delete;
    BoxProcesses &operator=(const BoxProcesses &) = delete;

    // Whether every box has made its link within a minute.
    bool up() const;
    // Ends them and waits, so that their processor time is counted.
    void stop();

private:
    std::vector<std::unique_ptr<QProcess>> boxes;
    QStringList links;
};

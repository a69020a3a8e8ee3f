#pragma once

#include <QString>
#include <QStringList>

#include <limits>

// tova-report's command line.
struct ReportOptions
{
    QStringList inputs; // "-" is standard input
    qint64 since_ms = std::numeric_limits<qint64>::min();
    qint64 until_ms = std::numeric_limits<qint64>::max();
    bool csv = false;
    QString table = QStringLiteral("slots");
    QString unit; // --unit: its label or USB serial; empty: not asked
    bool by_operator = false; // --by operator
    QString chart;

    static constexpr int kLongestCode = 256;

    enum Parsed { Run, Said, Usage };
    // Said: --help or --version was printed; Usage: *problem says why not.
    Parsed parse(const QStringList &arguments, QString *problem);

private:
    // --table names a table, and goes with --csv
    bool check_table(QString *problem) const;
};

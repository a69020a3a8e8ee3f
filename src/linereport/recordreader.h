#pragma once

#include "linereport.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

// Feeds a report the records of any number of inputs: a station's --log
// files and `journalctl -o json`, told apart line by line. A line that
// cannot be read is counted and named, and the reading goes on.
class RecordReader
{
public:
    explicit RecordReader(LineReport &report);

    // Every line of input, named name in what is said of its lines, to its
    // end: a pipe or a FIFO as well as a file. False when reading failed
    // before the end, with the system's words.
    bool read(QIODevice &input, const QString &name, QString *problem = nullptr);

    quint64 records() const { return record_lines; }
    quint64 unreadable() const { return unreadable_lines; }
    // The first unreadable lines, "name:line: why"; the rest only counted.
    const QStringList &named() const { return named_lines; }
    quint64 not_named() const { return unreadable_lines - quint64(named_lines.size()); }

    static constexpr int kNamedAtMost = 20;
    // A record is a few hundred bytes, a journal entry a few thousand.
    static constexpr qint64 kLongestLine = 1 << 20;
    // What one read asks of an input.
    static constexpr int kPieceBytes = 1 << 20;

private:
    void unreadable(const QString &name, quint64 number, const QString &why);

    LineReport &report;
    quint64 record_lines = 0;
    quint64 unreadable_lines = 0;
    QStringList named_lines;
};

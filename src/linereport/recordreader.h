#pragma once

#include "linereport.h"

#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <array>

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

    // Every entry of a journal file (journalfile.cpp). A file that the line
    // server's journal-remote wrote for one station ("station-3.journal",
    // "station-3@….journal~") vouches for that station: the certificate
    // that sent its entries was that station's. A record in it that names
    // another station is counted as the file's, and said (mismatched()).
    // False, with the system's words, when the file cannot be read.
    bool read_journal_file(const QString &path, QString *problem);
    // The station a journal file vouches for by its name; empty for the
    // journal's own files (system, user-1000, remote-HOST).
    static QString station_of_journal_file(const QString &path);

    // "station-3.journal: 2 records say they are station-4's", one a file.
    const QStringList &mismatched() const { return mismatched_files; }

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
    // One line of an input, a record or not; counted on to the report in
    // handfuls, the last of an input by hand_on().
    void take(const QByteArray &line, const QString &name, quint64 number);
    void take(const QJsonObject &entry, const QString &name, quint64 number);
    // Counts what a line turned out to be, its record read into batch[held].
    void settle(LineKind kind, const QString &why, const QString &name, quint64 number);
    void hand_on();

    LineReport &report;
    // records are handed on a few at a time, which the report counts faster
    std::array<BoxRecord, 16> batch;
    int held = 0;
    QString vouched_station; // of the journal file being read
    QHash<QString, quint64> named_otherwise; // the stations its records named instead
    QStringList mismatched_files;
    quint64 record_lines = 0;
    quint64 unreadable_lines = 0;
    QStringList named_lines;
};

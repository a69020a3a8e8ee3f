#pragma once

#include "language.h"
#include "linereport.h"
#include "recordreader.h"

#include <QList>
#include <QString>
#include <QStringList>

// What tova-report prints: tables made from a report, as text for a person
// or as CSV for a spreadsheet.
struct Table
{
    QString title;
    QStringList header;
    QList<QStringList> rows;
    QString align; // a letter a column: l aligned left, r right (figures)
};

namespace report_tables {
// A fault's code, ended in this step (its name, as records have it), in the
// words a station's tile uses ("Wrong model", "Unplugged while writing"), in
// English or the language given; a code this version does not know stands
// for itself.
QString fault_words(
    const QString &code, const QString &step, const Language &language = Language::english());
// The tables --csv --table can give, by name.
QStringList names();
enum class Format { Text, Csv };
// A table by name ("slots": a row per station and per slot); false when
// there is none of that name.
bool table(const LineReport &report, const QString &name, Format format, Table *out);

// The whole report for a person: what was read, then every table.
QString text(const LineReport &report, const RecordReader &reader);
// One table as CSV (RFC 4180), with a header row.
QString csv(const Table &table);
// One table for a person: its title, and its columns aligned.
QString aligned_table(const Table &table);
// Every attempt at one unit, oldest first, from a report that kept its
// rows (LineReport::keep_unit): when, where, who, what was written and how
// it ended, its fault in words.
Table unit_history(const LineReport &report, const QString &code, Format format);

// At most this many rows of the boxes seen more than once in the text.
constexpr int kBoxesInText = 50;
} // namespace report_tables

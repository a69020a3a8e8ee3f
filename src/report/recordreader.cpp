/*
 * Reads an input line by line to its end, gives each record to the report and counts the other
 * lines, so that a bad line does not end the reading.
 */
#include "recordreader.h"

RecordReader::RecordReader(LineReport &report)
    : report(report)
{
}

void RecordReader::read(QIODevice &input, const QString &name)
{
    BoxRecord record;
    QString why;
    quint64 number = 0;
    while (!input.atEnd()) {
        const QByteArray line = input.readLine();
        // Blank lines count here, so a named line has its true place in the input.
        ++number;
        switch (read_line(line, &record, &why)) {
        case LineKind::Record:
            ++record_lines;
            report.add(record);
            break;
        case LineKind::Other:
            if (!line.trimmed().isEmpty())
                ++other_lines;
            break;
        case LineKind::Unreadable:
            ++unreadable_lines;
            // Lines past the limit are still counted, just not named.
            if (named_lines.size() < kNamedAtMost)
                named_lines << QStringLiteral("%1:%2: %3").arg(name).arg(number).arg(why);
            break;
        }
    }
}

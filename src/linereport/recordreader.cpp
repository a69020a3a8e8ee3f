#include "recordreader.h"

#include <QFileDevice>

#include <array>

RecordReader::RecordReader(LineReport &report)
    : report(report)
{
}

bool RecordReader::read(QIODevice &input, const QString &name, QString *problem)
{
    // records are handed on a few at a time, which the report counts faster
    std::array<BoxRecord, 16> records;
    int held = 0;
    const auto hand_on = [&] {
        report.add(records.data(), held);
        held = 0;
    };
    QString why;
    quint64 number = 0;
    // one buffer for every line: it holds the longest line and its end
    QByteArray buffer(int(kLongestLine) + 2, Qt::Uninitialized);
    const auto read_into_buffer = [&] { return input.readLine(buffer.data(), buffer.size()); };
    // to the end that reading finds: a pipe's atEnd() says nothing before its first read
    for (;;) {
        const qint64 size = read_into_buffer();
        if (size <= 0)
            break;
        ++number;
        if (size > kLongestLine && buffer.at(int(size) - 1) != '\n') {
            // no record is this long: the rest of it is passed over unread
            for (qint64 more = size; more > 0 && buffer.at(int(more) - 1) != '\n';)
                more = read_into_buffer();
            unreadable(name, number, QStringLiteral("longer than %1 bytes").arg(kLongestLine));
            continue;
        }
        const QByteArray line = QByteArray::fromRawData(buffer.constData(), int(size));
        switch (read_line(line, &records[held], &why)) {
        case LineKind::Record:
            ++record_lines;
            if (++held == int(records.size()))
                hand_on();
            break;
        case LineKind::Other:
            break;
        case LineKind::Unreadable:
            unreadable(name, number, why);
            break;
        }
    }
    hand_on();
    const auto *file = qobject_cast<const QFileDevice *>(&input);
    if (file && file->error() != QFileDevice::NoError) {
        if (problem)
            *problem = file->errorString();
        return false;
    }
    return true;
}

void RecordReader::unreadable(const QString &name, quint64 number, const QString &why)
{
    ++unreadable_lines;
    if (named_lines.size() < kNamedAtMost)
        named_lines << QStringLiteral("%1:%2: %3").arg(name).arg(number).arg(why);
}

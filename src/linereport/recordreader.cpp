#include "recordreader.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <algorithm>

namespace {
// a person reads why a line was left out, in the report's language
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(report)
};
} // namespace

RecordReader::RecordReader(LineReport &report)
    : report(report)
{
}

void RecordReader::hand_on()
{
    report.add(batch.data(), held);
    held = 0;
}

void RecordReader::take(const QByteArray &line, const QString &name, quint64 number)
{
    QString why;
    settle(read_line(line, &batch[held], &why), why, name, number);
}

void RecordReader::take(const QJsonObject &entry, const QString &name, quint64 number)
{
    QString why;
    settle(read_entry(entry, &batch[held], &why), why, name, number);
}

void RecordReader::settle(LineKind kind, const QString &why, const QString &name, quint64 number)
{
    BoxRecord &record = batch[held];
    switch (kind) {
    case LineKind::Record:
        ++record_lines;
        if (!vouched_station.isEmpty() && record.host != vouched_station) {
            ++named_otherwise[record.host];
            record.host = vouched_station;
        }
        if (++held == int(batch.size()))
            hand_on();
        break;
    case LineKind::Other:
        break;
    case LineKind::Unreadable:
        unreadable(name, number, why);
        break;
    }
}

bool RecordReader::read(QIODevice &input, const QString &name, QString *problem)
{
    quint64 number = 0;
    const auto too_long
        = [&] { unreadable(name, ++number, Say::tr("longer than %1 bytes").arg(kLongestLine)); };
    // a line and its end
    const auto take_line = [&](const char *begin, qint64 size) {
        if (size > kLongestLine + 1) {
            too_long();
            return;
        }
        take(QByteArray::fromRawData(begin, int(size)), name, ++number);
    };
    // Read in large pieces, a pipe as fast as a file, and split here: a
    // line-by-line read of a pipe is a system call per byte. What is held is
    // one piece and the start of the line it ends in, never more.
    QByteArray pending;
    bool passing_over = false; // in a line too long to be a record, said already
    for (;;) {
        const int kept = pending.size();
        pending.resize(kept + kPieceBytes);
        const qint64 got = input.read(pending.data() + kept, kPieceBytes);
        pending.resize(kept + int(std::max<qint64>(got, 0)));
        int from = 0;
        for (int end = pending.indexOf('\n', kept); end >= 0; end = pending.indexOf('\n', from)) {
            if (passing_over)
                passing_over = false;
            else
                take_line(pending.constData() + from, end - from + 1);
            from = end + 1;
        }
        pending.remove(0, from);
        if (!passing_over && pending.size() > kLongestLine) {
            // no record is this long: the rest of it is passed over unread
            too_long();
            passing_over = true;
        }
        if (passing_over)
            pending.clear();
        // to the end that reading finds: a pipe's atEnd() says nothing before its first read
        if (got <= 0)
            break;
    }
    if (!pending.isEmpty())
        take_line(pending.constData(), pending.size()); // the last line, without its end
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

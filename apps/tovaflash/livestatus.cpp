#include "livestatus.h"

#include <QTextStream>

namespace {
const QString kCut = QStringLiteral("...");
constexpr int kIndent = 2;
} // namespace

LiveStatus::LiveStatus(QTextStream &terminal, int columns)
    : terminal(terminal)
    , columns(columns)
{
}

QString LiveStatus::fitted(const Row &row, int columns)
{
    // one column spare: a row that fills the last column makes some terminals wrap
    const int room = columns - 1 - kIndent - row.rest.size();
    QString device = row.device;
    if (device.size() > room)
        device = room > kCut.size() ? kCut + device.right(room - kCut.size()) : QString();
    return (QString(kIndent, QLatin1Char(' ')) + device + row.rest).left(columns - 1);
}

void LiveStatus::show(const QList<Row> &rows, const QString &footer)
{
    clear();
    for (const Row &row : rows)
        terminal << fitted(row, columns) << '\n';
    terminal << footer.left(columns - 1) << '\n';
    shown = rows.size() + 1;
    terminal.flush();
}

void LiveStatus::clear()
{
    if (shown > 0)
        terminal << "\x1b[" << shown << "F\x1b[J"; // up to the block's first row, erase below
    shown = 0;
    terminal.flush();
}

/*
 * Remembers how many rows it last wrote, so that the next block, or other text, can start where
 * the old one began.
 */
#include "livestatus.h"

#include <QTextStream>

LiveStatus::LiveStatus(QTextStream &terminal)
    : terminal(terminal)
{
}

void LiveStatus::show(const QStringList &rows)
{
    clear();
    for (const QString &row : rows)
        terminal << row << '\n';
    shown = rows.size();
    terminal.flush();
}

void LiveStatus::clear()
{
    // Skipped when no rows are shown, because terminals take a count of 0 as 1 and would erase the
    // line above.
    if (shown > 0)
        terminal << "\x1b[" << shown << "F\x1b[J"; // up to the block's first row, erase below
    shown = 0;
    terminal.flush();
}

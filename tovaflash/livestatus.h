#pragma once

#include <QStringList>

class QTextStream;

// A block of rows at the bottom of a terminal, redrawn in place.
class LiveStatus
{
public:
    explicit LiveStatus(QTextStream &terminal);

    void show(const QStringList &rows);
    // Takes the block away, before anything else is written to the terminal.
    void clear();

private:
    QTextStream &terminal;
    int shown = 0;
};

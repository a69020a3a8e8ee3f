#pragma once

#include <QList>
#include <QString>

class QTextStream;

// A block of rows at the bottom of a terminal, redrawn in place. No row is
// wider than the terminal, so none wraps and the block stays in place.
class LiveStatus
{
public:
    struct Row
    {
        QString device; // shortened from the left when the row would not fit
        QString rest;
    };

    LiveStatus(QTextStream &terminal, int columns);
    void show(const QList<Row> &rows, const QString &footer);
    // Takes the block away, before anything else is written to the terminal.
    void clear();

    // The row as it fits in columns: "  DEVICE REST", the device's path cut
    // from the left ("...by-id/usb-Box-if00").
    static QString fitted(const Row &row, int columns);

private:
    QTextStream &terminal;
    const int columns;
    int shown = 0;
};

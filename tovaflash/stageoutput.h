#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

// Standard output as tovaflash uses it: one line at a time, written whole
// and at once. A line that cannot be written (a closed pipe, a full disk, a
// closed stream) is noted once on standard error and never ends or disturbs
// the upgrade.
class StageOutput
{
public:
    // was_open: whether standard output was open when the program started
    explicit StageOutput(bool was_open);

    void line(const QString &text);
    // Text without a line end, as a status line redrawn in place.
    void text(const QString &text);

private:
    void note_lost(const QString &why);

    QFile out;
    bool lost = false;
};

// Standard error, for the progress bar and the failure lines.
QTextStream &error_stream();

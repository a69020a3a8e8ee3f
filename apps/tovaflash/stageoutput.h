#pragma once

#include <QString>
#include <QTextStream>

// Standard output as tovaflash uses it: one line at a time, queued whole
// and written as the reader takes it. A line that cannot be written (a
// closed pipe, a full disk, a closed stream) is noted once on standard
// error and never ends or disturbs the upgrade.
class StageOutput
{
public:
    // was_open: whether standard output was open when the program started
    explicit StageOutput(bool was_open);
    // Waits a little for the last lines to be written.
    ~StageOutput();

    void line(const QString &text);
    // Text without a line end, as a status line redrawn in place.
    void text(const QString &text);

private:
    bool noted_failure();
    void note_lost(const QString &why);

    bool lost = false;
};

// Standard error, for the progress bar and the failure lines; queued as
// standard output is. Flush it to hand over what was written.
QTextStream &error_stream();

// At the end: waits a moment for both streams, and says how many lines a
// reader who did not keep up has lost.
void finish_output();

#pragma once

#include "phrase.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// What the programs need from the operating system for their files,
// streams, signals and limits. The erase notes, the journal, the USB slots,
// hot-plug, systemd's notify and the output queue call the system
// themselves, each for what it alone does.
namespace platform {

// A file read whole, but never more than a bound.
struct BoundedRead
{
    bool ok = false; // a regular file, no larger than the bound, read whole
    Phrase problem; // why not, in a few words
    bool too_large = false;
    QByteArray bytes;
};

// Reads the regular file at path, refusing anything else (a FIFO, a device,
// a directory) before opening it, and any file larger than max_bytes
// without reading it. Never blocks on a FIFO or a device.
BoundedRead read_regular_file(const QString &path, qint64 max_bytes);
// The same of a file in a folder opened already, never through a symbolic link.
BoundedRead read_own_file(int dir_fd, const QByteArray &name, qint64 max_bytes);

// Opens a regular file, a pipe or a FIFO for reading and returns its
// descriptor; a device, a directory or a socket is refused before it is
// opened (a serial port opened has effects of its own). -1, with why.
int open_stream(const QString &path, Phrase *problem);

// Standard input, output and error that were closed at start are opened on
// the null device, so no port or file opened later takes their place.
// Returns true when standard output was open.
bool keep_standard_streams();

// Writing to a closed pipe, or past a limit on file sizes, fails with an
// error instead of ending the program.
void ignore_write_signals();

// Whether standard output (1) or standard error (2) is a terminal.
bool is_terminal(int stream);
// The width of the terminal on fd, or 80 when it does not say.
int terminal_columns(int fd);

// Writes all of bytes to fd, as many writes as it takes. False, with errno
// (ENOSPC for a write that took nothing), when it could not.
bool write_all(int fd, const QByteArray &bytes);

// Why path cannot take appended lines: it is not a regular file (a FIFO, a
// device, a directory), or none can be created there. Empty when it can.
// Opens nothing that could block.
Phrase append_problem(const QString &path);

// Appends line to the regular file at path, opened anew (so a file renamed
// or deleted meanwhile is created again), in one write, and syncs it. Whole
// or not at all: a short write is undone. A file that does not end with a
// line end gets one first. False, with the reason, when it was not written.
// Stations that share a log take turns through its lock (flock), each
// waiting at most kAppendLockMs.
bool append_line(const QString &path, const QByteArray &line, Phrase *problem);
inline constexpr int kAppendLockMs = 2000;

// Why the file at path cannot be replaced whole by replace_file(): it is
// not a regular file (a device, a FIFO, a socket, a directory, or a link to
// one), or its folder cannot be used. Empty when it can. Opens nothing.
Phrase replace_problem(const QString &path);

// Replaces the regular file at path (or the one a link there leads to) by
// bytes: written to a new file in the same folder, synced, then renamed over
// it, so that a reader sees the old file or the new one, whole. Anything
// that is not a regular file is never replaced. False, with why, leaving
// the old file as it was.
bool replace_file(const QString &path, const QByteArray &bytes, mode_t mode, Phrase *problem);

// Raises the limit on open files to the most the system allows this process.
void raise_open_file_limit();
// The windows draw without OpenGL: Qt's X11 platform is told not to load
// its GL integration, which only costs start-up time, unless the user chose one.
// Call before the application object is made.
void skip_gl_integration();

// How many files this process may have open at once.
int open_file_limit();
// How many it has open now.
int open_descriptors();

} // namespace platform

// Delivers the requests to stop that a program gets from outside (SIGINT,
// SIGTERM and, where it exists, SIGHUP) as a signal in the event loop. The
// handler itself only writes a byte to a socket pair. One at a time.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    // "SIGINT", "SIGTERM", ...
    static QString name(int signal_number);

Q_SIGNALS:
    void received(int signal_number);

private:
    void read_pending_signal();
};

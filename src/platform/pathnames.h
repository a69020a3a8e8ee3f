#pragma once

#include <QByteArray>
#include <QString>

// Path names as the system has them: bytes, most often UTF-8, but not
// always. A byte that is not part of valid UTF-8 is carried in a QString as
// the lone surrogate U+DC80 + (byte - 0x80), so every name survives the trip
// into Qt and back, byte for byte.
namespace pathnames {

QString from_bytes(const QByteArray &bytes);
QByteArray to_bytes(const QString &name);

// Whether the name holds bytes that are not UTF-8.
bool has_raw_bytes(const QString &name);

// The name as a path from the root: a relative one is taken from the
// working folder, exactly as given ("pts/10" in /tmp is "/tmp/pts/10",
// never "/dev/pts/10"). Empty when the working folder cannot be read.
QString absolute(const QString &name);

// Where the name leads: each link in turn read (at most 40) and its target
// taken from the link's folder, the result cleaned of "." and "..". Links
// among the folders on the way are left as they are. The name itself
// when it is no link; empty when a link cannot be read.
QString followed(const QString &name);

// The name as UTF-8 text: each byte that is not UTF-8 as the four
// characters \xNN, and a backslash of the name's own as \\, so that two
// names never make one text. For records, which are JSON and must be valid
// UTF-8, and for labels.
QString as_text(const QString &name);

// The name for a line on a terminal: as_text, and control characters shown
// as \n, \t or \xNN, so that no name splits a line or moves the cursor.
QString printable(const QString &name);

// The name as_text() made this text of: each \xNN its byte again, and each
// pair of backslashes one backslash.
QString from_text(const QString &text);

// Any text for a terminal or a spreadsheet: C0 and C1 control characters
// and DEL as \n, \t, \r or \xNN, and a byte that is not UTF-8 as \xNN;
// everything else as it is.
QString terminal_text(const QString &text);

} // namespace pathnames

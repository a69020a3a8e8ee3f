#pragma once

#include <QList>
#include <QString>

// A station's list of images, one per model, as sha256sum writes it: a
// line for each image, its SHA-256 in hex, a space, a space or '*', and its
// path, relative to the list's own folder. Blank lines and lines that begin
// with '#' are skipped. A release team makes it with
//   sha256sum TovaApp-A.bin TovaApp-B.bin > catalogue
// and may sign it.
namespace cataloguefile {

struct Entry
{
    QString path; // from /, or from the working folder as the list gave it
    QString sha256; // lower-case hex
};

// Reads the list at path. False, with a one-line reason naming the file
// and the line, when it cannot be read or a line is not of that form.
bool read(const QString &path, QList<Entry> *entries, QString *problem);

} // namespace cataloguefile

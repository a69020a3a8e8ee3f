#pragma once

#include "phrase.h"

#include <QByteArray>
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

// Reads a small file whole, once: the list, its signature, a key. False,
// with a one-line reason naming the file, when it cannot.
bool read_small_file(const QString &path, QByteArray *bytes, Phrase *problem);
// The images the list at path names, from its bytes as read. False, with
// a one-line reason naming the file and the line, for a line not of that
// form, or a list that names none.
bool parse(const QString &path, const QByteArray &bytes, QList<Entry> *entries, Phrase *problem);

} // namespace cataloguefile

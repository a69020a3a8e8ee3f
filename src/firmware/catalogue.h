#pragma once

#include "firmwareimage.h"
#include "phrase.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The images a station may write, one per model: the box's reported
// identity chooses among them. Each image was read and checked once.
namespace firmware {

struct CatalogueImage
{
    QString name; // the path given, or the built-in image's resource path
    QByteArray raw; // the file's bytes
    QString sha256; // of raw, lower-case hex
    PreparedImage prepared; // what is written, and the identity it is for
};

class Catalogue
{
public:
    // Prepares raw and adds it. False, with a one-line reason naming both
    // images, when it cannot be prepared or another image is for the same
    // identity already.
    bool add(const QString &name, const QByteArray &raw, Phrase *problem);

    // Where the image for this identity is in images(), or -1.
    int index_of(const QByteArray &identity) const;
    const QVector<CatalogueImage> &images() const { return entries; }
    bool isEmpty() const { return entries.isEmpty(); }

private:
    QVector<CatalogueImage> entries;
};

} // namespace firmware

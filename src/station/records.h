#pragma once

#include "result.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

// What every record names of the image that was written.
struct ImageFacts
{
    QString name; // the path given, or the built-in image's resource path
    QString sha256; // of the file's bytes, in hex
    QString identity; // the identity bytes, printable ones as text
};

ImageFacts describe_image(const QString &name, const QByteArray &bytes);

// --log FILE: one JSON object a line, appended and made durable as each box
// ends, so a crash or a power cut loses at most the line being written.
class RecordLog
{
public:
    // False, with the reason, when the file cannot be opened for appending.
    bool open(const QString &path, QString *problem);
    void set_image(const ImageFacts &facts) { image = facts; }

    // A line that cannot be written whole and synced is said once on
    // standard error; the upgrades go on.
    void append(const Result &result);

    static QByteArray json_line(const Result &result, const ImageFacts &image);

private:
    QFile file;
    ImageFacts image;
    bool failed = false;
};

#pragma once

#include "upgradejob.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The built-in image, read from the program's resources.
QByteArray release_image();

// A small image that passes the release check: a vector table, filler with
// 0xA5 bytes in it, the info pointer at offset 52, markers "MARK" and the
// given 13 identity bytes. At least 72 bytes.
QByteArray small_image(
    int size, int info_offset, const QByteArray &identity = QByteArrayLiteral("IDENT-0123456"));

// What the box's flash must hold after an upgrade, worked out by hand:
// markers set to 0xFF, zeros up to a whole number of 128-byte blocks.
QByteArray prepared_by_hand(const QByteArray &raw, int info_offset);

// Where the info block of an image lies: its word at offset 52 less 0x08004000.
int info_offset_of(const QByteArray &raw);

// True while the program carries the stand-in image rather than a release.
bool is_stand_in(const QByteArray &raw);

// Little-endian bytes of a word, and the sum of data read as such words.
QByteArray le32(quint32 value);
quint32 sum_of_words(const QByteArray &data);

// Writes bytes to a file in dir and returns its path.
QString write_file(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
// A shell script in dir, its lines after "#!/bin/sh", that only its owner
// may run (a line's MES client, say); its path, or empty when it cannot be made.
QString write_script(const QTemporaryDir &dir, const QString &name, const QByteArray &lines);

// The small image most tests upgrade with, in a file of its own: 1000 bytes,
// 8 blocks once padded, its info block at 600. An upgrade with it takes
// about a second and a half, most of it the box's info pause.
struct SmallImageFile
{
    static constexpr int kSize = 1000;
    static constexpr int kInfo = 600;
    static constexpr int kBlocks = 8;

    SmallImageFile();

    // What a station's tests upgrade with: this image, with fast reads.
    UpgradeJob job() const;

    QTemporaryDir dir;
    QByteArray bytes;
    QString path;
};

// An image whose write step takes over four seconds with standard reads:
// 8000 bytes, 63 blocks once padded, its info block at 600. Time enough to
// send a program signals while it writes.
struct WritingImageFile
{
    static constexpr int kSize = 8000;
    static constexpr int kInfo = 600;

    WritingImageFile();

    QTemporaryDir dir;
    QByteArray bytes;
    QString path;
};

/*
 * Builds the firmware images, scripts and jobs that tests feed to a station, and computes what a
 * box should hold afterwards. The image helpers share one layout: the word at offset 52 is a flash
 * address, and taking away 0x08004000 gives the info block's offset. Checksums and expected
 * contents are worked out here byte by byte, so a test can compare them with the program's
 * results.
 */
#include "testimage.h"

#include "builtinimage.h"

#include <QFile>
#include <QTemporaryDir>

static void init_resources()
{
    // The macro declares a function of its own, so it has to be used outside any namespace.
    Q_INIT_RESOURCE(background);
}

QByteArray release_image()
{
    init_resources();
    QByteArray built_in;
    Phrase problem;
    return load_built_in_image(&built_in, &problem) ? built_in : QByteArray();
}

QByteArray small_image(int size, int info_offset, const QByteArray &identity)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char(i % 7 == 3 ? 0xA5 : (i * 37 + 11) & 0xFF);
    auto put = [&image](int offset, quint32 word) {
        for (int i = 0; i < 4; ++i)
            image[offset + i] = char(word >> (8 * i));
    };
    put(0, 0x20001000u); // initial stack pointer
    put(4, 0x08004041u); // reset handler, Thumb
    // With an info block at 600 this word is 0x08004258. The fixed words and the markers go in
    // after the filler, which would otherwise overwrite them.
    put(52, 0x08004000u + quint32(info_offset));
    image.replace(info_offset, 4, "MARK");
    image.replace(info_offset + 4, identity.size(), identity);
    return image;
}

QByteArray prepared_by_hand(const QByteArray &raw, int info_offset)
{
    QByteArray prepared = raw;
    prepared.replace(info_offset, 4, QByteArray(4, char(0xFF)));
    // 1000 bytes grow to 1024, which is 8 blocks; a size that is already a multiple of 128 stays
    // as it is.
    while (prepared.size() % 128 != 0)
        prepared.append('\0');
    return prepared;
}

QString write_file(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QString write_script(const QTemporaryDir &dir, const QString &name, const QByteArray &lines)
{
    const QString path = write_file(dir, name, "#!/bin/sh\n" + lines);
    // The owner needs read permission too, since the shell opens the script to run it.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner) ? path : QString();
}

int info_offset_of(const QByteArray &raw)
{
    quint32 word = 0;
    for (int i = 3; i >= 0; --i)
        word = word << 8 | quint8(raw[52 + i]);
    return int(word - 0x08004000u);
}

bool is_stand_in(const QByteArray &raw)
{
    // The size is compared first, so that info_offset_of, which reads up to byte 55, is not called
    // on a shorter image.
    return raw.size() == 47080 && info_offset_of(raw) == 45652
        && raw.mid(45652 + 4, 13) == "KalvoTovaV1.7";
}

QByteArray le32(quint32 value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char(value >> (8 * i)));
    return bytes;
}

quint32 sum_of_words(const QByteArray &data)
{
    quint32 sum = 0;
    // One to three bytes left over at the end are not added, and the sum wraps at 32 bits. The
    // quint8 casts keep bytes from 0x80 up from being sign-extended.
    for (int i = 0; i + 4 <= data.size(); i += 4)
        sum += quint8(data[i]) | quint8(data[i + 1]) << 8 | quint8(data[i + 2]) << 16
            | quint32(quint8(data[i + 3])) << 24;
    return sum;
}

SmallImageFile::SmallImageFile()
    : bytes(small_image(kSize, kInfo))
    , path(write_file(dir, QStringLiteral("small.bin"), bytes))
{
}

UpgradeJob SmallImageFile::job() const
{
    UpgradeJob job;
    job.image_name = path;
    job.image = bytes;
    job.fast_reads = true;
    return job;
}

WritingImageFile::WritingImageFile()
    : bytes(small_image(kSize, kInfo))
    , path(write_file(dir, QStringLiteral("writing.bin"), bytes))
{
}

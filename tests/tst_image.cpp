/*
 * Checks how a raw firmware image is turned into the bytes to be written, which images are
 * refused, and how images are collected by model. The tests share one layout: the word at offset
 * 52 holds the absolute address of an info block, which is four marker bytes followed by a 13-byte
 * identity. Preparing an image sets the markers to FF and pads the end with zeros to a multiple of
 * 128. Inputs are either the image built in as a resource or small ones made by small_image() with
 * a chosen size and info offset.
 */
#include "catalogue.h"
#include "firmwareimage.h"
#include "testimage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QResource>
#include <QTest>

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name, so the two must be renamed together.
class TestImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resource_is_the_release_file_uncompressed();
    void stand_in_image();
    void prepare_data();
    void prepare();
    void word_sum_covers_markers_and_padding();
    void unusable_images_data();
    void unusable_images();
    void release_check_data();
    void release_check();
    void identity_text_data();
    void identity_text();
    void catalogue_takes_one_image_per_model_data();
    void catalogue_takes_one_image_per_model();
};

void TestImage::resource_is_the_release_file_uncompressed()
{
    QFile source(QStringLiteral(RELEASE_IMAGE_PATH));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(release_image(), source.readAll());
    QCOMPARE(QResource(QStringLiteral(":/bg/TovaApp.bin")).compressionAlgorithm(),
        QResource::NoCompression);
}

void TestImage::stand_in_image()
{
    const QByteArray raw = release_image();
    // The numbers below fit one particular image, so the test skips itself when another is built
    // in.
    if (!is_stand_in(raw))
        QSKIP("a release image has replaced the stand-in");
    firmware::PreparedImage prepared;
    Phrase problem;
    QVERIFY(firmware::prepare(raw, firmware::kAppAddress, &prepared, &problem));
    // The pointer is an address, not an offset: 0x0800F254 less the load address 0x08004000 is
    // 0xB254, or 45652, where the markers are read below.
    QCOMPARE(firmware::read_u32(raw, 52), 0x0800F254u);
    // 47080 leaves 104 over a multiple of 128, so 24 bytes of padding make 47104, which is 368
    // blocks.
    QCOMPARE(prepared.data.size(), 47080 + 24);
    QCOMPARE(prepared.data.size() / 128, 368);
    QCOMPARE(prepared.identity, QByteArrayLiteral("KalvoTovaV1.7"));
    // The raw markers must not be FF yet, or preparing the image would change nothing there.
    QVERIFY(raw.mid(45652, 4) != QByteArray(4, char(0xFF)));
}

void TestImage::prepare_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<int>("info_offset");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QByteArray>("identity");
    const QByteArray built_in = release_image();
    const int info = info_offset_of(built_in);
    // The outer % 128 turns a padding of 128 into 0 when the size is already a multiple.
    QTest::newRow("built-in") << built_in << info << (128 - built_in.size() % 128) % 128
                              << built_in.mid(info + 4, 13);
    QTest::newRow("multiple of 128: none")
        << small_image(1024, 700) << 700 << 0 << QByteArrayLiteral("IDENT-0123456");
    QTest::newRow("one past a block: 127")
        << small_image(129, 60) << 60 << 127 << QByteArrayLiteral("IDENT-0123456");
    // 83 + 4 + 13 is exactly 100, the last position at which the info block still fits.
    QTest::newRow("identity ends the image")
        << small_image(100, 83) << 83 << 28 << QByteArrayLiteral("IDENT-0123456");
}

void TestImage::prepare()
{
    QFETCH(QByteArray, raw);
    QFETCH(int, info_offset);
    QFETCH(int, padding);
    QFETCH(QByteArray, identity);

    firmware::PreparedImage prepared;
    Phrase problem;
    QVERIFY2(firmware::prepare(raw, firmware::kAppAddress, &prepared, &problem),
        qPrintable(problem.english()));
    QCOMPARE(prepared.data.size(), raw.size() + padding);
    QCOMPARE(prepared.data.size() % 128, 0);
    QCOMPARE(prepared.data.mid(info_offset, 4), QByteArray(4, char(0xFF)));
    QCOMPARE(prepared.data.right(padding), QByteArray(padding, '\0'));
    QCOMPARE(prepared.identity, identity);
    // Comparing the whole buffer also catches a byte changed outside the markers and the padding
    // checked above.
    QCOMPARE(prepared.data, prepared_by_hand(raw, info_offset));
}

void TestImage::word_sum_covers_markers_and_padding()
{
    // the markers become FF FF FF FF; the last byte shares its word with padding
    QByteArray raw = small_image(129, 60);
    raw.replace(0, 4, QByteArray(4, '\0'));
    QByteArray expected = raw;
    expected.replace(60, 4, QByteArray(4, char(0xFF)));
    expected.append(QByteArray(127, '\0'));

    firmware::PreparedImage prepared;
    Phrase problem;
    QVERIFY(firmware::prepare(raw, firmware::kAppAddress, &prepared, &problem));
    QCOMPARE(firmware::word_sum(prepared.data), sum_of_words(expected));
    // Setting the markers changes the sum, so a sum taken over the raw image cannot stand for the
    // prepared one.
    QVERIFY(firmware::word_sum(prepared.data) != firmware::word_sum(raw));
}

void TestImage::unusable_images_data()
{
    QTest::addColumn<QByteArray>("raw");
    QByteArray pointing_low = small_image(200, 60);
    pointing_low.replace(52, 4, QByteArray::fromHex("00 00 00 08")); // 0x08000000
    QTest::newRow("empty") << QByteArray();
    // The pointer takes up bytes 52 to 55, so 56 bytes are the least that can hold it.
    QTest::newRow("55 bytes") << small_image(200, 60).left(55);
    // The block at 60 needs 4 + 13 bytes and ends at 77; 76 cuts off the last identity byte.
    QTest::newRow("identity one byte past the end") << small_image(200, 60).left(76);
    QTest::newRow("pointer below the application") << pointing_low;
    // Adding the block's 17 bytes to 0xFFFFFFFF in 32 bits would wrap to 0x10, so this row guards
    // the range check against overflow.
    QByteArray pointing_far = small_image(200, 60);
    pointing_far.replace(52, 4, QByteArray::fromHex("FF FF FF FF"));
    QTest::newRow("pointer far outside") << pointing_far;
}

void TestImage::unusable_images()
{
    QFETCH(QByteArray, raw);
    firmware::PreparedImage prepared;
    Phrase problem;
    QVERIFY(!firmware::prepare(raw, firmware::kAppAddress, &prepared, &problem));
    // A refusal must come with a reason, and release_problem() has to refuse the same images.
    QVERIFY(!problem.isEmpty());
    QVERIFY(!firmware::release_problem(raw).isEmpty());
}

void TestImage::release_check_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("usable");
    const QByteArray good = release_image();
    QTest::newRow("built-in image") << good << true;
    // Each call patches its own copy of the good image, four bytes in little-endian order, so a
    // row differs from a usable image in one word only.
    auto with_word = [&good](int offset, const char *le) {
        QByteArray image = good;
        image.replace(offset, 4, QByteArray::fromHex(le));
        return image;
    };
    // A Cortex-M image starts with its initial stack pointer, then its reset handler. 0x08005000
    // is in flash, where a stack cannot be.
    QTest::newRow("stack pointer in flash") << with_word(0, "00 50 00 08") << false;
    // 0x08004200 has bit 0 clear; a Thumb entry address has it set.
    QTest::newRow("reset handler not Thumb") << with_word(4, "00 42 00 08") << false;
    // 0x08020001 is odd as required, but a 47080-byte image loaded at 0x08004000 ends at
    // 0x0800F7E8.
    QTest::newRow("reset handler past the end") << with_word(4, "01 00 02 08") << false;
    // 0x00004201 is odd too, but lies below the load address.
    QTest::newRow("image linked elsewhere") << with_word(4, "01 42 00 00") << false;
    QTest::newRow("markers already erased")
        << with_word(info_offset_of(good), "FF FF FF FF") << false;
    // The pointer at 52 survives the cut, but the block it points to does not.
    QTest::newRow("cut before its info block") << good.left(45000) << false;
}

void TestImage::release_check()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, usable);
    const QString problem = firmware::release_problem(raw).english();
    QVERIFY2(problem.isEmpty() == usable, qPrintable(problem));
}

// Identity bytes as text: one text for each byte sequence
void TestImage::identity_text_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("printable") << QByteArrayLiteral("KalvoTovaV1.7") << "KalvoTovaV1.7";
    QTest::newRow("control byte") << QByteArrayLiteral("A\x0a") << "A\\x0a";
    // The backslash itself is doubled; otherwise these four plain characters would give the same
    // text as the control byte in the row above.
    QTest::newRow("the text of a control byte") << QByteArrayLiteral("A\\x0a") << "A\\\\x0a";
    QTest::newRow("high byte") << QByteArrayLiteral("\xff") << "\\xff";
}

void TestImage::identity_text()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(firmware::identity_text(bytes), text);
}

void TestImage::catalogue_takes_one_image_per_model_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("refused"); // empty: taken
    QTest::newRow("another model")
        << small_image(1000, 600, QByteArrayLiteral("MODEL-B-00002")) << QString();
    // The images differ in size and share only their identity, so it is the identity that makes
    // them duplicates.
    QTest::newRow("the same model, another build")
        << small_image(1200, 600, QByteArrayLiteral("MODEL-A-00001"))
        << QStringLiteral("a.bin and b.bin are both for MODEL-A-00001: give one image per model");
    // Only the start of the message is compared, so this row fixes the file name and leaves the
    // reason open.
    QTest::newRow("no info block") << small_image(1000, 600).left(55) << QStringLiteral("b.bin: ");
}

void TestImage::catalogue_takes_one_image_per_model()
{
    QFETCH(QByteArray, second);
    QFETCH(QString, refused);
    firmware::Catalogue catalogue;
    Phrase problem;
    const QByteArray first = small_image(1000, 600, QByteArrayLiteral("MODEL-A-00001"));
    QVERIFY(catalogue.add(QStringLiteral("a.bin"), first, &problem));
    const bool taken = catalogue.add(QStringLiteral("b.bin"), second, &problem);
    QCOMPARE(taken, refused.isEmpty());
    // A refused image must leave the list as it was, with the first image still in it.
    QCOMPARE(catalogue.images().size(), taken ? 2 : 1);
    if (!taken) {
        QVERIFY2(problem.english().startsWith(refused), qPrintable(problem.english()));
        return;
    }
    QCOMPARE(catalogue.index_of(QByteArrayLiteral("MODEL-A-00001")), 0);
    QCOMPARE(catalogue.index_of(QByteArrayLiteral("MODEL-B-00002")), 1);
    QCOMPARE(catalogue.index_of(QByteArrayLiteral("MODEL-C-00003")), -1);
    // The hash is of the file's bytes as given, 1000 of them here, not of the prepared data padded
    // to 1024.
    QCOMPARE(catalogue.images()[1].sha256,
        QString::fromLatin1(QCryptographicHash::hash(second, QCryptographicHash::Sha256).toHex()));
}

// The test needs no display. The moc include after it is required because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestImage)
#include "tst_image.moc"

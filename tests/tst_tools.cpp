// tovaflash and tova-boxsim as programs, against virtual boxes.

#include "stagelog.h"
#include "testimage.h"
#include "virtualbox.h"

#include <QProcess>
#include <QTest>

#include <csignal>

namespace {
constexpr int kRunMs = 60000;

struct Run
{
    int status = -1;
    QStringList out;
    QString err;
};

Run run_tovaflash(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TOVAFLASH_PATH), arguments);
    Run run;
    if (!process.waitForFinished(kRunMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
} // namespace

class TestTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tovaflash_against_a_box_data();
    void tovaflash_against_a_box();
    void tovaflash_refuses_before_opening_any_port_data();
    void tovaflash_refuses_before_opening_any_port();
    void boxsim_serves_tovaflash();

private:
    SmallImageFile small;
};

void TestTools::initTestCase()
{
    QVERIFY(small.dir.isValid());
}

void TestTools::tovaflash_against_a_box_data()
{
    QTest::addColumn<BoxFaults>("faults");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<QString>("says");

    QTest::newRow("good upgrade") << BoxFaults() << 0 << clean_stages(SmallImageFile::kBlocks)
                                  << QString();
    BoxFaults other;
    other.identity = QByteArrayLiteral("SOMEONE-ELSE!");
    QTest::newRow("other identity")
        << other << 1 << QStringList {"info 6", "ans 0"} << "info failed";
    BoxFaults silent;
    silent.silent = true;
    QTest::newRow("no box answers") << silent << 1 << QStringList {"found 2", "ans 0"} << "dialout";
}

void TestTools::tovaflash_against_a_box()
{
    QFETCH(BoxFaults, faults);
    QFETCH(int, status);
    QFETCH(QStringList, tail);
    QFETCH(QString, says);

    VirtualBox box(small.bytes, faults);
    QVERIFY(box.start());
    const Run run = run_tovaflash(
        {"--port", "/nonexistent/ttyTOVA", "--port", box.device_path(), "--image", small.path});
    QCOMPARE(run.status, status);
    QCOMPARE(run.out.mid(run.out.size() - tail.size()), tail);
    if (status == 0) {
        QCOMPARE(run.out, clean_stages(SmallImageFile::kBlocks));
        QCOMPARE(box.flash(VirtualBox::kFlashBase, 1024),
            prepared_by_hand(small.bytes, SmallImageFile::kInfo));
        QVERIFY(run.err.isEmpty()); // no bar when standard error is no terminal
    } else {
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(says), qPrintable(run.err));
    }
}

void TestTools::tovaflash_refuses_before_opening_any_port_data()
{
    QTest::addColumn<QStringList>("arguments"); // the box's device is added to them
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::newRow("image too short") << QStringList {"--image", "short.bin"} << 2 << "short.bin";
    QTest::newRow("image missing") << QStringList {"--image", "missing.bin"} << 2 << "cannot read";
    QTest::newRow("unknown option") << QStringList {"--baud", "9600"} << 2 << "baud";
    QTest::newRow("stray argument") << QStringList {"now"} << 2 << "now";
    QTest::newRow("help") << QStringList {"--help"} << 0 << QString();
}

void TestTools::tovaflash_refuses_before_opening_any_port()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);

    write_file(small.dir, QStringLiteral("short.bin"), small.bytes.left(60));
    for (QString &argument : arguments)
        if (argument.endsWith(QLatin1String(".bin")))
            argument = small.dir.filePath(argument);
    VirtualBox box(small.bytes);
    QVERIFY(box.start());
    const Run run = run_tovaflash(QStringList {"--port", box.device_path()} + arguments);
    QCOMPARE(run.status, status);
    QVERIFY(box.frames().empty());
    if (status == 0) {
        QVERIFY(run.out.join('\n').contains(QLatin1String("--port <DEVICE>")));
        QVERIFY(run.out.join('\n').contains(QLatin1String("--image <FILE>")));
    } else {
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
    }
}

void TestTools::boxsim_serves_tovaflash()
{
    QProcess boxsim;
    boxsim.start(QStringLiteral(BOXSIM_PATH), {"--image", small.path});
    QVERIFY(boxsim.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return boxsim.canReadLine(); }, 10000));
    const QString device = QString::fromUtf8(boxsim.readLine()).trimmed();
    QVERIFY2(device.startsWith(QLatin1String("/dev/")), qPrintable(device));

    const Run run = run_tovaflash({"--port", device, "--image", small.path});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, clean_stages(SmallImageFile::kBlocks));

    ::kill(pid_t(boxsim.processId()), SIGTERM);
    QVERIFY(boxsim.waitForFinished(10000));
    QCOMPARE(boxsim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(boxsim.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestTools)
#include "tst_tools.moc"

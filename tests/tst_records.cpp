// The log of records: every record whole or absent, every loss counted, and
// the log's path taken anew for each record.

#include "records.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
Result upgraded(const QString &device)
{
    Result result;
    result.device = device;
    result.outcome = Outcome::Upgraded;
    result.start = QDateTime::currentDateTimeUtc();
    return result;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Lowers this process's limit on file sizes for a while, as a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lower = saved;
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved {};
};
} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_are_whole_or_absent_data();
    void records_are_whole_or_absent();
    void only_a_regular_file_is_a_log_data();
    void only_a_regular_file_is_a_log();
};

void TestRecords::records_are_whole_or_absent_data()
{
    QTest::addColumn<QByteArray>("before"); // what the file held
    QTest::addColumn<QString>("meanwhile"); // what happens between two records
    QTest::addColumn<QByteArray>("kept"); // the start of the file after both
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("lost");

    QTest::newRow("appended to what is there")
        << QByteArray("{\"earlier\":1}\n") << "" << QByteArray("{\"earlier\":1}\n") << 3 << 0;
    QTest::newRow("a torn last line is ended first")
        << QByteArray("{\"torn\":") << "" << QByteArray("{\"torn\":\n{") << 3 << 0;
    QTest::newRow("renamed away: created again")
        << QByteArray() << "rename" << QByteArray("{") << 1 << 0;
    QTest::newRow("deleted: created again")
        << QByteArray() << "delete" << QByteArray("{") << 1 << 0;
    QTest::newRow("full: the second record is absent, not torn")
        << QByteArray() << "full" << QByteArray("{") << 1 << 1;
}

void TestRecords::records_are_whole_or_absent()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, meanwhile);
    QFETCH(QByteArray, kept);
    QFETCH(int, lines);
    QFETCH(int, lost);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.jsonl"));
    if (!before.isEmpty())
        write(path, before);
    RecordLog log;
    QString problem;
    QVERIFY2(log.open(path, &problem), qPrintable(problem));
    QVERIFY2(log.append(upgraded("/dev/a"), &problem), qPrintable(problem));
    bool second = false;
    if (meanwhile == QLatin1String("rename")) {
        QVERIFY(QFile::rename(path, dir.filePath(QStringLiteral("day-1.jsonl"))));
    } else if (meanwhile == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else if (meanwhile == QLatin1String("full")) {
        const FileSizeLimit limit(rlim_t(QFileInfo(path).size() + 10));
        second = log.append(upgraded("/dev/b"), &problem);
        QVERIFY(!problem.isEmpty());
    }
    if (meanwhile != QLatin1String("full"))
        second = log.append(upgraded("/dev/b"), &problem);
    QCOMPARE(second, lost == 0);
    QCOMPARE(log.lost(), lost);

    const QByteArray text = contents(path);
    QVERIFY2(text.startsWith(kept), text.constData());
    QVERIFY2(text.endsWith('\n'), text.constData());
    QCOMPARE(text.count('\n'), lines);
}

void TestRecords::only_a_regular_file_is_a_log_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("a new file") << "new" << QString();
    QTest::newRow("a FIFO, which could block") << "fifo"
                                               << "is a FIFO, not a regular file";
    QTest::newRow("a device") << "device"
                              << "is a device, not a regular file";
    QTest::newRow("a directory") << "directory"
                                 << "is a directory, not a regular file";
    QTest::newRow("a folder that is not there") << "nowhere"
                                                << "No such file or directory";
}

void TestRecords::only_a_regular_file_is_a_log()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("log.jsonl"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/full");
    else if (kind == QLatin1String("directory"))
        path = dir.path();
    else if (kind == QLatin1String("nowhere"))
        path = dir.filePath(QStringLiteral("nowhere/log.jsonl"));

    RecordLog log;
    QString problem;
    QCOMPARE(log.open(path, &problem), says.isEmpty());
    QVERIFY2(problem.contains(says), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"

#pragma once

#include "failurestreaks.h"
#include "recordlog.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <tuple>

class Station;

// --metrics FILE: the station's state in the Prometheus text format, for
// node_exporter's textfile collector: boxes by result, fault and slot,
// upgrades running, ports waiting, each slot's failures in a row, the time
// of the last result, the image and the version. Written whole, by write
// and rename, at most once a second and at the end; the station serves
// nothing itself.
class MetricsFile : public QObject
{
    Q_OBJECT

public:
    // Counts each record the log makes, from now on, and names the log's image.
    MetricsFile(const Station &station, RecordLog &log, const QString &path, const QString &program,
        QObject *parent = nullptr);
    // The last figures, at the end.
    ~MetricsFile() override;

    // The file of a front end, written once at once; none when no path is
    // given, or, with why, when it cannot be written.
    static std::unique_ptr<MetricsFile> open(const Station &station, RecordLog &log,
        const QString &path, const QString &program, QString *problem);

    // Writes the file now; false, with why, when it cannot be written.
    bool write(QString *problem = nullptr);
    // Counts one port that ended; the file follows within a second.
    void count(const Record &record);
    // The text as it would be written now.
    QByteArray text() const;

    static constexpr int kLeastGapMs = 1000;

private:
    void soon();

    const Station &station;
    const QString path;
    const ImageFacts image;
    const QString program;
    const qint64 started; // seconds since the epoch
    // by result, fault and slot
    QMap<std::tuple<QString, QString, QString>, quint64> boxes;
    FailureStreaks streaks; // by slot
    qint64 last_result_ms = 0;
    QTimer pending;
    bool trouble_said = false;
};

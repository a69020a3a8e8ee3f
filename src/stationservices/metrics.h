#pragma once

#include "failurestreaks.h"
#include "recordlog.h"
#include "timeouts.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Station;

// --metrics FILE: the station's state in the Prometheus text format, for
// node_exporter's textfile collector. Every counter a slot can move is in
// the file at 0 from the moment the slot is known, so that increase() sees
// its first box: the station's ends by result, each slot's ends by result,
// the faults by code. Beside them each slot's failures in a row and its
// last result, upgrades running, ports waiting, the times of the start and
// of the last result, tova_info naming the station and its image, and for
// each image the station holds (one per model) its facts and its boxes by
// result.
// Written whole, by write and rename, at most once a second. At the end of a
// station that watches, the file says only tova_up 0, so that no count
// looks live once it has stopped; a run through its ports (every port, one
// search) leaves its final counts with tova_up 0 and when it ended. The
// station serves nothing itself.
class MetricsFile : public QObject
{
    Q_OBJECT

public:
    // Counts each record the log makes, from now on, and names the log's
    // station and image.
    MetricsFile(const Station &station, RecordLog &log, const QString &path, const QString &program,
        QObject *parent = nullptr);
    // Leaves the file of a stopped station, or of a finished run.
    ~MetricsFile() override;

    // The file of a front end, written once at once; none when no path is
    // given, or, with why, when it cannot be written.
    static std::unique_ptr<MetricsFile> open(const Station &station, RecordLog &log,
        const QString &path, const QString &program, Phrase *problem);
    // What a station that is not running leaves: tova_up 0 and nothing that
    // counts. Written by the service's stop when the station could not.
    static QByteArray stopped_text();
    static bool write_stopped(const QString &path, Phrase *problem);

    // A slot the station knows before it has a box: its counts start at 0
    // now. label: the bench plan's name for it, when it has one.
    void add_slot(const QString &slot, const QString &label = QString());
    // Writes the file now; false, with why, when it cannot be written.
    bool write(Phrase *problem = nullptr);
    // Counts one port that ended; the file follows within a second.
    void count(const Record &record);
    // Figures of the station's own from another part of it (its messages to
    // the line), whole lines of the text format, written after the counts
    // while the station runs; changed() when they change.
    void add_lines(std::function<QByteArray()> lines);
    void changed() { soon(); }
    // The text as it would be written now.
    QByteArray text(bool running = true) const;
    // What a finished run through its ports leaves: its counts, tova_up 0
    // and tova_end_time_seconds.
    QByteArray finished_text() const;

    static constexpr int kLeastGapMs = timeouts::kMetricsGapMs;
    static constexpr int kOutcomes = 4;

private:
    void write_identity(QByteArray &out) const;
    std::vector<std::function<QByteArray()>> more_lines;
    void write_counts(QByteArray &out) const;
    struct SlotCounts
    {
        std::array<quint64, kOutcomes> ends {};
        std::optional<Outcome> last;
        QString label; // the bench plan's name for the slot; empty: none
    };

    void soon();

    const Station &station;
    const QString path;
    const ImageFacts image; // the one image; none with images for several models
    struct ImageCounts
    {
        ImageFacts facts;
        std::array<quint64, kOutcomes> ends {};
    };
    QMap<QString, ImageCounts> by_image; // by its name
    const QString program;
    const QString station_name;
    const qint64 started; // seconds since the epoch
    std::array<quint64, kOutcomes> ends {}; // the station's, by result
    QMap<QString, SlotCounts> by_slot;
    QMap<QString, quint64> faults; // by code
    FailureStreaks streaks; // by slot
    qint64 last_result_ms = 0;
    QTimer pending;
    bool trouble_said = false;
    bool wrote = false; // once: the file is ours, and says stopped at the end
};

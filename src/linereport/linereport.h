#pragma once

#include "boxcount.h"
#include "boxrecord.h"
#include "growingarray.h"
#include "hashset64.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <limits>

// Boxes counted by their results.
struct Tally
{
    quint64 upgraded = 0;
    quint64 failed = 0;
    quint64 no_box = 0;
    quint64 stopped = 0;
    // when the last of them began; kNoTime before the first
    static constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();
    qint64 last_ms = kNoTime;

    void add(Outcome result, qint64 time_ms);
    quint64 total() const { return upgraded + failed + no_box + stopped; }
    // upgraded / (upgraded + failed), as the station shows it; -1 with none
    double yield() const;
};

// The records of a line of stations, counted: per station, per slot, per
// hour, the faults, the boxes seen more than once and the images. Each
// record is counted once, however many times it is read (from a station's
// file and from the journal, or sent twice by the journal's uploader).
class LineReport
{
public:
    // Records that began before since_ms or from until_ms on are passed over.
    explicit LineReport(qint64 since_ms = std::numeric_limits<qint64>::min(),
        qint64 until_ms = std::numeric_limits<qint64>::max());

    // Keeps each record counted as a row, for a table of them all; before the first add().
    void keep_rows() { keeping_rows = true; }
    // Keeps as rows only the attempts at one unit: the records whose label
    // or USB serial is code; before the first add().
    void keep_unit(const QString &code)
    {
        keeping_rows = true;
        unit = code;
    }
    void add(const BoxRecord &record) { add(&record, 1); }
    void add(const BoxRecord *records, int count);
    // Orders what add() gathered; call once, after the last add().
    void finish();

    struct Place
    {
        QString host;
        QString slot;
        QString label; // the bench plan's name for the slot, its latest; empty: none
    };
    // The slot as a person looks for it: its place, and its label where it has one.
    static QString place_text(const Place &place);
    struct Fault
    {
        QString code;
        // its words, as a tile says them: one code may have two, as a
        // line closed while writing is a box unplugged
        QString words;
        QString step; // of one of its records: the words are the same in any language
        quint64 count = 0;
        QString reason; // one of its records' words
        Place most_at; // the slot that had it most
        quint64 most_count = 0;
    };
    struct BoxAgain
    {
        QString usb_serial; // empty: known by its slot and time
        QList<Outcome> results; // in the order they came
        Place last_place;
        qint64 first_ms = 0;
        qint64 last_ms = 0;
    };
    struct Image
    {
        QString sha256;
        QString name;
        QString identity; // the model it is for
        quint64 boxes = 0;
        qint64 first_ms = 0;
        qint64 last_ms = 0;
    };
    struct ImageChange
    {
        QString host;
        qint64 time_ms = 0;
        // indexes into images(); from -1: the station's first for the model
        int from = -1;
        int to = -1;
    };

    // A record as a line's traceability wants it.
    struct Row
    {
        qint64 time_ms = 0;
        QString station;
        QString slot;
        QString usb_serial;
        Outcome result = Outcome::Upgraded;
        QString fault;
        QString image_sha256;
        double seconds = 0;
        QString image;
        QString label; // the unit's; empty: none
        QString operator_name; // empty: nobody said
        QString slot_label; // the bench plan's name for the slot; empty: none
        QString reason; // a failure's words
    };

    quint64 counted() const { return total.total(); }
    // Each record counted, in the order they began; none unless kept.
    const QList<Row> &rows() const { return kept_rows; }
    quint64 read_twice() const { return repeated; }
    quint64 outside_period() const { return outside; }
    qint64 first_ms() const { return earliest; }
    qint64 last_ms() const { return total.last_ms; }
    const Tally &line() const { return total; }
    // by host, in the order of their names
    QList<QPair<QString, Tally>> stations() const;
    // by host and slot, slots in their natural order (2 before 10)
    QList<QPair<Place, Tally>> slot_tallies() const;
    // by the hour they began in, in hours since the epoch
    QList<QPair<qint64, Tally>> hours() const;
    // by who was at the station, in the order of their names; an empty
    // name: the records that name nobody
    QList<QPair<QString, Tally>> operators() const;
    // the faults, most first
    const QList<Fault> &faults() const { return fault_ranking; }
    const QList<BoxAgain> &boxes_again() const { return again; }
    // in the order they were first used
    const QList<Image> &images() const { return image_list; }
    const QList<ImageChange> &image_changes() const { return changes; }
    // The boxes of the line, as a station tells them apart, and of each
    // station by host, in the order of their names.
    const BoxCount::Figures &line_boxes() const { return line_box_figures; }
    QList<QPair<QString, BoxCount::Figures>> station_boxes() const;

private:
    struct Sighting
    {
        quint64 box; // the USB serial's hash; 0 without one
        qint64 time_ms;
        qint32 host;
        qint32 slot;
        qint32 image;
        qint32 box_number;
        quint32 read; // its place in the reading: orders records that began together
        // what the box said it is, numbered in the order first seen; 0: it
        // did not say, or one of more models than this counts
        quint16 model;
        Outcome result;
        bool same_box : 1;
        bool set_aside : 1; // its station said to set it aside
    };
    struct FaultCounts
    {
        quint64 count = 0;
        QString reason;
        QHash<qint32, quint64> by_slot;
        bool set_aside = false; // a box that ended so was to be set aside
        QString code;
        QString words;
        QString step;
    };

    struct Station
    {
        qint32 number = 0;
        Tally tally;
        QHash<QString, qint32> slots_numbers;
        BoxCount::Figures boxes;
    };

    // name: the record's, from its host, device and time; box: its USB serial's, or 0
    void add(const BoxRecord &record, quint64 name, quint64 box);
    qint32 slot_index(Station &station, const BoxRecord &record);
    qint32 image_index(const BoxRecord &record);
    Station *station_of(const QString &host);
    // counts the record's fault; true when its box is to be set aside
    bool count_fault(const BoxRecord &record, qint32 slot);
    // counts the record's image: its index, or -1 when it names none
    qint32 count_image(const BoxRecord &record);
    // the box's model, numbered from 1 as first seen; 0 when it has none
    quint16 model_of(const QString &box_identity);
    void count_boxes();
    void find_boxes_again();
    void find_image_changes();

    const qint64 since;
    const qint64 until;
    bool keeping_rows = false;
    QString unit; // the one unit whose rows are kept; empty: every record's
    QList<Row> kept_rows;
    QHash<QString, Tally> by_operator;
    quint64 repeated = 0;
    quint64 outside = 0;
    qint64 earliest = std::numeric_limits<qint64>::max();
    Tally total;
    HashSet64 seen_records;
    QHash<QString, Station> by_station;
    QVector<Place> places;
    QVector<Tally> by_slot;
    QHash<qint64, Tally> by_hour;
    QHash<QString, FaultCounts> fault_counts; // by code, and its words where they differ
    QHash<QString, QString> fault_keys; // by code and step: the key in fault_counts
    QHash<QString, quint16> box_models; // what boxes said they are, numbered from 1
    QHash<QString, qint32> image_numbers;
    QList<Image> image_list;
    GrowingArray<Sighting> sightings;
    HashSet64 serials_seen;
    QHash<quint64, QString> serials_again;

    QList<Fault> fault_ranking;
    QList<BoxAgain> again;
    QList<ImageChange> changes;
    BoxCount::Figures line_box_figures;
};

#pragma once

#include "imagefacts.h"
#include "scanreader.h"
#include "scantaker.h"
#include "slotboard.h"
#include "stationtexts.h"
#include "stationview.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class Station;
class TileGrid;
class YieldChart;

// The window of a production station: the image, the counts, a tile for
// each slot, the last failures and a chart of the shift, in the language
// the operator chooses. Closing it follows the rules of a station at a terminal: the
// first close lets the running upgrades finish, the second abandons them.
class StationWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 100; // at most ten repaints a second

    StationWindow(Station &station, const ImageFacts &image, const Language &language,
        QWidget *parent = nullptr);
    ~StationWindow() override;

    // A close asked for by a stop signal: the same rules, but the boxes
    // left without firmware are named on standard error alone, since no
    // one may be there to close a dialog.
    void close_by_signal();

    // The bench's slots, before the station starts: see SlotBoard::set_plan.
    void set_plan(const QList<SlotPlace> &places, bool from_file);
    // The shift so far, from the log, before the station starts.
    void recall(const QList<shiftlog::PastEnd> &ends);

    // A line the station's messages to the line met (the outbox full), shown
    // in the side panel until the next one; empty: over.
    void show_notice(const QString &line);

    // Takes what a barcode scanner types, whatever has the focus: a badge
    // names the operator, a unit's label goes to the box that waits for one.
    // Before the station starts; without it the window takes no scan.
    void take_scans(const ScanReader::Rules &scanner, const ScanTaker::Rules &rules);

    void set_language(const Language &language);
    const Language &language() const { return current; }

    const SlotBoard &slot_board() const { return board; }
    TileGrid *tile_grid() const { return grid; }

Q_SIGNALS:
    // A line for standard error: a record not written, a box abandoned.
    void said(const QString &line);
    // The operator chose a language: to be kept for the next start.
    void language_chosen(const Language &language);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void ended(const Result &result);
    void station_done();
    void refresh();
    void show_counts();
    void show_failures();
    void show_banner();
    void set_banner_colours(const char *colours);
    QString reason_words(const ShiftTally::Failed &failure) const;
    // The closing banner's words: the bench's boxes by what to do with them.
    QString summary_words(const SlotBoard::Summary &summary) const;
    void retranslate();
    void scanned(const QString &code);
    // What became of a code scanned, for the operator; said again in the
    // other language when the operator switches.
    void show_taken(const ScanTaker::Taken &taken);
    QString scan_words(const ScanTaker::Taken &taken) const;
    void put_notice(const QString &line);
    void show_operator();
    QWidget *build_header();
    QWidget *build_side();

    const ImageFacts image;
    Language current;
    SlotBoard board;
    StationView station; // after the board, which it connects to the engine
    QTimer tick;
    bool counts_dirty = true;
    bool failures_dirty = true;
    bool closable = false;
    bool by_signal = false;

    QLabel *image_label = nullptr;
    QLabel *counts_label = nullptr;
    QLabel *banner = nullptr;
    QLabel *language_label = nullptr;
    QLabel *failures_title = nullptr;
    QLabel *notice = nullptr;
    QLabel *operator_line = nullptr; // who is at the station, or to scan a badge
    QLineEdit *badge_entry = nullptr; // a badge typed by hand
    std::unique_ptr<ScanReader> reader;
    std::unique_ptr<ScanTaker> taker;
    std::optional<ScanTaker::Taken> scan_notice; // what the notice says, when a scan made it
    QComboBox *languages = nullptr;
    QListWidget *failures = nullptr;
    TileGrid *grid = nullptr;
    YieldChart *chart = nullptr;
};

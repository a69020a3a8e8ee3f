#pragma once

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

// A barcode scanner at the station: a USB keyboard that types a code and
// Enter, each key within a few milliseconds of the last. Installed on the
// application, it takes what a scanner types whatever has the focus, and
// never lets a key of it reach a widget (no button is pressed by a scanned
// Space or Enter). What a person types is held only until the next key is
// late, then handed on to where it was going, in its order.
class ScanReader : public QObject
{
    Q_OBJECT

public:
    struct Rules
    {
        // the longest a scanner leaves between two keys; a person is slower
        int longest_gap_ms = kLongestGapMs;
        int shortest_code = 3; // a person's Enter after a key or two is theirs
        // what a scanner set up for the line puts around each code; empty: nothing
        QString prefix;
        QString suffix;
    };

    explicit ScanReader(Rules rules, QObject *parent = nullptr);
    ~ScanReader() override;

    // Scanners send their keys 1 to 10 ms apart; a fast typist's are 60 ms
    // or more apart, and a key held down repeats every 25 ms or more slowly.
    // Measured between the keys' own times, as the window system stamped them.
    static constexpr int kLongestGapMs = 20;
    // How long held keys wait for the next before they are a person's: more
    // than the gap, as a busy PC may hand a scanner's next key on late.
    static constexpr int kHandOnMs = 60;

Q_SIGNALS:
    // A code scanned, without its prefix and suffix.
    void scanned(const QString &code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Held
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> event;
    };

    bool take(QObject *watched, QKeyEvent *key);
    void hand_on();
    bool ends_a_scan(const QKeyEvent *key) const;
    // When the key was pressed, in ms: the window system's stamp where it
    // gives one, else when it arrived.
    qint64 time_of(const QKeyEvent *key) const;

    Rules rules;
    std::vector<Held> held; // the keys of what may be a scan, in order
    QString typed;
    QElapsedTimer clock;
    qint64 last_key_ms = 0;
    QTimer late; // the next key has not come in time: a person's
    bool replaying = false;
};

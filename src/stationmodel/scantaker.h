#pragma once

#include "unitlabels.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QString>

class SlotBoard;
class StationView;

// What a code scanned at the station is, and where it goes: an operator's
// badge, or a unit's label for the box that waits for one. Without a widget:
// the window shows what take() answers.
class ScanTaker
{
public:
    struct Rules
    {
        UnitLabels::Mode labels = UnitLabels::Mode::Off;
        // a badge's code; empty: the first code while nobody is at the station
        // (labels off: any code)
        QRegularExpression badge;
        QRegularExpression label; // the line's labels; empty: any code
    };

    struct Taken
    {
        enum class What {
            Operator, // the operator is now code
            Labelled, // given to the box on device
            Refused, // not given: refusal says why
            Held, // no box waits for it yet: the next box plugged in gets it
            ChooseTile, // several boxes wait: the operator touches the tile it is for
        };
        What what = What::Held;
        QString code;
        QString device;
        QString slot; // the slot's place or name, for the words
        UnitLabels::Refusal refusal;
        int boxes = 0; // ChooseTile: how many wait
    };

    ScanTaker(StationView &station, const SlotBoard &board, Rules rules);

    Taken take(const QString &code);
    // The label held for a choice or for the next box, to the box on device.
    Taken give_held_to(const QString &device);
    // A new box: the label held for the next box, when one is, goes to it.
    std::optional<Taken> box_seen(const QString &device);
    QString held_label() const { return held; }

    // A label may wait for its box this long, before or after it is plugged in.
    static constexpr int kLabelWindowMs = 30000;

private:
    bool is_badge(const QString &code) const;
    Taken give(const QString &code, const QString &device);

    StationView &station;
    const SlotBoard &board;
    Rules rules;
    QString held; // a label scanned that waits for its box
    QElapsedTimer held_since;
};

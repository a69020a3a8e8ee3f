#pragma once

#include "result.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <optional>

// The units' labels at a station: which box each label was given to, and
// the labels this station has upgraded, so that one label never goes on two
// boxes. Any label is refused that breaks the line's pattern, was upgraded
// here already, or is on a box in another slot now.
class UnitLabels
{
public:
    // off: no label is asked for; ask: a label scanned goes to the box that
    // waits for one; require: no box is erased without its label
    enum class Mode { Off, Ask, Require };
    static std::optional<Mode> mode_of_word(const QString &word);
    // Whether code matches pattern whole, as the line's labels and badges must.
    static bool matches_whole(const QRegularExpression &pattern, const QString &code);

    struct Rules
    {
        Mode mode = Mode::Off;
        QRegularExpression pattern; // a label must match it whole; empty: any
    };

    struct Refusal
    {
        enum class Why { None, Pattern, UpgradedBefore, OnAnotherBox };
        Why why = Why::None;
        QString slot; // where it was upgraded, or where it is now
        QDateTime when; // upgraded before: when that box ended, local
        bool refused() const { return why != Why::None; }
    };

    UnitLabels() = default;
    explicit UnitLabels(Rules rules);

    Mode mode() const { return rules.mode; }
    // The labels upgraded here already: from the log's records, at the start.
    void remember(const Result &ended, const QDateTime &when);
    // Whether label may go on the box in this slot (its device), and why not.
    Refusal check(const QString &label, const QString &device) const;
    // Gives it, when check() allows it; the refusal otherwise.
    Refusal give(const QString &label, const QString &device, const QString &slot);
    QString of(const QString &device) const { return given.value(device).label; }
    // The box on device has ended: an upgraded one's label is never given again.
    void ended(const Result &result, const QDateTime &when);
    // The box on device has gone before it began: its label is free again.
    void forget(const QString &device) { given.remove(device); }

private:
    struct Given
    {
        QString label;
        QString slot; // the place a person finds it by
    };
    struct Upgraded
    {
        QString slot;
        QDateTime when;
    };

    Rules rules;
    QHash<QString, Given> given; // by device, while its box is on the bench
    QHash<QString, Upgraded> upgraded; // by label
};

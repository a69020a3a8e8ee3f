#pragma once

#include "slotboard.h"
#include "stationtexts.h"

#include <QWidget>

#include <array>

// Boxes per ten minutes over the last two hours, ok and failed stacked.
class YieldChart : public QWidget
{
    Q_OBJECT

public:
    explicit YieldChart(QWidget *parent = nullptr);

    void set_language(const Language &next);
    // Repaints when the figures differ from those shown.
    void show_figures(const std::array<ShiftTally::Bucket, ShiftTally::kBuckets> &buckets);

    QSize sizeHint() const override { return {320, 160}; }

    // Where the bars stand, and where the scale's figure stands beside
    // them, for this many boxes in the fullest bar, as the next paint sets them.
    struct Layout
    {
        QRect plot;
        QRect scale;
    };
    Layout layout(int most) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<ShiftTally::Bucket, ShiftTally::kBuckets> figures {};
    Language language = Language::english();
};

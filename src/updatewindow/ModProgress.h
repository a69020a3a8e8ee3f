#pragma once

#include <QWidget>

// The semicircular progress gauge: a gray arch that fills with green from
// its left end, the percentage in the middle and the caption above it.
class RoundProgress : public QWidget
{
    Q_OBJECT

public:
    RoundProgress();

    void setRect(int w, int h);
    void setPenWidth(int w);

    // The green arc for a percentage, in sixteenths of a degree: it ends at
    // the left end of the half circle and reaches clockwise over the top.
    struct Arc
    {
        int start;
        int span;
    };
    static Arc progressArc(int percent);

    int w = 300; // box bounding the arc's circle
    int h = 300;
    int arcW = 24; // stroke width
    int percent = 0;

public Q_SLOTS:
    void parameterUpdate(int p);

protected:
    void paintEvent(QPaintEvent *event) override;
};

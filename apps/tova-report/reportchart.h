#pragma once

#include "linereport.h"

#include <QPainter>
#include <QRect>
#include <QString>

namespace report_chart {
// The line's yield by hour and by slot, and the faults ranked, in rect.
void draw(QPainter &painter, const QRect &rect, const LineReport &report);
// Drawn into FILE, a PNG or, for a name ending in .svg, an SVG; false, with
// why, when it cannot be written. Needs a QGuiApplication.
bool write(const LineReport &report, const QString &path, QString *problem);
// Whether write() knows the kind of file path names.
bool known_kind(const QString &path);

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
} // namespace report_chart

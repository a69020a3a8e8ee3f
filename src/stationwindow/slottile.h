#pragma once

#include "failurestreaks.h"
#include "slotboard.h"
#include "stationtexts.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

// One port of the station: its state in colour, a symbol and words, so
// that nothing depends on colour alone. Repaints only when what it shows
// has changed.
class SlotTile : public QWidget
{
    Q_OBJECT

public:
    // What a tile shows; equal faces need no repaint.
    struct Face
    {
        SlotBoard::State state = SlotBoard::State::Empty;
        QString name; // the port's own name, the last part of its path
        QString symbol;
        QString headline; // the state in words
        QString detail; // the reason, or the seconds
        QString instruction; // what the operator does now, second in size
        QString technical; // the step and the whole reason: the tooltip's
        int percent = -1; // a progress bar while upgrading

        bool operator==(const Face &other) const;
        bool operator!=(const Face &other) const { return !(*this == other); }
    };

    explicit SlotTile(QWidget *parent = nullptr);

    static Face face_of(const SlotBoard::Slot &slot, const Language &language);
    // True when it changed, and a repaint is on its way.
    bool show_face(const Face &next);
    const Face &shown() const { return face; }
    // The instruction as the last paint drew it: cut short (with an
    // ellipsis) only where the tile had no room for it whole.
    const QString &painted_instruction_text() const { return painted_instruction; }
    // The same of the state's words, set smaller first.
    const QString &painted_headline_text() const { return painted_headline; }
    // The pixel height of the state's words at the tile's present size.
    int headline_pixels() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The parts of a paint, in order, each with the one painter; each part
    // of a tall tile takes its room from the top of *inner.
    void paint_card(QPainter &painter, const QColor &fill, const QColor &edge, int border);
    void paint_chip(QPainter &painter, int border);
    void paint_name(QPainter &painter, QFont &font, int margin, QRect *inner);
    void paint_headline(QPainter &painter, QFont &font, int margin, QRect *inner);
    void paint_bar(
        QPainter &painter, const QColor &track, const QColor &done, int margin, QRect *inner);
    void paint_instruction_and_detail(QPainter &painter, QFont &font, int margin, QRect inner);

    // The parts of a face: the state's words, the box's, what to do.
    static void state_words(const SlotBoard::Slot &slot, const Language &language, Face *face_out);
    static QString box_words(const SlotBoard::Slot &slot);
    static void instruction_words(
        const SlotBoard::Slot &slot, const Language &language, Face *face_out);

    // An empty slot's small line: how its last box ended, and when.
    static QString last_words(const SlotBoard::Slot &slot, const Language &language);

    Face face;
    QString painted_instruction;
    QString painted_headline;
};

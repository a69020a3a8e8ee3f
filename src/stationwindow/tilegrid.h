#pragma once

#include "slotboard.h"
#include "slottile.h"
#include "stationtexts.h"

#include <QHash>
#include <QWidget>

// The slots as tiles that fill the widget, reflowed only when it is resized
// or a slot finds no free place. A port where a box once answered keeps a
// large tile, in its place, after the box is unplugged; ports that answer
// nothing, and those outside the bench's plan, are small chips below.
class TileGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kGap = 10;
    static constexpr int kChipHeight = 28;
    static constexpr int kChipWidth = 240;
    static constexpr double kMostHeightPerWidth = 0.55;
    // tiles are laid out for a multiple of this many
    static constexpr int kCapacityStep = 4;

    TileGrid(const SlotBoard &board, QWidget *parent = nullptr);

    void set_language(const Language &next);
    // Brings every tile up to the board; repaints only those that changed.
    void refresh();

    // the tile of a device's slot, or nullptr
    SlotTile *tile_of(const QString &device) const;

Q_SIGNALS:
    // The operator touched (clicked) the tile of the box on device.
    void touched(const QString &device);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void relayout();

    const SlotBoard &board;
    Language language = Language::english();
    QHash<QString, SlotTile *> tiles; // by slot key
    QStringList large; // in order
    QStringList chips;
    int capacity = 0; // places laid out; grows, never shrinks
};

#include "tilegrid.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TileGrid::TileGrid(const SlotBoard &board, QWidget *parent)
    : QWidget(parent)
    , board(board)
{
    setMinimumSize(320, 200);
}

void TileGrid::set_language(const Language &next)
{
    language = next;
    refresh();
    update(); // the hint, when no box has come yet
}

SlotTile *TileGrid::tile_of(const QString &device) const
{
    // The board leads from a device to a slot key, and the key to a tile; a slot that refresh has
    // given no tile yields nullptr too.
    for (const SlotBoard::Slot &slot : board.all()) {
        if (slot.device == device)
            return tiles.value(slot.key);
    }
    return nullptr;
}

void TileGrid::refresh()
{
    QStringList now_large;
    QStringList now_chips;
    for (const SlotBoard::Slot &slot : board.all()) {
        // ports outside the bench's plan, and those that answer nothing, apart
        const bool chip = !slot.a_box || slot.outside;
        if (chip && slot.state == SlotBoard::State::Empty) {
            delete tiles.take(slot.key);
            continue;
        }
        (chip ? now_chips : now_large) << slot.key;
        SlotTile *&tile = tiles[slot.key];
        if (!tile) {
            tile = new SlotTile(this);
            tile->show();
        }
        tile->show_face(SlotTile::face_of(slot, language));
    }
    // a chip whose port has gone leaves
    for (auto it = tiles.begin(); it != tiles.end();) {
        if (!now_large.contains(it.key()) && !now_chips.contains(it.key())) {
            delete it.value();
            it = tiles.erase(it);
        } else {
            ++it;
        }
    }
    if (now_large != large || now_chips != chips) {
        large = now_large;
        chips = now_chips;
        relayout();
        update();
    }
}

void TileGrid::resizeEvent(QResizeEvent *)
{
    relayout();
}

void TileGrid::relayout()
{
    const int width = this->width();
    // The leftmost gap comes off first, then each chip needs 250 pixels: a width of 800 gives 790
    // / 250 = 3.
    const int per_row = qMax(1, (width - kGap) / (kChipWidth + kGap));
    // one row of chips is always kept, so that the first chip moves no tile
    const int chip_rows = qMax(1, (int(chips.size()) + per_row - 1) / per_row);
    const int chips_top = height() - chip_rows * (kChipHeight + kGap);
    for (int i = 0; i < chips.size(); ++i) {
        const int row = i / per_row;
        const int column = i % per_row;
        tiles.value(chips[i])->setGeometry(kGap + column * (kChipWidth + kGap),
            chips_top + row * (kChipHeight + kGap), kChipWidth, kChipHeight);
    }

    // Five large tiles give a capacity of 8, so the sixth to the eighth fit without a new
    // arrangement.
    const int count = int(large.size());
    if (count == 0)
        return;
    // room for more tiles than there are, so that a new slot takes a free
    // place and no tile moves; when none is left, room for some more
    if (count > capacity)
        capacity = (count + kCapacityStep - 1) / kCapacityStep * kCapacityStep;
    const int room_height = chips_top - kGap;
    // the number of columns that gives the largest tiles
    int best_columns = 1;
    double best = -1;
    // Rows are rounded up to hold capacity, not count. With capacity 4, width 1000 and room_height
    // 560, the tile heights are 130 for one column, 266.75 for two, 176 for three and about 131
    // for four, so two columns win. A tie keeps the fewer columns.
    for (int columns = 1; columns <= capacity; ++columns) {
        const int rows = (capacity + columns - 1) / columns;
        const double tile_width = double(width - kGap * (columns + 1)) / columns;
        const double tile_height
            = qMin(double(room_height - kGap * rows) / rows, tile_width * kMostHeightPerWidth);
        const double size = qMin(tile_width * kMostHeightPerWidth, tile_height);
        if (size > best) {
            best = size;
            best_columns = columns;
        }
    }
    const int rows = (capacity + best_columns - 1) / best_columns;
    const int tile_width = (width - kGap * (best_columns + 1)) / best_columns;
    const int tile_height
        = int(qMin(double(room_height - kGap * rows) / rows, tile_width * kMostHeightPerWidth));
    for (int i = 0; i < count; ++i) {
        const int row = i / best_columns;
        const int column = i % best_columns;
        tiles.value(large[i])->setGeometry(kGap + column * (tile_width + kGap),
            kGap + row * (tile_height + kGap), tile_width, qMax(tile_height, kChipHeight));
    }
}

void TileGrid::paintEvent(QPaintEvent *)
{
    if (!large.isEmpty())
        return;
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(qBound(14, height() / 14, 40));
    painter.setFont(font);
    painter.setPen(QColor(0x88, 0x88, 0x88));
    painter.drawText(rect().adjusted(kGap, kGap, -kGap, -(kChipHeight + 2 * kGap)),
        Qt::AlignCenter | Qt::TextWordWrap, station_text::kWaitingForBoxes.in(language));
}

void TileGrid::mousePressEvent(QMouseEvent *event)
{
    // a tile takes no click of its own: it comes here, where the tile is found
    const QWidget *under = childAt(event->pos());
    for (const SlotBoard::Slot &slot : board.all()) {
        if (!slot.device.isEmpty() && under && tiles.value(slot.key) == under) {
            Q_EMIT touched(slot.device);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

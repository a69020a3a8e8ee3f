/*
 * Draws one slot's tile from a stored face, with sizes taken from the widget's height. show_face()
 * stores a new face and asks for a repaint; paintEvent() then draws the card and either a single
 * line of text or the full layout. In the full layout the name, headline and progress bar each
 * lower the top of one shared rectangle, so the order of the calls is the order on the tile. The
 * instruction is then set from the bottom up, and the detail gets what is left between.
 */
#include "slottile.h"

#include <QPainter>
#include <QPainterPath>

#include <climits>

namespace {
// geometry, as parts of the tile's height
constexpr double kRadius = 0.08;
constexpr double kMargin = 0.07;
constexpr double kNameSize = 0.13;
constexpr double kHeadlineSize = 0.2;
constexpr double kDetailSize = 0.1;
constexpr double kInstructionSize = 0.15;
constexpr double kBarHeight = 0.1;
constexpr int kMinTextPixels = 11;
// a long state is set smaller, down to this share of its size, before it is cut
constexpr double kLeastHeadlineShare = 0.6;
constexpr int kMaxHeadlinePixels = 64;
constexpr int kMutedBorder = 1;
// a tile this low is a chip: one line
constexpr int kOneLineBelow = 48;
constexpr int kBorder = 3;

// border is also the track of the progress bar and text its filled part, so those two must stand
// out from each other as well as from fill.
struct Colours
{
    QColor fill;
    QColor border;
    QColor text;
};

// There is no default case, so a compiler that checks switches can point out a state added without
// colours.
Colours colours_of(SlotBoard::State state)
{
    switch (state) {
    case SlotBoard::State::Empty:
        return {QColor(0xf2, 0xf2, 0xf2), QColor(0xb0, 0xb0, 0xb0), QColor(0x80, 0x80, 0x80)};
    case SlotBoard::State::Probing:
        return {QColor(0xe3, 0xee, 0xfa), QColor(0x6a, 0x9c, 0xd8), QColor(0x1d, 0x3f, 0x6e)};
    case SlotBoard::State::WaitingForLabel:
    case SlotBoard::State::WaitingForLine:
        return {QColor(0xff, 0xf1, 0xc7), QColor(0xc7, 0x8a, 0x00), QColor(0x4a, 0x33, 0x00)};
    case SlotBoard::State::PortBusy:
        return {QColor(0xc6, 0x28, 0x28), QColor(0x8e, 0x16, 0x16), Qt::white};
    case SlotBoard::State::Upgrading:
        return {QColor(0x2f, 0x6f, 0xc0), QColor(0x1d, 0x4f, 0x90), Qt::white};
    case SlotBoard::State::Restarting:
        return {QColor(0xd8, 0xef, 0xdc), QColor(0x2e, 0x8b, 0x3e), QColor(0x14, 0x45, 0x1e)};
    case SlotBoard::State::Done:
        return {QColor(0x2e, 0x8b, 0x3e), QColor(0x1e, 0x63, 0x2b), Qt::white};
    case SlotBoard::State::Failed:
        return {QColor(0xc6, 0x28, 0x28), QColor(0x8e, 0x16, 0x16), Qt::white};
    case SlotBoard::State::NoAnswer:
        return {QColor(0x5e, 0x35, 0x8c), QColor(0x3f, 0x22, 0x5e), Qt::white};
    case SlotBoard::State::NotABox:
        // a chip, but readable: 7:1 against its fill
        return {QColor(0xfa, 0xfa, 0xfa), QColor(0xb8, 0xb8, 0xb8), QColor(0x55, 0x55, 0x55)};
    case SlotBoard::State::NoFirmware:
        return {QColor(0x8a, 0x3b, 0x00), QColor(0x5c, 0x27, 0x00), Qt::white};
    }
    return {};
}

int pixels(double share, int height, int most = kMaxHeadlinePixels)
{
    return qBound(kMinTextPixels, int(share * height), most);
}

// The text, cut at a word and ended with an ellipsis, so that it fits in
// room when wrapped. The tooltip has all of it.
QString fitted(const QFontMetrics &metrics, const QString &text, const QRect &room)
{
    // Only the height is compared; the width of room decides where the lines wrap.
    const auto fits = [&](const QString &candidate) {
        return metrics.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, candidate).height()
            <= room.height();
    };
    if (fits(text))
        return text;
    QString cut = text;
    // Each round shortens cut, by its last word or, once no space is left to cut at, by one
    // character, so the loop ends. "Plug it in" is tried as "Plug it…", "Plug…", "Plu…" and so on.
    // When not even the ellipsis fits, the result is empty.
    while (!cut.isEmpty()) {
        const int space = cut.lastIndexOf(QLatin1Char(' '));
        cut = space > 0 ? cut.left(space) : cut.left(cut.size() - 1);
        if (fits(cut + QStringLiteral("…")))
            return cut + QStringLiteral("…");
    }
    return QString();
}

} // namespace

SlotTile::SlotTile(QWidget *parent)
    : QWidget(parent)
{
    // The card is inset and has round corners, so a paint does not cover every pixel; Qt has to
    // fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

bool SlotTile::show_face(const Face &next)
{
    // Callers can pass the same face again and again, as on a timer, without causing a paint.
    if (next == face)
        return false;
    face = next;
    QStringList lines {face.name, face.headline, face.detail, face.instruction, face.technical};
    // Parts without text would otherwise leave blank lines in the tooltip.
    lines.removeAll(QString());
    setToolTip(lines.join(QLatin1Char('\n')));
    update();
    return true;
}

// The size the headline starts from; paint_headline() may go below it for long words.
int SlotTile::headline_pixels() const
{
    return pixels(kHeadlineSize, height());
}

void SlotTile::paintEvent(QPaintEvent *)
{
    const Colours colours = colours_of(face.state);
    const bool muted = face.state == SlotBoard::State::NotABox;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int border = muted ? kMutedBorder : kBorder;
    paint_card(painter, colours.fill, colours.border, border);
    painter.setPen(colours.text);
    // A muted tile stays a chip at any height; other states change over at 48 pixels, so 47 is a
    // chip and 48 the full layout.
    if (muted || height() < kOneLineBelow) {
        // one line: a chip of a port that answers nothing, or outside the bench
        paint_chip(painter, border);
        return;
    }
    // The border is added so that the text clears the card's outline: at height 200 the margin is
    // 14 + 3 = 17.
    const int margin = int(kMargin * height()) + border;
    QRect inner = rect().adjusted(margin, margin, -margin, -margin);
    // One font is handed on by reference. paint_name() makes it bold, and the headline and
    // instruction inherit that; each of them sets its own pixel size.
    QFont font = painter.font();
    paint_name(painter, font, margin, &inner);
    paint_headline(painter, font, margin, &inner);
    if (face.percent >= 0)
        paint_bar(painter, colours.border, colours.text, margin, &inner);
    paint_instruction_and_detail(painter, font, margin, inner);
}

void SlotTile::paint_card(QPainter &painter, const QColor &fill, const QColor &edge, int border)
{
    const int h = height();
    // The outline is centred on the card's edge, so half of it lies outside. The inset of one
    // whole border keeps it in the widget: a 3 pixel line runs from 1.5 to 4.5 pixels.
    const QRectF card = QRectF(rect()).adjusted(border, border, -border, -border);
    QPen pen(edge, border);
    if (face.state == SlotBoard::State::Empty)
        pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawRoundedRect(card, kRadius * h, kRadius * h);
}

void SlotTile::paint_chip(QPainter &painter, int border)
{
    QFont font = painter.font();
    // Capped at 16 pixels, which is reached at height 36; a chip 30 high gets 13.
    font.setPixelSize(pixels(0.45, height(), 16));
    painter.setFont(font);
    QString line
        = face.symbol + QLatin1Char(' ') + face.name + QStringLiteral("  ") + face.headline;
    if (face.percent >= 0)
        line += QStringLiteral("  %1%").arg(face.percent);
    // The width given to elidedText() must match this rectangle, 4 pixels inside the border on
    // both sides. The cut falls in the middle of the whole line, so the symbol at its start and a
    // percentage at its end are kept longest.
    painter.drawText(rect().adjusted(border + 4, 0, -border - 4, 0),
        Qt::AlignVCenter | Qt::AlignLeft,
        painter.fontMetrics().elidedText(line, Qt::ElideMiddle, width() - 2 * (border + 4)));
}

// The top line: the symbol always, and the port's name, a long one cut in
// the middle.
void SlotTile::paint_name(QPainter &painter, QFont &font, int margin, QRect *inner)
{
    font.setPixelSize(pixels(kNameSize, height()));
    font.setBold(true);
    painter.setFont(font);
    const int name_height = painter.fontMetrics().height();
    const QRect top(inner->left(), inner->top(), inner->width(), name_height);
    // The symbol is measured and drawn apart from the name, so that shortening the name cannot
    // remove it. In a very narrow tile the room for the name is held at 0.
    const QString symbol = face.symbol + QLatin1Char(' ');
    const int symbol_width = painter.fontMetrics().horizontalAdvance(symbol);
    painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, symbol);
    painter.drawText(top.adjusted(symbol_width, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(
            face.name, Qt::ElideMiddle, qMax(0, top.width() - symbol_width)));
    inner->setTop(top.bottom() + margin / 2);
}

// The state in large words, smaller where they would not fit; a long cause
// ("Station cannot keep notes") on two lines rather than cut.
void SlotTile::paint_headline(QPainter &painter, QFont &font, int margin, QRect *inner)
{
    // Three attempts in turn: one line, shrunk to 60% of the starting size at the least; two
    // lines, shrunk further down to kMinTextPixels; then one line with an ellipsis. At height 200
    // the first goes from 40 to 24 pixels and the second carries on from 24 to 11.
    font.setPixelSize(headline_pixels());
    const int least_headline = qMax(kMinTextPixels, int(kLeastHeadlineShare * headline_pixels()));
    while (font.pixelSize() > least_headline
        && QFontMetrics(font).horizontalAdvance(face.headline) > inner->width())
        font.setPixelSize(font.pixelSize() - 1);
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    // This local hides the widget's height() for the rest of the method.
    int height = QFontMetrics(font).height();
    painted_headline = face.headline;
    if (QFontMetrics(font).horizontalAdvance(face.headline) > inner->width()) {
        // laid out once a size: whether it fits on two lines, and how tall it is
        QRect wrapped;
        const auto fits_on_two_lines = [&] {
            const QFontMetrics metrics(font);
            // Measured from 0,0 because a lower top plus INT_MAX would overflow the rectangle's
            // bottom.
            wrapped = metrics.boundingRect(QRect(0, 0, inner->width(), INT_MAX),
                Qt::AlignLeft | Qt::TextWordWrap, face.headline);
            // The width is checked too: wrapping does not split a word, so a single long word can
            // be wider than the tile while still on one line.
            return wrapped.width() <= inner->width() && wrapped.height() <= 2 * metrics.height();
        };
        bool fits = fits_on_two_lines();
        while (!fits && font.pixelSize() > kMinTextPixels) {
            font.setPixelSize(font.pixelSize() - 1);
            fits = fits_on_two_lines();
        }
        if (fits) {
            flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
            height = wrapped.height();
        } else {
            // no room on two lines either: one line, cut
            height = QFontMetrics(font).height();
            painted_headline
                = QFontMetrics(font).elidedText(face.headline, Qt::ElideRight, inner->width());
        }
    }
    painter.setFont(font);
    const QRect headline(inner->left(), inner->top(), inner->width(), height);
    painter.drawText(headline, flags, painted_headline);
    inner->setTop(headline.bottom() + margin / 2);
}

void SlotTile::paint_bar(
    QPainter &painter, const QColor &track, const QColor &done, int margin, QRect *inner)
{
    // The filled part is percent / 100 of the track's width, 120 of 300 pixels at 40%, so percent
    // has to be within 0 to 100 for it to stay inside the track.
    const int bar_height = qMax(4, int(kBarHeight * height()));
    const QRectF bar(inner->left(), inner->top(), inner->width(), bar_height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawRoundedRect(bar, bar_height / 2.0, bar_height / 2.0);
    painter.setBrush(done);
    painter.drawRoundedRect(
        QRectF(bar.topLeft(), QSizeF(bar.width() * face.percent / 100.0, bar.height())),
        bar_height / 2.0, bar_height / 2.0);
    // The bar was drawn without a pen; text drawn after it needs one again.
    painter.setPen(done);
    inner->setTop(int(bar.bottom()) + margin / 2);
}

// What to do with the box at the bottom, second only to the state and
// whole: set smaller, then over the detail's line, before it is cut. The
// detail in what room is left.
void SlotTile::paint_instruction_and_detail(QPainter &painter, QFont &font, int margin, QRect inner)
{
    const int h = height();
    QFont detail_font = font;
    detail_font.setPixelSize(pixels(kDetailSize, h, 28));
    // The copy was taken from the bold font, and the detail is set in normal weight.
    detail_font.setBold(false);
    // the detail's line and the gap above the instruction
    const int detail_line
        = face.detail.isEmpty() ? 0 : QFontMetrics(detail_font).height() + margin / 4;
    // Cleared first, so a face without an instruction does not keep the words of an earlier one.
    painted_instruction.clear();
    if (!face.instruction.isEmpty()) {
        const auto wrapped_height = [&](const QFont &size) {
            return QFontMetrics(size)
                .boundingRect(QRect(0, 0, inner.width(), INT_MAX), Qt::AlignLeft | Qt::TextWordWrap,
                    face.instruction)
                .height();
        };
        font.setPixelSize(pixels(kInstructionSize, h, 40));
        // Shrinks until the instruction leaves the detail its line. If it is still too tall at
        // kMinTextPixels, it may use all of inner, and fitted() cuts it only when that is not
        // enough.
        while (font.pixelSize() > kMinTextPixels
            && wrapped_height(font) > inner.height() - detail_line)
            font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        const int used = qMin(wrapped_height(font), inner.height());
        // QRect's bottom is its last row, hence the + 1: with a bottom of 180 and 40 rows used,
        // the top is 141.
        const QRect bottom(inner.left(), inner.bottom() + 1 - used, inner.width(), used);
        painted_instruction = fitted(painter.fontMetrics(), face.instruction, bottom);
        painter.drawText(
            bottom, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, painted_instruction);
        // If the instruction took the whole height, inner now has none, fitted() returns nothing
        // and the detail is left out.
        inner.setBottom(bottom.top() - margin / 4);
    }
    painter.setFont(detail_font);
    QString detail = face.detail;
    if (face.percent >= 0)
        detail = QStringLiteral("%1%   %2").arg(face.percent).arg(face.detail);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        fitted(painter.fontMetrics(), detail, inner));
}

#pragma once

class QObject;
class QWidget;

// The drop shadow that the card and the action button of every window wear:
// offset (0, 0), blur radius 20, gray. The effect belongs to owner.
void install_card_shadow(QWidget *target, QObject *owner);

// Call on every QEvent::UpdateRequest of a card window, before the window
// handles it. Qt paints a widget's drop shadow over the bounding box of the
// region due for repainting, but the widgets stacked above it only over the
// region itself: with the shadowed card under everything, a repaint of two
// separate places (a hovered button and the gauge, say) blanks what lies
// between them. Marking the whole card due first leaves nothing between.
void repaint_card_whole(QWidget *card_area);

#pragma once

class QObject;
class QWidget;

// The drop shadow that the card and the action button of every window wear:
// offset (0, 0), blur radius 20, gray. The effect belongs to owner.
void install_card_shadow(QWidget *target, QObject *owner);

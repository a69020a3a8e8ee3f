/*
 * Puts an even gray shadow around a widget through a Qt graphics effect.
 */
#include "cardchrome.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace {
constexpr int kShadowBlur = 20;
} // namespace

void install_card_shadow(QWidget *target, QObject *owner)
{
    auto *shadow = new QGraphicsDropShadowEffect(owner);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(kShadowBlur);
    shadow->setColor(Qt::gray);
    // Qt deletes any effect the widget already had before it installs this one.
    target->setGraphicsEffect(shadow);
}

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
    target->setGraphicsEffect(shadow);
}

void repaint_card_whole(QWidget *card_area)
{
    // the request is already on its way, so this posts no second one
    card_area->update();
}
